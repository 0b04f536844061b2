/*
 * Finds the next doable step by widening the search: first the open close-up or zone, then the
 * room on screen with the places linked to it, and in SmartHint_GetNearestPrg_Full the rooms
 * behind open gates. It reads the caches that SmartHint_Init fills, so that has to run first.
 * SmartHint_Init files steps under a place only if they have a hint row, which is why the rows are
 * fetched with at().
 */
#include "game/hints/smart_hint.h"

#include <deque>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kReplayPanelSlot[] = "spr_panelscr_slot";

}  // namespace

std::string SmartHint::SmartHint_GetNearestPrg() {
  // Finished steps go first, because the searches judge a place by the front of its list.
  SmartHint_Refresh();
  std::string step;
  if (const std::string close_up = interface.GetCurrentComplexInv(); !close_up.empty()) {
    step = FirstDoableStep(close_up);
  } else if (common.IsInSubRoom()) {
    step = NearestStepInZone(common.GetCurrentSubRoom());
  }
  return step.empty() ? SmartHint_GetNearestPrg_InRmMgHo() : step;
}

std::string SmartHint::SmartHint_GetNearestPrg_InRmMgHo(const std::string& place) {
  const std::string name = place.empty() ? room.GetCurrent() : place;
  return name.starts_with("rm") ? SmartHint_GetNearestPrg_InRoom(name) : SmartHint_GetNearestPrg_InMgHo(name);
}

std::string SmartHint::SmartHint_GetNearestPrg_InRoom(const std::string& location) {
  std::set<std::string> visited;
  return NearestStepInRoom(location, visited);
}

std::string SmartHint::NearestStepInRoom(const std::string& location, std::set<std::string>& visited) {
  // A location that was already searched answers nothing, which ends the recursion when zoomable
  // locations link back to each other.
  if (!visited.insert(location).second) return "";
  std::string nearest = FirstDoableStep(location);
  if (!nearest.empty()) return nearest;

  for (const std::string& place : smart_hint_connections.LinksOf(location)) {
    std::string step;
    if (ZoneRelations::IsZz(place)) {
      step = NearestStepInZone(place);
    } else if (!place.starts_with("rm")) {
      step = SmartHint_GetNearestPrg_InMgHo(place);
    } else if (ld.Room.IsZoomable(place)) {
      step = NearestStepInRoom(place, visited);
    }
    // An empty answer has no position and is skipped here, which keeps the at() calls below from
    // throwing. Of the rest the lowest position wins: 7 beats 12.
    if (!smart_hint_prg_id.contains(step)) continue;
    if (nearest.empty() || smart_hint_prg_id.at(step) < smart_hint_prg_id.at(nearest)) nearest = step;
  }
  return nearest;
}

std::string SmartHint::NearestStepInZone(const std::string& zone) const {
  return IsPlaceReachable(zone) ? FirstDoableStep(zone) : "";
}

std::string SmartHint::SmartHint_GetNearestPrg_InMgHo(const std::string& place) {
  if (!IsPlaceReachable(place)) return "";
  const std::vector<std::string>& steps = smart_hint.at(place);
  for (const std::string& step : steps) {
    const HintEntry& row = common_impl.hint.at(step);
    if (row.type != HintType::kWin) {
      if (IsStepDoable(step)) return step;
    } else if (!cmn.IsEventDone(step)) {
      // A win waits for the steps before it, unless the puzzle is under way already.
      const bool is_next =
          step == steps.front() && scene[row.use_place].Input() && scene[row.zz_gate].Input();
      if (is_next || cmn.IsEventStart(step)) return step;
    }
  }
  // With one step left in the list, an open gate is enough for the win, even if its use_place
  // takes no input.
  const std::string win = WinStepOf(GetObjectName(place));
  const HintEntry* win_row = common_impl.FindHint(win);
  return win_row && scene[win_row->zz_gate].Input() && steps.size() == 1 ? win : "";
}

std::string SmartHint::SmartHint_GetNearestPrg_Full(const std::string& location,
                                                    const std::string& came_from) {
  const std::string start = location.empty() ? room.GetCurrent() : location;
  std::set<std::string> seen{start, came_from};
  // Breadth first: if A leads to B and C, and B to D, the order is A, B, C, D. Rooms are marked
  // when queued, so none is queued twice.
  for (std::deque<std::string> waiting{start}; !waiting.empty(); waiting.pop_front()) {
    if (std::string step = SmartHint_GetNearestPrg_InRoom(waiting.front()); !step.empty()) return step;
    for (const std::string& neighbour : SmartHint_GetConnectedActiveRooms(waiting.front())) {
      if (seen.insert(neighbour).second) waiting.push_back(neighbour);
    }
  }
  return "";
}

bool SmartHint::IsPlaceReachable(const std::string& place) const {
  const auto found = smart_hint.find(place);
  // The first step in the list speaks for the whole place. Lists are created with a step in them
  // and SmartHint_Refresh drops the emptied ones, so front() has something to return.
  return found != smart_hint.end() && scene[common_impl.hint.at(found->second.front()).zz_gate].Input();
}

std::string SmartHint::FirstDoableStep(const std::string& place) const {
  const auto found = smart_hint.find(place);
  if (found == smart_hint.end()) return "";
  for (const std::string& step : found->second) {
    // A blocked step does not hold up the later ones in the list.
    if (IsStepDoable(step)) return step;
  }
  return "";
}

bool SmartHint::IsStepDoable(const std::string& step) const {
  if (cmn.IsEventDone(step)) return false;
  const HintEntry& row = common_impl.hint.at(step);
  switch (row.type) {
    case HintType::kGet:
      return scene[row.get_obj].Input();
    case HintType::kUse:
      return scene[row.use_place].Input() && SmartHint_IsInvItemUsable(row.inv_obj);
    case HintType::kClick:
    case HintType::kWin:
      // A step already under way stays doable while its zone takes no input.
      return scene[row.use_place].Input() || cmn.IsEventStart(step);
    case HintType::kNone:
      break;
  }
  return false;
}

bool SmartHint::SmartHint_IsInvItemUsable(const std::string& item) const {
  if (item == kHelperDragObject) return modules.Find("int_helper") && scene[item].Visible();
  if (profile_state.currentprogress == ProgressType::kScr) return scene[item].Parent() == kReplayPanelSlot;
  // Holding the item is not enough; it must also be open to dragging.
  return interface.InventoryHolds(item) && scene[item].Number(Prop::kDrag) != 0;
}

}  // namespace sb
