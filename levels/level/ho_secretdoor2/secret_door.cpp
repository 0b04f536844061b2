/*
 * Plays a game of pairs over twelve doors, with a ring of keys as the last find. A click arrives
 * as an object name; ClickPiece cuts it into task and piece and compares it with cur_pair, the
 * door already open, to choose the move. The moves take the general lock while their clips run and
 * give it back in a callback. The number of recorded finds drives both the counter and the moment
 * the keys come alive.
 */
#include "levels/level/ho_secretdoor2/secret_door.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"
#include "game/places/name_strings.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr std::array kPairTasks = {"aaa", "bbb", "ccc", "ddd", "eee", "fff"};
constexpr char kKeysTask[] = "ggg";
constexpr char kKeysPiece[] = "1";
constexpr char kKeysClip[] = "use_keys";
constexpr int kPairCount = static_cast<int>(kPairTasks.size());
// Places in a click name once it is divided: "obj_secretdoor2_aaa_1_click" has the task "aaa" at 2
// and the piece "1" at 3.
constexpr int kTaskPart = 2;
constexpr int kPiecePart = 3;

// The door swings open as the keys turn; the find is counted once they have.
constexpr char kOpenDoor[] = "spr_secretdoor2_patch";
constexpr char kDoorHatch[] = "anm_secretdoor2_ccc_1_click";
// A little longer than the door's fade of 0.8 seconds, so the door is fully shown when the find is
// counted.
constexpr float kKeysTurnSeconds = 0.9f;
constexpr float kDoorOpenSeconds = 0.8f;
// A taken pair stays open a moment before it is put away, and each of its doors closes a little later.
constexpr float kPairPutAwaySeconds = 0.3f;
constexpr float kPairDoorsCloseSeconds = 0.4f;

constexpr char kCounter[] = "txt_secretdoor2_taskpanel_text";
constexpr char kPairsLeftText[] = "tsk_secretdoor2_task1";
constexpr char kLastTaskText[] = "tsk_secretdoor2_task2";

}  // namespace

std::string SecretDoor::Piece::Click() const { return "obj_secretdoor2_" + task + "_" + piece + "_click"; }
std::string SecretDoor::Piece::Animation() const {
  return "anm_secretdoor2_" + task + "_" + piece + "_click";
}
// A door's clip joins task and piece without an underscore, as in "clk_aaa1"; the keys have a clip
// name of their own.
std::string SecretDoor::Piece::Clip() const { return task == kKeysTask ? kKeysClip : "clk_" + task + piece; }
std::string SecretDoor::Piece::Picture() const { return "spr_secretdoor2_" + task + "_" + piece; }
std::string SecretDoor::Piece::PickSound() const { return "aud_get_" + task + piece + "_ho_kiosk2"; }
std::string SecretDoor::Piece::PutBackSound() const { return "aud_drop_" + task + piece + "_ho_kiosk2"; }

void SecretDoor::Init() {
  DefineSearch({.owner = "kiosk2", .reward = "goldenstar"}, SearchEnding::kDialog);
  AddAction("Clk_Pair", [this](const ActionCall& call) { ClickPiece(call.sender); });
  ItemFound = [this](const std::string&) { UpdateCounter(); };
  CustomHint = [this](const std::string&) { ShowHint(); };
  // The hint button goes through CustomHint, so both ways of asking end in ShowHint.
  clk_hint = [this] { CustomHint(""); };
}

// The keys and the counter are worked out anew from the record, so coming back with six pairs
// taken turns the keys on again.
void SecretDoor::PreOpen() {
  SearchFrame::PreOpen();
  EnableKeysOnceAllPaired();
  UpdateCounter();
}

// A pair is found by either of its doors, the keys by themselves.
std::map<std::string, std::vector<std::string>> SecretDoor::TaskObjects() const {
  std::map<std::string, std::vector<std::string>> objects = {
      {kKeysTask, {Piece{kKeysTask, kKeysPiece}.Picture()}}};
  for (const std::string task : kPairTasks)
    objects[task] = {Piece{task, "1"}.Picture(), Piece{task, "2"}.Picture()};
  return objects;
}

// A pair is taken once: its second door is no find of its own.
bool SecretDoor::OwnStateIsSound() const {
  // insert reports false for a task already in the set, so finds of "aaa", "bbb", "aaa" fail the
  // check. An empty record passes.
  std::set<std::string> tasks;
  return std::ranges::all_of(Record().found,
                             [&](const FoundRecord& find) { return tasks.insert(find.task).second; });
}

// Gives back the text panel that ShowPanel hid.
void SecretDoor::Close() { interface.TaskPanelShowTextPanel(Word()); }

std::vector<TaskPanelEntry> SecretDoor::TaskList() const {
  std::vector<TaskPanelEntry> list;
  for (const std::string task : kPairTasks) {
    // Both doors go into one inner list under a count of 1, because the pair makes a single find.
    interface.TaskPanelTaskAdd(list, task, 1, false, {{Piece{task, "1"}.Click(), Piece{task, "2"}.Click()}});
  }
  interface.TaskPanelTaskAdd(list, kKeysTask, 1, false, {{Piece{kKeysTask, kKeysPiece}.Click()}});
  return list;
}

void SecretDoor::ShowPanel() {
  interface.TaskPanelHideTextPanel(Word());
  SearchFrame::ShowPanel();
}

void SecretDoor::RestoreFind(const FoundRecord& find) {
  SearchFrame::RestoreFind(find);
  // A find names one picture, but both doors of the pair have to go. The keys pass through here
  // too and are named with piece 1 alone, hence the checks that an object exists.
  for (const char* number : {"1", "2"}) {
    const Piece piece{find.task, number};
    if (const Obj animation = scene[piece.Animation()]; animation.Exists())
      animation.PoseClip(piece.Clip(), 0);
    for (const std::string& name : {piece.Click(), piece.Picture()}) {
      if (scene[name].Exists()) scene[name].Delete();
    }
  }
}

void SecretDoor::ClickPiece(const std::string& click) {
  const std::vector<std::string> parts = NameStrings::StringDivide(click);
  // A name too short to hold a piece is ignored; the indexes below rely on this.
  if (parts.size() <= kPiecePart) return;
  const Piece piece{parts[kTaskPart], parts[kPiecePart]};
  // There is no return here: with no door open the keys go on to Pick, which plays their clip
  // while OpenDoor brings up the door.
  if (piece.task == kKeysTask) OpenDoor(piece);
  if (!cur_pair) return Pick(piece);
  // This test must come before the one for the task, as a door also shares its task with itself.
  // With "aaa" 1 open, a click on "aaa" 1 puts it back, "aaa" 2 takes the pair and "bbb" 1 closes
  // both.
  if (cur_pair->Click() == piece.Click()) return PutBack(piece);
  if (cur_pair->task == piece.task) return TakePair(piece, *cur_pair);
  CloseBoth(piece, *cur_pair);
}

// The keys open the door once: they take no second turn while the find is on its way.
void SecretDoor::OpenDoor(const Piece& keys) {
  scene[keys.Click()].SetInput(false);
  scene[kDoorHatch].SetVisible(false);
  // Alpha drops to zero before the picture is made visible, so that it fades in and does not flash
  // up whole.
  scene[kOpenDoor].SetAlpha(0).SetVisible(true).AnimateTo(Prop::kAlpha, 1, kDoorOpenSeconds);
  ld.StartTimer(kKeysTurnSeconds, [this, keys] { cmn.HoTaskFind(keys.Picture(), keys.task); });
}

// The piece becomes cur_pair at once, but the lock holds back the next click until the clip has
// ended.
void SecretDoor::Pick(const Piece& piece) {
  cur_pair = piece;
  ld.SoundSfx(piece.PickSound());
  ld.Lock(true);
  ld.AnimPlay(piece.Animation(), piece.Clip(), [this] { ld.Lock(false); });
}

void SecretDoor::PutBack(const Piece& piece) {
  cur_pair.reset();
  ld.SoundSfx(piece.PutBackSound());
  ld.Lock(true);
  Rewind(piece, [this] { ld.Lock(false); });
}

// The find is counted when the second door's clip ends. After 0.3 seconds more the lock comes off
// and the click areas go; at 0.4 seconds the doors begin to close. The callbacks hold copies of
// both pieces, because first refers into cur_pair, which is emptied on the way.
void SecretDoor::TakePair(const Piece& second, const Piece& first) {
  ld.Lock(true);
  ld.SoundSfx(second.PickSound());
  ld.AnimPlay(second.Animation(), second.Clip(), [this, second, first] {
    cmn.HoTaskFind(second.Picture(), second.task);
    UpdateCounter();
    ld.FxAnmObj(first.Picture());
    ld.StartTimer(kPairPutAwaySeconds, [this, second, first] {
      ld.Lock(false);
      for (const Piece& piece : {second, first}) scene[piece.Click()].Delete();
      cur_pair.reset();
      // This has to follow the reset above: with cur_pair still set, ClickPiece would send the
      // keys to CloseBoth and not to Pick.
      EnableKeysOnceAllPaired();
    });
    // The doors close while the player goes on: their ends must not lift the lock of the next move.
    for (const char* number : {"1", "2"}) {
      const Piece door{second.task, number};
      ld.StartTimer(kPairDoorsCloseSeconds, [this, door] {
        ld.SoundSfx(door.PutBackSound());
        Rewind(door, {});
      });
    }
  });
}

void SecretDoor::CloseBoth(const Piece& clicked, const Piece& selected) {
  ld.SoundSfx(clicked.PickSound());
  ld.Lock(true);
  ld.AnimPlay(clicked.Animation(), clicked.Clip(), [this, clicked, selected] {
    for (const char* number : {"1", "2"}) ld.SoundSfx(Piece{clicked.task, number}.PutBackSound());
    ld.SoundSfx(kDropSound);
    // The lock comes off when the door that has further to go is shut.
    const auto frame = [this](const Piece& piece) { return scene[piece.Animation()].Number(Prop::kFrame); };
    // A clip runs back from the frame it stands on, so the higher frame takes longer: with clicked
    // at 20 and selected at 15, clicked lifts the lock. A tie goes to clicked, so just one of the
    // two callbacks does it.
    const bool clicked_last = frame(clicked) >= frame(selected);
    Rewind(clicked, clicked_last ? Callback([this] { ld.Lock(false); }) : Callback());
    Rewind(selected, clicked_last ? Callback() : Callback([this] { ld.Lock(false); }));
    cur_pair.reset();
  });
}

void SecretDoor::Rewind(const Piece& piece, Callback on_end) {
  const Obj animation = scene[piece.Animation()];
  if (animation.Exists() && animation.Kind() == ObjectKind::kAnimation) {
    return ld.AnimReverse(piece.Animation(), std::move(on_end));
  }
  engine.log.Trace("Error: Object not created - " + piece.Animation());
  // A zero timer stands in for the missing clip, so the caller's callback still comes by way of a
  // timer.
  ld.StartTimer(0, std::move(on_end));
}

void SecretDoor::ShowHint() {
  // While a door is open the hint points at the doors of its pair that still take clicks. It
  // returns even when there are none, so the panel is not asked in the middle of a pair.
  if (cur_pair) {
    Command_Effect_ShowHoHint hint;
    for (const char* number : {"1", "2"}) {
      const Obj click = scene[Piece{cur_pair->task, number}.Click()];
      if (click.Exists() && click.Input()) hint.hint.push_back(HintTargetFor(scene, click.Name()));
    }
    if (!hint.hint.empty()) engine.bus.Send(hint);
    return;
  }
  // The panel comes back here when it finds nothing to point at; then there is nothing to show.
  if (std::exchange(asking_panel_, true)) return;
  // The panel may call CustomHint before this returns. The flag is still set then, and the inner
  // call ends at the exchange above instead of asking again.
  interface.TaskPanelHoHintShow();
  asking_panel_ = false;
}

void SecretDoor::EnableKeysOnceAllPaired() {
  // The keys' own find is in the count as well, making it 7, so the second test keeps found keys
  // from being turned on again.
  if (FindCount() >= kPairCount && !cmn.IsFindedTask(Word(), kKeysTask)) {
    scene[Piece{kKeysTask, kKeysPiece}.Click()].SetInput(true);
  }
}

void SecretDoor::UpdateCounter() {
  const Obj counter = scene[kCounter];
  if (const int left = PairsLeft(); left > 0) {
    counter.SetText(kPairsLeftText).SetParam(0, std::to_string(left));
  } else {
    counter.SetText(kLastTaskText);
  }
}

// Two finds leave 4. Once the keys are found too the result is -1, which is why UpdateCounter
// tests for more than zero.
int SecretDoor::PairsLeft() const { return kPairCount - FindCount(); }

}  // namespace sb
