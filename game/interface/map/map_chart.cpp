/*
 * Draws the state of the game onto the map. ChoosePage derives a page from the current room, and
 * UpdateMap lays that page out, moves the player's pointer and counts tasks before it sets the
 * look and markers of each location, because the markers read those counts. Collectible markers
 * come last. The list of locations is built once and carries locks and reveals from one update to
 * the next, while visits, tasks and collectibles are looked up again. ShowNewLocations is a
 * separate step for after the map has appeared.
 */
#include "game/interface/map/map_chart.h"

#include <algorithm>

#include "game/core/step_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr float ALP_OF_NON_VISITED = 0;
constexpr float ALP_OF_BLOCKED = 1;
constexpr Color COLOR_OF_BLOCKED{0.8f, 0.8f, 0.8f};
constexpr float kRevealTime = 0.8f;
constexpr float kCollectibleMarkerX = 80;
constexpr float kCollectibleMarkerDepth = 3.5f;
constexpr char kCollectibleMarkerPicture[] = "assets/interface/resources/map/pointer_screen_puzzle";
constexpr std::string_view prg_ignored[] = {"win_casket"};  // These can be done anywhere.

std::string PageRoot(int page) { return "obj_map_impl_screen_" + std::to_string(page) + "_root"; }

}  // namespace

// The list is mutable so that const methods can trigger its building. FindRoom hands out pointers
// into it, so callers must not add or remove elements.
std::vector<MapRoom>& MapChart::Rooms() const {
  if (!rooms_) rooms_ = MakeMapRooms(modules.Facts());
  return *rooms_;
}

void MapChart::RoomLock(const std::string& room_name, bool lock) {
  // "rm_attic" gives "attic". A name without an underscore is kept whole, because npos + 1 wraps
  // to 0.
  const std::string key = room_name.substr(room_name.rfind('_') + 1);
  for (MapRoom& location : Rooms()) {
    if (location.key == key) location.locked = lock;
  }
}

const MapRoom* MapChart::FindRoom(const std::string& key) const {
  const auto found = std::find_if(Rooms().begin(), Rooms().end(),
                                  [&key](const MapRoom& location) { return location.key == key; });
  return found == Rooms().end() ? nullptr : &*found;
}

std::vector<MapRoom> MapChart::DrawnRooms(std::optional<int> page) const {
  std::vector<MapRoom> drawn;
  for (const MapRoom& location : Rooms()) {
    // The result holds copies: a change to one does not reach the chart's own list, which is why
    // reveals and locks work on Rooms().
    if ((!page || location.page == *page) && scene[location.Picture()].Exists()) drawn.push_back(location);
  }
  return drawn;
}

int MapChart::ChoosePage() const {
  std::string key = NamePart(common.GetCurrentRoom(), 2);
  // In the casket, the location saved in progress stands in for the current room.
  if (key == "casket") key = GetObjectName(cmn.ActiveProgress().common.currentmaproom);
  // A hidden-object scene or a mini-game is on the page of the location that owns it.
  if (const HintEntry* win = cmn.FindHint(WinStepOf(key)); win && !win->room.empty())
    key = GetObjectName(win->room);
  const MapRoom* location = FindRoom(key);
  // A place that leads to no location falls back to page 1.
  return location ? location->page : 1;
}

void MapChart::UpdateMap(int page) {
  ShowPage(page);
  UpdateLegend();

  const std::string& here = cmn.ActiveProgress().common.currentmaproom;
  common.LogTrace("Map page", page, here);
  // If the location is unknown or has no markers in the scene, the pointer stays where it was last
  // attached.
  if (const MapRoom* location = FindRoom(GetObjectName(here));
      location && scene[location->Markers()].Exists()) {
    scene["spr_map_impl_pointer_screen_player"].AttachTo(location->Markers());
  }

  CountTasks(page);
  for (const MapRoom& location : DrawnRooms(page)) {
    UpdateLook(location);
    UpdateMarkers(location);
  }
  MapPuzzleInit(page);
}

void MapChart::ShowNewLocations() {
  for (MapRoom& location : Rooms()) {
    // A candidate has a location before it that was visited and is itself unvisited. From "hall"
    // to "attic", the object "grm_hall_attic" must also take input, so a way that is still shut
    // reveals nothing.
    if (location.back.empty() || IsVisited(location.key) || !IsVisited(location.back)) continue;
    if (scene["grm_" + location.back + "_" + location.key].Input()) ShowNewLocation(location);
  }
}

void MapChart::ShowNewLocation(MapRoom& location) {
  // The flag is set before the picture is looked for, so a location without one is not tried again
  // either.
  if (std::exchange(location.revealed, true)) return;
  common.LogTrace("NEW BLOCK SHOWING", location.key);
  const Obj picture = scene[location.Picture()];
  if (!picture.Exists()) return;
  picture.SetVisible(true).SetInput(true).SetColor(Color::kWhite);
  // Markers and plate are put to 0 here, but the picture fades from the alpha it has: 0 after
  // UpdateLook for an unvisited, unlocked location.
  for (const Obj& part :
       {picture, scene[location.Markers()].SetAlpha(0), scene[location.Plate()].SetAlpha(0)}) {
    part.AnimateTo(Prop::kAlpha, 1, kRevealTime, Ease::kInOut);
  }
}

void MapChart::CountTasks(int page) {
  task_counts_.clear();
  // The hints are refreshed before the loop asks them for the nearest step in each room.
  ld.SmartHint_Refresh();
  for (const MapRoom& location : DrawnRooms(page)) {
    // This adds at most one step per location; the markers ask just whether a key is present, not
    // how high its count is.
    const std::string step = ld.SmartHint_GetNearestPrg_InRoom("rm_" + location.key);
    if (!step.empty()) MapAddCount(location.key, step);
  }
  // Not an error: the next step may be in a compound item, or be the way into a new location.
  if (task_counts_.empty()) engine.log.Trace("Map Not Have Tasks !");
}

void MapChart::MapAddCount(const std::string& place, const std::string& step) {
  // An ignored step leaves no entry at all, so it cannot light a task marker.
  if (std::ranges::count(prg_ignored, step) > 0) return;
  ++task_counts_[place];
  if (IsVisited(place)) common.LogTrace("Map task", place, step);
}

bool MapChart::IsVisited(const std::string& key) const { return ld.CheckRequirements("opn_" + key); }

std::vector<std::string> MapChart::PageParts(int page) const {
  std::vector<std::string> parts;
  for (const std::string layer : {"obj_map_background_", "obj_map_foreground_"}) {
    if (cmn.ActiveProgressType() == ProgressType::kStd) parts.push_back(layer + "std");
    if (cmn.ActiveProgressType() == ProgressType::kExt) parts.push_back(layer + "ext");
  }
  parts.push_back(PageRoot(page));
  return parts;
}

void MapChart::ShowPage(int page) {
  // Both kinds of sheet are detached, since the kind of chapter may have changed since the last
  // update.
  for (const std::string layer : {"obj_map_background_", "obj_map_foreground_"}) {
    scene[layer + "std"].Detach();
    scene[layer + "ext"].Detach();
  }
  // Zero means that no page has been laid out yet. The old page goes offstage even if it is the
  // one about to be shown, and the next line brings it back.
  if (shown_page_ != 0) scene[PageRoot(shown_page_)].AttachTo(kMapOffstage);
  for (const std::string& part : PageParts(page)) scene[part].AttachTo(kMapContent);
  shown_page_ = page;
  if (seen_pages_.insert(page).second) common.LogTrace("LevitationStart", page);
}

// Without the rows for tasks and collectibles, the last row closes the gap.
void MapChart::UpdateLegend() {
  const bool shows_tasks = profile_state.Allows(Aid::kTasks);
  const Obj task_row = scene["obj_map_legend_3"].SetVisible(shows_tasks);
  const Obj last_row = scene["obj_map_legend_5"];
  scene["obj_map_legend_4"].SetVisible(shows_tasks);
  // The home position is taken once, before the row is first moved. Taken later, it could be the
  // place of the task row, and the row would never return.
  if (!last_legend_row_home_) last_legend_row_home_ = last_row.Pos();
  last_row.SetPos(shows_tasks ? *last_legend_row_home_ : task_row.Pos());
}

void MapChart::UpdateLook(const MapRoom& location) {
  const bool is_open = IsVisited(location.key) && !location.locked;
  const float closed_alpha = location.locked ? ALP_OF_BLOCKED : ALP_OF_NON_VISITED;
  // Unlocked and unvisited gives 0, so the location is invisible. A locked one gives 1 and is
  // tinted, and one already revealed stays at 1 although it is not yet visited.
  const float alpha = is_open || location.revealed ? 1 : closed_alpha;
  scene[location.Picture()]
      .SetVisible(true)
      .SetScale(1)
      .SetAlpha(alpha)
      .SetColor(is_open ? Color::kWhite : COLOR_OF_BLOCKED)
      .SetInput(is_open || location.revealed);
  scene[location.Markers()].SetAlpha(alpha).SetInput(is_open);
  scene[location.Plate()].SetAlpha(alpha).SetInput(false);
  ShowView(location);
}

// The map draws a place as it now looks, as a saved game's small picture does: the view for the suffix
// that the place has saved, where the map has one, else its first view.
void MapChart::ShowView(const MapRoom& location) {
  const std::string views = location.Picture() + "_view";
  const std::string saved =
      views + ld.GetMinibackPostfixForRoom("rm_" + location.key, cmn.ActiveProgressType());
  const std::string shown = scene[saved].Exists() ? saved : views;
  for (const std::string& child : scene[location.Picture()].Children()) {
    // Children without the view prefix keep their visibility, so other parts of the picture are
    // not disturbed.
    if (child.starts_with(views)) scene[child].SetVisible(child == shown);
  }
}

void MapChart::UpdateMarkers(const MapRoom& location) {
  const bool has_task = task_counts_.contains(location.key);
  if (has_task && location.locked) engine.log.Trace("map_error: locked room have tasks: " + location.key);

  const bool shows_task = has_task && profile_state.Allows(Aid::kTasks);
  // A lock outranks a task, and a task outranks the plain place. With the task aid off, an
  // unlocked location with a task shows "place".
  const std::string shown = location.locked ? "lock" : (shows_task ? "action" : "place");
  for (const char* kind : {"action", "place", "lock"})
    scene[location.Marker(kind)].SetAlpha(kind == shown ? 1 : 0);
}

void MapChart::MapPuzzleInit(int page) {
  // Without the aid the set is empty but the loop still runs, which hides markers lit by an
  // earlier update.
  const auto marked =
      profile_state.Allows(Aid::kTasks) ? LocationsWithCollectibles() : std::set<std::string>();
  for (const MapRoom& location : DrawnRooms(page)) {
    const Obj marker = scene[location.Marker("puzzle")];
    // The marker is created on the first update that needs it and found by name after that.
    if (!marker.Exists()) {
      scene.Create(marker.Name(), ObjectKind::kSprite, location.Markers())
          .SetRes(kCollectibleMarkerPicture)
          .SetZ(kCollectibleMarkerDepth)
          .SetInput(false);
    }
    marker.SetX(kCollectibleMarkerX).SetAlpha(marked.contains(location.key) ? 1 : 0);
  }
}

std::set<std::string> MapChart::LocationsWithCollectibles() const {
  const AchievementsRecord& found = profile_state.achievements;
  std::set<std::string> keys;
  for (std::size_t i = 0; i < kCollectibleCount; ++i) {
    // Names count from 1 and the records from 0: for i = 0 the figurine is "anm_morphcollect_1"
    // and its record miniature[0].
    const std::string number = std::to_string(i + 1);
    if (const Obj figurine = scene["anm_morphcollect_" + number]; figurine.Exists() && !found.miniature[i]) {
      const MapRoom* owner = FindRoom(GetObjectName(ld.ObjGetOwnerZzRmMgHo(figurine.Name())));
      // A figurine whose owner is not on the map, or is locked, adds no marker.
      if (owner && !owner->locked) keys.insert(owner->key);
    }
    if (const HintEntry* piece = cmn.FindHint("puzzle" + number); piece && !found.puzzle[i]) {
      keys.insert(GetObjectName(piece->room));
    }
  }
  return keys;
}

}  // namespace sb
