/*
 * Runs a search in which two finds sit behind small puzzles, a row of colour buttons and an arc of
 * balls, and a last one needs a key and paired arrows. Solved flags and ball positions are saved
 * in the record, while the colour presses and the selected ball live only in members. Presses
 * change one of these and then call `UpdateAll`, which redraws from both and decides whether to
 * reset or go on. `WinPanel` records a solved puzzle, plays its cover and calls `UpdateAll` again.
 * The hint reads the same state to point at the next useful move.
 */
#include "levels/levelext/ho_sophisticatedlockext/sophisticated_lock_ext.h"

#include <algorithm>
#include <utility>

#include "game/core/messages.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"
#include "levels/levelext/ho_sophisticatedlockext/lock_parts.h"

namespace sb {
namespace {

using namespace sophisticated_lock;

constexpr char kColours[] = "fff";
constexpr char kBalls[] = "lll";
// Cuts a task out of an object's name: "ggg3" gives "ggg". Every task key here must therefore have
// three letters.
constexpr std::size_t kTaskKeyLength = 3;

constexpr char kPanelList[] = "obj_int_taskpanel";
constexpr char kKeyholeRemark[] = "keyhole";

// The owner's gates to the park, as the street draws them: the win swings them open and opens the way on.
constexpr char kOwnerGates[] = "spr_outsideparkext_zz_gatestoparkext_";
constexpr char kOwnerPassage[] = "grm_outsideparkext_catstownparkext";
constexpr const char* kOpenGates[] = {"gates1_open", "gates2_open", "gates1_sh_open", "gates2_sh_open"};
constexpr const char* kClosedGates[] = {
    "ho", "gates1_closed", "gates2_closed", "gates1_sh_closed", "gates2_sh_closed", "patch_ho2"};

// Built from the same two lists that the win step walks, so a gate part added to either list
// reaches both places.
References OwnersGatePictures() {
  References pictures = {{Ref::kObject, kOwnerPassage}};
  for (const char* part : kOpenGates) pictures.push_back({Ref::kObject, kOwnerGates + std::string(part)});
  for (const char* part : kClosedGates) pictures.push_back({Ref::kObject, kOwnerGates + std::string(part)});
  return pictures;
}

// Where the four slots of the ball arc stand, slot 1 first.
constexpr std::array<Vec2, SophisticatedLockExt::kButtons> pos_lll = {
    {{249, 134}, {255, 97}, {292, 71}, {335, 84}}};

constexpr float kBallMove = 0.3;
constexpr float kButtonFadeOut = 0.2;
constexpr float kButtonFadeIn = 0.1;
constexpr float kButtonStagger = 0.1;
constexpr float kResetSeconds = 0.8;

// What the scene keeps of its puzzles in the win step.
struct ColourBoard {
  bool win = false;
};
// `state` is indexed by ball and holds slots, both counted from 1 in names: {3, 1, 2, 4} means
// ball 1 lies in slot 3.
struct BallBoard {
  bool win = false;
  std::vector<int> state{1, 2, 3, 4};  // The slot of each ball.
};
struct LockBoard {
  ColourBoard fff;
  BallBoard lll;
};
void SavedFields(auto& field, ColourBoard& board) { field("win", board.win); }
void SavedFields(auto& field, BallBoard& board) {
  field("win", board.win);
  field("state", board.state);
}
void SavedFields(auto& field, LockBoard& board) {
  field("fff", board.fff);
  field("lll", board.lll);
}

// Sorts a copy and compares, so {2, 1, 4, 3} passes while {1, 1, 3, 4} or a shorter list fails.
// `UpdateBalls` uses these numbers as indexes into `pos_lll`, so a value outside 1 to 4 would read
// past the table.
bool IsArrangement(const std::vector<int>& slots) {
  std::vector<int> sorted = slots;
  std::ranges::sort(sorted);
  return sorted == std::vector<int>{1, 2, 3, 4};
}

// Copied into a vector so that it can be compared directly with the saved `state`.
std::vector<int> Targets() {
  return {SophisticatedLockExt::kBallTargets.begin(), SophisticatedLockExt::kBallTargets.end()};
}

// The tasks, their objects and whether something must be done before they can be found.
struct TaskRow {
  const char* task;
  std::vector<std::string> objects;
  bool marked;
};

// The rows list 16 objects. All but the key's make 15, which is `kFindsBeforeKey`, so adding or
// removing an object here means changing that number too. The object of `mmm` is the key in the
// lock, not the one that is dragged.
std::vector<TaskRow> Rows() {
  const auto own = [](const std::string& part) { return "spr_" + std::string(kWord) + "_" + part; };
  return {
      {"aaa", {own("aaa")}, false},
      {"bbb", {own("bbb")}, false},
      {"ccc", {own("ccc")}, false},
      {"ddd", {own("ddd")}, false},
      {"eee", {own("eee"), own("eee2")}, false},
      {"fff", {own("fff")}, true},
      {"ggg", {own("ggg"), own("ggg2"), own("ggg3")}, false},
      {"hhh", {own("hhh")}, false},
      {"iii", {own("iii")}, false},
      {"jjj", {own("jjj")}, false},
      {"kkk", {own("kkk")}, false},
      {"lll", {own("lll")}, true},
      {"mmm", {kKeyInLock}, true},
  };
}

std::string MarkPlace(const std::string& task) { return "gfx_" + std::string(kWord) + "_unmark_" + task; }
std::string Piece(const std::string& task) { return "spr_" + std::string(kWord) + "_" + task + "_mark"; }
std::string Cover(const std::string& task) { return "anm_" + std::string(kWord) + "_unmark_" + task; }
std::string PlacedLook(const std::string& task) { return "spr_" + std::string(kWord) + "_" + task + "2"; }
const char* CoverClip(const std::string& task) { return task == kColours ? "opn_plate" : "opn_cap"; }

}  // namespace

void SophisticatedLockExt::Init() {
  mark_task_arr[kColours] = {.type_unmark = Unmark::kDragDrop,
                             .zone = MarkPlace(kColours),
                             .obj_anim = Cover(kColours),
                             .animfunc = "opn_plate",
                             .sfx = "aud_sophisticatedlockext_unmark_fff",
                             .func_start = [this] { scene[PlacedLook(kColours)].SetVisible(true); },
                             .item = Piece(kColours)};
  mark_task_arr[kBalls] = {.type_unmark = Unmark::kDragDrop,
                           .zone = MarkPlace(kBalls),
                           .obj_anim = "",
                           .animfunc = "",
                           .sfx = "aud_sophisticatedlockext_unmark_lll",
                           .func_start = [this] { scene[PlacedLook(kBalls)].SetVisible(true); },
                           .item = Piece(kBalls)};
  mark_task_arr[kKeyTask] = {.type_unmark = Unmark::kClick};
  DefineSearch({.owner = "outsideparkext", .owner_pictures = OwnersGatePictures()}, SearchEnding::kAnnounced);

  // Both handlers test the step first, so a call made while it is not done leaves the gates and
  // the passage as they are.
  cmn.AddSubscriber(WinStep(), [this] {
    if (!cmn.IsEventDone(WinStep())) return;
    scene[OwnerGate()].Delete();
    scene[kOwnerPassage].SetActive(true).SetVisible(true).SetInput(true);
  });
  cmn.AddSubscriber(
      WinStep(),
      [this] {
        if (!cmn.IsEventDone(WinStep())) return;
        for (const char* part : kOpenGates) scene[kOwnerGates + std::string(part)].SetVisible(true);
        for (const char* part : kClosedGates) scene[kOwnerGates + std::string(part)].SetVisible(false);
      },
      Owner());

  // A find names its object by what follows the scene's word: "eee2" is the second of the task "eee".
  AddAction("Find", [this](const ActionCall& call) {
    cmn.HoTaskFind(ObjectOf(call.argument), call.argument.substr(0, kTaskKeyLength));
  });
  AddAction("Remark", [this](const ActionCall& call) { ld.ShowBbt(RemarkOf(call.argument)); });
  ItemFound = [this](const std::string&) { UpdateAll(); };
  clk_hint = [this] { ShowHint(); };
}

// The keyhole waits for a key until the key lies in sight; after that it asks for it.
std::string SophisticatedLockExt::RemarkOf(const std::string& part) const {
  // At 14 finds the keyhole's remark is `Word()` + "_keyhole"; from 15 on it ends in
  // "_keyhole_key". Other parts keep their name throughout.
  const bool key_in_sight = part == kKeyholeRemark && FindCount() >= kFindsBeforeKey;
  return Word() + "_" + part + (key_in_sight ? "_key" : "");
}

// Starts with both puzzles unsolved and ball n in slot n. `OwnStateIsSound` turns down a record
// without this board.
void SophisticatedLockExt::BeginRecord() {
  SearchFrame::BeginRecord();
  Record().state = ToSaved(LockBoard{});
}

// Colour presses are dropped here, so a half-entered row starts afresh on return, while ball
// positions come back from the record. `UpdateAll(true)` puts the balls straight into their slots
// instead of moving them.
void SophisticatedLockExt::PreOpen() {
  if (OwnField(kWinTableField).IsNothing()) SetOwnField(kWinTableField, ToSaved(WinTable{}));
  state = {};
  click_fff.reset();
  SearchFrame::PreOpen();
  WireControls();
  // Noted before `UpdateAll` gets to `UpdateKey`, while the key is still where the scene put it.
  key_home_ = scene[kKey].Pos();
  UpdateAll(true);
  // The rule's `func_start` shows the placed look when a piece is used; a later visit has to show
  // it again from the record.
  for (const std::string task : {kColours, kBalls}) {
    if (cmn.IsUnmarkedTask(Word(), task)) scene[PlacedLook(task)].SetVisible(true);
  }
  scene[kPanelPiece].AttachTo(kPanelList);
}

void SophisticatedLockExt::Close() { scene[kPanelPiece].Detach(); }

void SophisticatedLockExt::HoComplete() {
  scene[OwnerGate()].Delete();
  SearchFrame::HoComplete();
}

std::vector<TaskPanelEntry> SophisticatedLockExt::TaskList() const {
  std::vector<TaskPanelEntry> list;
  for (const TaskRow& row : Rows()) {
    HintGroups hint = {row.objects};
    // The `std::string` makes this a comparison of text. Two `const char*` values would be
    // compared by address.
    if (row.marked && row.task != std::string(kKeyTask)) hint.push_back({MarkPlace(row.task)});
    interface.TaskPanelTaskAdd(list, row.task, static_cast<int>(row.objects.size()), row.marked, hint);
  }
  return list;
}

// The panel drops the mark of a task that is already free; so does the list that the hint reads.
void SophisticatedLockExt::ShowPanel() {
  // `ShowHint` relies on these cleared marks: once a task is free, its object becomes an ordinary
  // candidate there.
  ho_items = TaskList();
  for (TaskPanelEntry& item : ho_items) item.marked = item.marked && !cmn.IsUnmarkedTask(Word(), item.name);
  SearchFrame::ShowPanel();
}

std::map<std::string, std::vector<std::string>> SophisticatedLockExt::TaskObjects() const {
  std::map<std::string, std::vector<std::string>> objects;
  for (const TaskRow& row : Rows()) objects[row.task] = row.objects;
  return objects;
}

bool SophisticatedLockExt::OwnStateIsSound() const {
  // The first visit makes the boards, so a visited lock without them has lost them.
  LockBoard board;
  // The win flag may be set only with the balls on their targets. The reverse is allowed: balls on
  // target without the flag still pass.
  if (!FromSaved(Record().state, board) || !IsArrangement(board.lll.state) ||
      (board.lll.win && board.lll.state != Targets()))
    return false;
  WinTable lit{};
  const SavedValue& table = OwnField(kWinTableField);
  if (!table.IsNothing() && !FromSaved(table, lit)) return false;
  const SavedValue& dropped = OwnField(kDropKeyField);
  if (!dropped.IsNothing() && dropped.GetKind() != SavedValue::Kind::kFlag) return false;
  // For example, a key in the lock with 14 finds is refused, and so is any joined pair while the
  // key is not in.
  const bool key_in = dropped.Flag();
  // The key comes only once everything else is found, and the arrows turn only with it in the lock.
  if (key_in && FindCount() < kFindsBeforeKey) return false;
  return key_in || std::ranges::none_of(lit, [](bool pair) { return pair; });
}

// The unmark entries are cleared by walking `mark_task_arr`, which `Init` fills, so a rule added
// there is reset here as well.
void SophisticatedLockExt::ResetOwnState() {
  Record().state = ToSaved(LockBoard{});
  SetOwnField(kWinTableField, ToSaved(WinTable{}));
  SetOwnField(kDropKeyField, {});
  for (const auto& [task, rule] : mark_task_arr) Record().unmark[task] = {};
}

void SophisticatedLockExt::WireControls() {
  const auto hover = [this](const Obj& object, CursorKind cursor) {
    object.On(Event::kEnter, [this, cursor] { ld.ShCur(cursor); }).On(Event::kLeave, [this] {
      ld.ShCur(CURSOR_DEFAULT);
    });
  };
  // Buttons and balls share one handler. `task` and `number` are captured by value because the
  // handler runs long after the loop has ended.
  for (int number = 1; number <= kButtons; ++number) {
    for (const std::string task : {kColours, kBalls}) {
      const Obj control = scene[task == kColours ? Button(number) : Ball(number)];
      hover(control, CURSOR_HAND);
      control.On(Event::kPress, [this, task, number] { event_mdown(task, number); });
    }
  }
  hover(scene[kKey], CURSOR_GET);
  scene[kKey].On(Event::kStartDrag, [this] { Event_StartDragKey(); }).On(Event::kDrop, [this] {
    Event_DropKey();
  });
  for (int arrow = 1; arrow <= kArrows; ++arrow) {
    hover(scene[Arrow(arrow)], CURSOR_HAND);
    scene[Arrow(arrow)].On(Event::kPress, [this, arrow] { Event_MDownKey(arrow); });
  }
}

// Unsolved puzzles are redrawn from state and solved ones shown open. Without a readable board
// nothing is touched.
void SophisticatedLockExt::UpdateAll(bool entry) {
  LockBoard board;
  if (Record().state.IsNothing() || !FromSaved(Record().state, board)) return;
  if (!board.fff.win) UpdateColours();
  // This can solve the balls and record the win, but the local `board` still holds the old flag.
  // `ShowSolved` therefore waits for the `UpdateAll` that `WinPanel` makes when its cover has
  // played.
  if (!board.lll.win) UpdateBalls(entry);
  if (board.fff.win) ShowSolved(kColours);
  if (board.lll.win) ShowSolved(kBalls);

  if (!board.fff.win) {
    for (int button = 0; button < kButtons; ++button) {
      const int press = state.fff[static_cast<std::size_t>(button)];
      // A button's press number must equal its place in the order. If button 1 is third in the
      // order but pressed first, 1 differs from 3 and the row resets. The return skips
      // `UpdateKey`, which is reached when `Reset` calls back here.
      if (press > 0 && press != kColourOrder[static_cast<std::size_t>(button)]) return Reset(kColours);
    }
  }
  UpdateKey(entry);
}

// A pressed button disappears and takes no more input, so it cannot be counted twice in one
// attempt.
void SophisticatedLockExt::UpdateColours() {
  for (int number = 1; number <= kButtons; ++number) {
    const bool pressed = state.fff[static_cast<std::size_t>(number - 1)] > 0;
    scene[Button(number)].SetAlpha(pressed ? 0 : 1).SetInput(!pressed);
  }
}

// With `state` {3, 1, 2, 4}, ball 1 goes to slot 3, at (292, 71). Outside entry, input is locked
// while the balls move for 0.3 seconds.
void SophisticatedLockExt::UpdateBalls(bool entry) {
  LockBoard board;
  FromSaved(Record().state, board);
  if (!entry) ld.Lock(true);
  for (int number = 1; number <= kButtons; ++number) {
    const Vec2 slot =
        pos_lll[static_cast<std::size_t>(board.lll.state[static_cast<std::size_t>(number - 1)] - 1)];
    const Obj ball = scene[Ball(number)];
    if (entry) {
      ball.SetPos(slot);
    } else {
      ball.AnimateTo(Prop::kPosX, slot.x, kBallMove).AnimateTo(Prop::kPosY, slot.y, kBallMove);
    }
    // With no ball selected the empty optional equals no number, so every highlight goes out.
    scene["spr_sophisticatedlockext_unmark_lll" + std::to_string(number) + "_button_add"].SetAlpha(
        click_lll == number ? 1 : 0);
  }
  if (entry) return;
  // Returning here skips the 0.3 second unlock; `WinPanel` unlocks when its cover has played.
  if (WinCheckLLL()) return WinPanel(kBalls);
  ld.StartTimer(kBallMove, [this] { ld.Lock(false); });
}

// Runs on every refresh after the win, so it has to bear repeating: the piece and the remark zone
// are checked first, as the zone is already deleted the second time. The cover is posed on its
// last frame instead of being played again.
void SophisticatedLockExt::ShowSolved(const std::string& task) {
  const bool colours = task == kColours;
  for (int number = 1; number <= kButtons; ++number) {
    scene[colours ? Button(number) : Ball(number)].SetInput(false).SetAlpha(colours ? 0 : 1);
  }
  if (const Obj piece = scene[Piece(task)]; piece.Exists()) piece.SetInput(true);
  scene[Cover(task)].SetAlpha(colours ? 0 : 1).PoseClip(CoverClip(task), kLastFrame);
  if (const Obj remark = scene[RemarkZone(task)]; remark.Exists()) remark.Delete();
}

void SophisticatedLockExt::event_mdown(const std::string& task, int number) {
  if (task == kColours) {
    click_fff = click_fff.value_or(0) + 1;
    state.fff[static_cast<std::size_t>(number - 1)] = *click_fff;
    // The fourth press needs no check. A wrong earlier press would have reset the row and pressed
    // buttons take no input, so after three right ones only the right button is left, provided
    // `kColourOrder` numbers the buttons 1 to 4.
    if (*click_fff == kButtons) {
      WinPanel(kColours);
      ld.SoundSfx("aud_see_correcr_colorext_ho_sophisticatedlockext");
      // Hidden here because this branch returns without `UpdateAll`, which would otherwise do it.
      scene[Button(number)].SetAlpha(0).SetInput(false);
      return;
    }
    ld.SoundSfx("aud_clk_colorballext_ho_sophisticatedlockext");
    return UpdateAll();
  }
  // The first press selects a ball, and a second press on the same one lets it go. On another ball
  // the two trade slots: from {1, 2, 3, 4}, pressing 2 and then 4 gives {1, 4, 3, 2}. The
  // selection is cleared before `UpdateAll`, so the highlight goes out as the balls move.
  if (!click_lll) {
    click_lll = number;
    ld.SoundSfx("aud_clk_blueball1ext_ho_sophisticatedlockext");
  } else {
    if (*click_lll != number) {
      LockBoard board;
      FromSaved(Record().state, board);
      std::swap(board.lll.state[static_cast<std::size_t>(number - 1)],
                board.lll.state[static_cast<std::size_t>(*click_lll - 1)]);
      Record().state = ToSaved(board);
    }
    click_lll.reset();
  }
  UpdateAll();
}

// The win is saved before the cover plays, so leaving during the animation does not lose it.
void SophisticatedLockExt::WinPanel(const std::string& task) {
  LockBoard board;
  FromSaved(Record().state, board);
  (task == kColours ? board.fff.win : board.lll.win) = true;
  Record().state = ToSaved(board);
  ld.Lock(true);
  ld.SoundSfx(task == kColours ? "aud_see_correct_blueext_ho_sophisticatedlockext"
                               : "aud_sophisticatedlockext_unmark_lll");
  ld.AnimPlay(Cover(task), CoverClip(task), [this] {
    ld.Lock(false);
    UpdateAll();
  });
}

bool SophisticatedLockExt::WinCheckLLL() const {
  LockBoard board;
  return FromSaved(Record().state, board) && board.lll.state == Targets();
}

// The presses are cleared first; otherwise the `UpdateAll` at the end would meet the same wrong
// press and reset again. Buttons fade back in the order they should be pressed, and become
// pressable only after 0.8 seconds.
void SophisticatedLockExt::Reset(const std::string& task) {
  if (task != kColours) return;
  ld.Lock(true);
  state.fff = {};
  click_fff.reset();
  for (int number = 1; number <= kButtons; ++number) {
    const Obj button = scene[Button(number)];
    button.SetInput(false).AnimateTo(Prop::kAlpha, 0, kButtonFadeOut);
    const float back_at =
        kButtonFadeOut +
        kButtonStagger * static_cast<float>(kColourOrder[static_cast<std::size_t>(number - 1)]);
    ld.StartTimer(back_at, [button] { button.AnimateTo(Prop::kAlpha, 1, kButtonFadeIn); });
  }
  ld.StartTimer(kResetSeconds, [this] {
    UpdateAll();
    ld.Lock(false);
  });
}

// Objects that can be taken now come first, one of them picked at random. Only when there are none
// does it turn to the marked tasks, in list order, and use the first that yields a move. If
// nothing is left, no effect is sent.
void SophisticatedLockExt::ShowHint() {
  std::vector<std::string> candidates;
  std::vector<std::string> marked_rows;
  for (const TaskPanelEntry& row : ho_items) {
    // The first hint group holds the task's objects; the second, where present, is the place a
    // piece is dropped and is not searched.
    for (const std::string& object : row.hint.front()) {
      if (std::ranges::any_of(Record().found, [&](const FoundRecord& find) { return find.object == object; }))
        continue;
      if (row.marked) {
        if (std::ranges::find(marked_rows, row.name) == marked_rows.end()) marked_rows.push_back(row.name);
      } else if (scene[object].Exists() && scene[object].IsInputEnabled()) {
        candidates.push_back(object);
      }
    }
  }
  std::vector<std::string> hint;
  if (!candidates.empty()) {
    hint = {
        candidates[static_cast<std::size_t>(ld.Math.CustomRandom(static_cast<int>(candidates.size())) - 1)]};
  } else {
    for (const std::string& task : marked_rows) {
      if (hint = MarkedHint(task); !hint.empty()) break;
    }
  }
  if (hint.empty()) return;
  Command_Effect_ShowHoHint effect;
  for (const std::string& object : hint) effect.hint.push_back(HintTargetFor(scene, object));
  engine.bus.Send(effect);
}

// Names what to point at for the next step of one marked task: the puzzle's move first, then the
// piece and where it goes, then the object itself.
std::vector<std::string> SophisticatedLockExt::MarkedHint(const std::string& task) const {
  LockBoard board;
  FromSaved(Record().state, board);
  const bool still_marked = !cmn.IsUnmarkedTask(Word(), task);
  if (task == kColours) {
    if (!board.fff.win) {
      // After two right presses `next` is 3, so the button with order number 3 is shown.
      const int next = click_fff.value_or(0) + 1;
      for (int number = 1; number <= kButtons; ++number) {
        if (kColourOrder[static_cast<std::size_t>(number - 1)] == next) return {Button(number)};
      }
      return {};
    }
    if (still_marked) return {Piece(kColours), ObjectOf(kColours)};
    return {ObjectOf(kColours)};
  }
  if (task == kBalls) {
    // Takes the first misplaced ball and the ball that belongs in its slot. If ball 1 lies in slot
    // 3 and ball 4 is due there, both are shown, and swapping them brings ball 4 home. Each hinted
    // swap therefore settles at least one ball.
    for (int ball = 1; ball <= kButtons; ++ball) {
      const int slot = board.lll.state[static_cast<std::size_t>(ball - 1)];
      if (slot == kBallTargets[static_cast<std::size_t>(ball - 1)]) continue;
      for (int other = 1; other <= kButtons; ++other) {
        if (kBallTargets[static_cast<std::size_t>(other - 1)] == slot) return {Ball(ball), Ball(other)};
      }
    }
    if (still_marked) return {Piece(kBalls), ObjectOf(kBalls)};
    return {ObjectOf(kBalls)};
  }
  // Reached for the key's task. Until the key is in the lock, the hint shows the key and its
  // keyhole.
  if (!OwnField(kDropKeyField).Flag()) return {kKey, kKeyhole};
  WinTable lit{};
  FromSaved(OwnField(kWinTableField), lit);
  // Only the first pair not yet joined is considered. If one of its arrows is already chosen, just
  // its partner is shown; a chosen arrow from another pair makes no difference.
  for (std::size_t pair = 0; pair < lit.size(); ++pair) {
    if (lit[pair]) continue;
    const auto [first, second] = kArrowPairs[pair];
    if (click_key == first) return {Arrow(second)};
    if (click_key == second) return {Arrow(first)};
    return {Arrow(first), Arrow(second)};
  }
  return {};
}

Vec2 SophisticatedLockExt::ArrowPos(int arrow) const { return scene[Arrow(arrow)].Pos(); }
// Scene names count from 1 while the arrays count from 0, which is why callers index with `number
// - 1` but pass `number` here.
std::string SophisticatedLockExt::Button(int number) const {
  return "obj_sophisticatedlockext_unmark_fff" + std::to_string(number);
}
std::string SophisticatedLockExt::Ball(int number) const {
  return "obj_sophisticatedlockext_unmark_lll" + std::to_string(number);
}
std::string SophisticatedLockExt::Arrow(int number) const {
  return "obj_sophisticatedlockext_opn_arrow_" + std::to_string(number);
}
}  // namespace sb
