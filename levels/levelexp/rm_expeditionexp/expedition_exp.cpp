/*
 * Runs the selection screen from a row number counted from 1, which is the suffix of a row's scene
 * objects and, less one, its index in `rooms_`. Init resets the state and binds the buttons; the
 * first PreOpen after it builds the pages, and each PreOpen refreshes the marks from the player's
 * achievements. A press on a picture goes to PlayRoom, which on a first visit loads the place,
 * replays its events, shuts its gates and then hangs the way back in it. Turning a page holds the
 * input lock until the fade ends.
 */
#include "levels/levelexp/rm_expeditionexp/expedition_exp.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"

namespace sb {
namespace {

// Both the name of the template object and the stem of its numbered copies: page 2 is
// `obj_expeditionexp_page_2`.
constexpr char kPageTemplate[] = "obj_expeditionexp_page_";
constexpr char kRowTemplate[] = "obj_expeditionexp_rmnum_";
constexpr char kPages[] = "obj_expeditionexp_pages";
constexpr char kCounter[] = "txt_expeditionexp_rooms_counter";
constexpr char kBackGate[] = "grm_expeditionexp_expeditionexp";
constexpr char kClick[] = "reserved/aud_click_menu";
constexpr float kPageFade = 0.3f;
// Depth of each page's `_over` twin, the layer that carries the marks.
constexpr float kOverDepth = 16;
constexpr Vec2 kPictureBox{240, 158};
// Inside the name plate under each picture, clear of its rounded ends.
constexpr float kNameWidth = 184;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr float kGreyAlpha = 0.8f;

struct Slot {
  Vec2 pos;
  float angle = 0;
};
// Filled column by column: slots 1 and 2 share x 330, slots 3 and 4 share x 714.
constexpr std::array<Slot, ExpeditionExp::kSlots> kSlotPlaces{
    {{{330, 170}}, {{330, 368}}, {{714, 170}}, {{714, 368}}}};

std::string Page(int p) { return kPageTemplate + std::to_string(p); }
std::string Over(const std::string& name) { return name + "_over"; }
std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// How many collectibles of a kind ("puzzle", "miniature") the hint rows put in the room and are not found.
int MissingHere(const CommonImpl& common_impl, const char* kind,
                const std::array<bool, kCollectibleCount>& found, const std::string& room_name) {
  int count = 0;
  for (int i = 1; i <= static_cast<int>(found.size()); ++i) {
    const auto row = common_impl.hint.find(Numbered(kind, i));
    // Hint keys count from 1 and `found` from 0, so `puzzle3` goes with found[2]. A collectible
    // without a hint row is not counted.
    if (row != common_impl.hint.end() && row->second.room == room_name && !found[i - 1]) ++count;
  }
  return count;
}

}  // namespace

void ExpeditionExp::Init() {
  room.Define(kName);
  rooms_.clear();
  for (const ExpeditionPlace& place : ExpeditionPlaces()) rooms_.push_back({place});
  cur_page_ = 1;
  // Makes the next PreOpen build the pages again; clearing `visited_` likewise makes each place
  // load afresh.
  loaded_ = false;
  visited_.clear();

  BindButton("spr_expeditionexp_button_rooms_arrow_left", "button_rooms_arrow_left",
             [this] { NextPage(-1, "left"); });
  BindButton("spr_expeditionexp_button_rooms_arrow_right", "button_rooms_arrow_right",
             [this] { NextPage(1, "right"); });
  BindButton("spr_expeditionexp_back", "back", [this] { ExitToExtra(); });
  common_impl.SetButtonTextColor({Caption("txt_expeditionexp_back")}, 25,
                                 common_impl.ButtonTextOutlineColor());
  RegisterRows();
}

// Division rounded up: 18 rows give (18 + 3) / 4 = 5 pages, the last with two rows.
int ExpeditionExp::MaxPage() const { return static_cast<int>((rooms_.size() + kSlots - 1) / kSlots); }

// A number outside the list gives false, as does any row before CheckGetPuzzles has looked at it.
bool ExpeditionExp::IsEmpty(int n) const { return n >= 1 && n <= std::ssize(rooms_) && rooms_[n - 1].empty; }

// `object` receives the events, while `button` is the name part from which the hover handlers find
// the focus picture and the caption. The handlers outlive this call, so they keep their own copy
// of it.
void ExpeditionExp::BindButton(const std::string& object, const std::string& button, Callback press) {
  scene[object]
      .On(Event::kPress, std::move(press))
      .On(Event::kEnter, [this, button] { ButtonMouseEnter(button); })
      .On(Event::kLeave, [this, button] { ButtonMouseLeave(button); });
}

void ExpeditionExp::PreOpen() {
  // The exchange returns the old flag, so the pages are built once after each Init; later openings
  // skip to the marks.
  if (!std::exchange(loaded_, true)) {
    const int saved = profile_state.expeditionexp_rooms_current.value_or(1);
    // A page from the record is used only when this screen has it.
    cur_page_ = saved >= 1 && saved <= MaxPage() ? saved : 1;
    if (cur_page_ != saved)
      engine.log.Trace(fmt::format("WARNING: the saved expedition page {} is no page", saved));
    LoadPages();
  }
  // Repeated at every opening, since a visit may have turned up collectibles.
  for (int n = 1; n <= std::ssize(rooms_); ++n) CheckGetPuzzles(n);
  ld.SoundEnv(nullptr);
  ShowHud(false, true);
}

void ExpeditionExp::LoadPages() {
  for (int p = 1; p <= MaxPage(); ++p) {
    ld.CopyObj(kPageTemplate, Page(p), ObjectKind::kNode, kPages);
    ld.CopyObj(kPageTemplate, Over(Page(p)), ObjectKind::kNode, kPages).SetZ(kOverDepth);
    for (int s = 1; s <= kSlots; ++s) {
      // Slot 3 of page 2 is row (2 - 1) * 4 + 3 = 7.
      const int n = (p - 1) * kSlots + s;
      if (n > std::ssize(rooms_)) break;
      const ExpeditionPlace& place = rooms_[n - 1].place;
      const std::string row = Numbered(kRowTemplate, n);
      // Each object of the template gets the row number appended, which is what the numbered
      // lookups below and in CheckGetPuzzles rely on.
      scene
          .Clone(
              kRowTemplate, [n](const std::string& name) { return name + std::to_string(n); }, Page(p))
          .SetPos(kSlotPlaces.at(s - 1).pos)
          .SetAngle(kSlotPlaces.at(s - 1).angle);
      // The row's twin in the over layer, to which its marks are moved below. They then fade with
      // that layer, which has to be animated along with the page.
      ld.CopyObj(row, Over(row), ObjectKind::kNode, Over(Page(p)));

      // The picture comes from the folder that the place itself is loaded from.
      const Obj picture = scene[Numbered("spr_expeditionexp_room_back_", n)];
      FitPicture(picture.SetRes("assets/levels/" + place.Folder() + "/" + place.room + "/miniback"),
                 kPictureBox);
      picture.On(Event::kPress, [this, n] { PlayRoom(n); })
          .On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); })
          .On(Event::kLeave, [this] { ld.ShCur(CURSOR_DEFAULT); });
      ShrinkToWidth(scene[Numbered("txt_expeditionexp_name_", n)].SetText("pop_" + GetObjectName(place.room)),
                    kNameWidth);
      for (const char* mark :
           {"spr_expeditionexp_done_", "spr_expeditionexp_card_", "spr_expeditionexp_puzzle_"})
        scene[Numbered(mark, n)].AttachTo(Over(row));
    }
    // As an alpha the flag gives 1 or 0. The over layer never takes input, so the marks leave
    // presses to the pictures.
    const bool shown = p == cur_page_;
    scene[Page(p)].SetAlpha(shown).SetInput(shown);
    scene[Over(Page(p))].SetAlpha(shown).SetInput(false);
  }
  scene[kCounter].SetLiteralText(fmt::format("{}/{}", cur_page_, MaxPage()));
}

// `n` must be a valid row, as it is not checked here, and the pages must already be built.
void ExpeditionExp::CheckGetPuzzles(int n) {
  Row& row = rooms_[n - 1];
  const AchievementsRecord& record = profile_state.achievements;
  const int pieces = MissingHere(common_impl, "puzzle", record.puzzle, row.place.room);
  const int miniatures = MissingHere(common_impl, "miniature", record.miniature, row.place.room);
  scene[Numbered("spr_expeditionexp_puzzle_", n)].SetAlpha(pieces > 0).SetColor(Color::kWhite);
  scene[Numbered("spr_expeditionexp_card_", n)].SetAlpha(miniatures > 0);
  const Obj frame = scene[Numbered("spr_expeditionexp_", n)];
  const bool empty = pieces == 0 && miniatures == 0;
  scene[Numbered("spr_expeditionexp_done_", n)].SetAlpha(empty);
  if (empty) {
    frame.SetColor(kGrey).SetAlpha(kGreyAlpha);
    // PlayRoom reads this to decide whether to ask first. Nothing but the rebuilding of the rows
    // in Init clears it.
    row.empty = true;
  } else {
    frame.SetColor(Color::kWhite);
  }
}

void ExpeditionExp::NextPage(int inc, const std::string& button) {
  const int max = MaxPage();
  // Adding `max` keeps the remainder from going negative. Of 5 pages, a step left from 1 gives (0
  // - 1 + 5) % 5 + 1 = 5, and a step right from 5 gives 1.
  const int next = (cur_page_ - 1 + inc + max) % max + 1;
  // When the lock is refused the press is dropped before anything changes.
  if (!common_impl.Lock(true)) return;
  const int old = cur_page_;
  scene[Page(next)].SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kPageFade);
  scene[Over(Page(next))].SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kPageFade);
  scene[Over(Page(old))].AnimateTo(Prop::kAlpha, 0, kPageFade);
  // The old page's fade ends the turn: only then is the lock released, the input handed over and
  // the new page recorded. Until then CurrentPage still gives the old one.
  scene[Page(old)].AnimateTo(Prop::kAlpha, 0, kPageFade, Ease::kLinear, [this, old, next] {
    common_impl.Lock(false);
    scene[Page(next)].SetInput(true);
    scene[Page(old)].SetInput(false);
    cur_page_ = next;
    profile_state.expeditionexp_rooms_current = next;
  });
  scene[kCounter].SetLiteralText(fmt::format("{}/{}", next, max));
  const Obj arrow = scene["spr_expeditionexp_button_rooms_arrow_" + button];
  const float y = arrow.Y();
  arrow.Animate(Prop::kPosY, {{0, Ease::kLinear, y}, {0.2f, Ease::kLinear, y + 2}, {0.4f, Ease::kLinear, y}});
}

void ExpeditionExp::PlayRoom(int n, bool force) {
  if (n < 1 || n > std::ssize(rooms_)) return;
  const ExpeditionPlace& place = rooms_[n - 1].place;
  // Kept before the question is asked, because the window's "ok" handler takes the row from here.
  currentroom_num_ = n;
  if (rooms_[n - 1].empty && !force) {
    common.DialogWindowShow("common", "emptyroom");
    return;
  }
  std::vector<std::string> names;
  bool entered = true;
  // The lambda refers to local variables, so it has to finish before this call returns; `names`
  // collects the events subscribed to while it runs.
  cmn.LoadStandalone(
      [&] {
        // A place loaded earlier is just entered again: its events are not raised a second time
        // and its gates stay shut.
        if (visited_[place.room]) {
          common.GotoRoom(place.room, {.dontsave = true});
          return;
        }
        // A finished walkthrough has opened the place, though nothing may subscribe to its opening.
        profile_state.Of(ProgressType::kExp).steps["opn_" + GetObjectName(place.room)] = {.done = true,
                                                                                          .start = true};
        PlaceModule* location = common.InitPlaceModule(place.Folder(), place.room);
        // A place that cannot be read is not entered: its notice leads out of the expedition.
        if (!location) {
          entered = false;
          return;
        }
        // Set only after a successful load, so a place that failed is tried again at the next
        // press.
        visited_[place.room] = true;
        interface.CheckPuzzles();
        interface.CheckMorphing();
        common.GotoRoom(place.room, {.dontsave = true});
        // Needs the place initialised, since that is what fills `names`. The gates come after it,
        // because the handlers may open some.
        LoadHandlerRm(names);
        OffGates(place.room);
        if (location->HasAction("LoadRmForExp")) location->RunAction("LoadRmForExp");
        ld.SmartHint_Init();
      },
      &names);
  if (!entered) return;
  // The way back lies as deep as the place's front layer (the taxi's seats), and after it, so that none of
  // the place's pictures hides it.
  float front = 0;
  // Only direct children count, and `front` never falls below 0. The gate itself may still hang
  // here from an earlier visit, so it is passed over.
  for (const std::string& child : scene[place.room].Children()) {
    if (child != kBackGate) front = std::max(front, scene[child].Z());
  }
  // One gate serves all the places and moves to whichever is being visited.
  scene[kBackGate].AttachTo(place.room).SetZ(front).SetVisible(true).SetActive(true).SetInput(true);
  ShowHud(true, true);
}

void ExpeditionExp::LoadHandlerRm(const std::vector<std::string>& names) {
  // By position and up to the length it has now: names recorded meanwhile are not visited.
  const std::size_t count = names.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, because the handler may add to the list behind `names`, and a reference into it
    // would dangle once the vector grew.
    const std::string name = names[i];
    // Marked done before the call, so that the handler finds its step finished.
    profile_state.Of(ProgressType::kExp).steps[name] = {.done = true, .start = true};
    cmn.CallEventHandler(name);
  }
}

// The gates, wherever they lie in the room, are also moved under a switched-off holder: a handler of the
// place that runs later, such as a film's end or the load of another place raising the same steps, may open
// a gate again, and what lies beyond is not loaded.
void ExpeditionExp::OffGates(const std::string& room_name) {
  const std::string holder = "obj_expeditionexp_" + GetObjectName(room_name) + "_closed_gates";
  if (!scene[holder].Exists())
    scene.Create(holder, ObjectKind::kNode, room_name).SetActive(false).SetVisible(false);
  // Gates are gathered first and moved afterwards, since attaching them elsewhere changes the
  // child lists being walked.
  std::vector<std::string> gates;
  std::vector<std::string> open = {room_name};
  while (!open.empty()) {
    const std::string parent = open.back();
    open.pop_back();
    for (const std::string& child : scene[parent].Children()) {
      // The walk does not go below a gate, which takes its children along, nor into the holder,
      // whose gates are already put away.
      const std::string prefix = GetObjectPrefix(child);
      if (prefix == "grm" || prefix == "gmg" || prefix == "gho") {
        gates.push_back(child);
      } else if (child != holder) {
        open.push_back(child);
      }
    }
  }
  for (const std::string& gate : gates)
    scene[gate].SetVisible(false).SetInput(false).SetActive(false).AttachTo(holder);
}

void ExpeditionExp::ShowHud(bool visible, bool fade) {
  for (const WidgetType widget : {InterfaceWidget_BtnMenu, InterfaceWidget_BtnHint})
    interface.WidgetSetVisible(widget, visible, fade);
}

void ExpeditionExp::ExitToExtra() {
  ld.SoundSfx(kClick);
  // Saving comes before leaving, so the page that NextPage put in the profile is stored too.
  common.SaveProfiles();
  engine.SetCursor(CURSOR_DEFAULT);
  common_impl.ReturnToExtras();
}

void ExpeditionExp::ButtonMouseEnter(const std::string& button) {
  ld.ShCur(CURSOR_HAND);
  const Obj focus = scene["spr_expeditionexp_" + button + "_focus"];
  // The time shrinks with the way left, which keeps the speed even: from alpha 0.25 the fade takes
  // three quarters of `animtime`.
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 1, common_impl.animtime * (1 - focus.Alpha()));
  if (const Obj text = scene["txt_expeditionexp_" + button]; text.Exists()) text.SetColor(Color::kWhite);
}

void ExpeditionExp::ButtonMouseLeave(const std::string& button) {
  ld.ShCur(CURSOR_DEFAULT);
  const Obj focus = scene["spr_expeditionexp_" + button + "_focus"];
  // The same in reverse: from alpha 0.25 it takes a quarter of `animtime`.
  if (focus.Exists()) focus.AnimateTo(Prop::kAlpha, 0, common_impl.animtime * focus.Alpha());
  if (const Obj text = scene["txt_expeditionexp_" + button]; text.Exists())
    text.SetColor(common_impl.ButtonTextColorLeave());
}

void ExpeditionExp::RegisterRows() {
  // Null when the module is absent or of another type; the question's row is then not added.
  auto* windows = dynamic_cast<SystemWindows*>(modules.Find<SystemDialogs>());
  if (!windows) return;
  windows->Get<MessageBoxDialog>().AddRow(
      "emptyroom", {.left = MessageBoxDialog::Side{"ok",
                                                   [this, windows] {
                                                     // Forced, or the row still marked empty would raise
                                                     // the same question again.
                                                     PlayRoom(currentroom_num_, true);
                                                     windows->Hide(MessageBoxDialog::kName);
                                                   }},
                    .right = MessageBoxDialog::Side{"no", {}}});
}

}  // namespace sb
