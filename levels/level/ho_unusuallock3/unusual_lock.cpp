/*
 * Turns a ring while it is held and lets the cut finds be picked when their rings line up. A press
 * starts a chain of timed ticks, which move the angle through RingLock, write it to the record,
 * turn the picture and refresh which pieces take input. Release, leaving the ring or closing the
 * scene breaks the chain. UpdatePieces reads both the angles and the set of found tasks, so both
 * have to be current before it runs.
 */
#include "levels/level/ho_unusuallock3/unusual_lock.h"

#include <array>
#include <optional>

#include "game/core/messages.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

// One timer name serves all four rings, so no two of them turn at once.
constexpr char kModelTimer[] = "tmr_unusuallock3_update";
// At 0.02 radians a tick, a full turn takes 315 ticks, about 9.5 seconds.
constexpr float kTickSeconds = 0.03f;
constexpr float kSoundFade = 0.25f;
// A press let go within this many steps has not moved the ring far enough to see: a click, not a hold.
constexpr int kTicksOfAClick = 5;
constexpr char kHoldRemark[] = "unusuallock3_hold";
// The smallest ring whirs high, the largest low.
constexpr std::array<const char*, RingLock::kRings> kRingSounds = {
    "aud_clk_smal_rotate_ho_jacobshouse3", "aud_clk_midle_rotate_ho_jacobshouse3",
    "aud_clk_midle_rotate_ho_jacobshouse3", "aud_clk_big_rotate_ho_jacobshouse3"};

}  // namespace

void UnusualLock::Init() {
  DefineSearch({.owner = "jacobshouse3", .ambience = "aud_jacobshouse3_env", .tutorial = "newho9"},
               SearchEnding::kDirect);
  ItemFound = [this](const std::string& task) { Found(task); };
  clk_hint = [this] { ShowHint(); };
}

void UnusualLock::PreOpen() {
  // Cleared before the base call, so that a find restored during that call stays in the set.
  found_.clear();
  SearchFrame::PreOpen();
  common_impl.hint[WinStep()].customhint = clk_hint;
  if (!rings_set_up_) SetUpRings();
  UpdatePieces();
}

void UnusualLock::PreClose() {
  // Tick arms its own timer again, so a ring still held when the scene closes has to be stopped
  // here, its looped sound included.
  StopTurning();
  SearchFrame::PreClose();
}

std::vector<TaskPanelEntry> UnusualLock::TaskList() const {
  std::vector<TaskPanelEntry> list;
  for (const char* task : kTaskKeys) interface.TaskPanelTaskAdd(list, task, 1, false, {{}});
  return list;
}

void UnusualLock::RestoreFind(const FoundRecord& find) {
  SearchFrame::RestoreFind(find);
  if (!IsWhole(find.task)) SetEnabled(scene[SecondPiece(find.task)], false);
  found_.insert(find.task);
}

void UnusualLock::SetUpRings() {
  rings_set_up_ = true;
  const SavedValue& saved = Record().state;
  RingLock::Angles loaded{};
  // A record with no state is a fresh lock and gets no warning. Values that were read but lie out
  // of range are still in loaded, hence its reset to zeros.
  if (!saved.IsNothing() && !(FromSaved(saved, loaded) && RingLock::IsValid(loaded))) {
    engine.log.Trace("WARNING: the saved rings of " + Name() + " are damaged; they stand at the start again");
    loaded = {};
  }
  angles_ = loaded;
  for (int ring = 1; ring <= RingLock::kRings; ++ring) {
    const Obj object = scene[Ring(ring)];
    object.SetAngle(static_cast<float>(angles_.at(static_cast<std::size_t>(ring - 1))));
    object.On(Event::kPress, [this, ring] { StartTurning(ring); });
    object.On(Event::kRelease, [this] {
      // Read before StopTurning, which zeroes the count. Leaving the ring zeroes it too, so a
      // release after that is no click. A click is one to four ticks, a turn of at most 0.08
      // radians.
      const bool was_a_click = ticks_of_press_ > 0 && ticks_of_press_ < kTicksOfAClick;
      StopTurning();
      if (was_a_click) TellHowToTurn();
    });
    object.On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); });
    object.On(Event::kLeave, [this] {
      StopTurning();
      ld.ShCur(CURSOR_DEFAULT);
    });
  }
}

void UnusualLock::StartTurning(int ring) {
  // Comes before turning_ changes, since StopTurning silences the ring that turning_ names.
  StopTurning();
  turning_ = ring;
  ticks_of_press_ = 0;
  ld.SoundSfx(kRingSounds.at(static_cast<std::size_t>(ring - 1)), {.fade = kSoundFade, .loop = true});
  Tick(ring);
}

void UnusualLock::Tick(int ring) {
  ld.CancelTimer(kModelTimer);
  angles_ = RingLock::Turn(angles_, ring);
  ++ticks_of_press_;
  Record().state = ToSaved(angles_);
  scene[Ring(ring)].SetAngle(static_cast<float>(angles_.at(static_cast<std::size_t>(ring - 1))));
  UpdatePieces();
  ld.StartTimer(kModelTimer, kTickSeconds, [this, ring] { Tick(ring); });
}

void UnusualLock::StopTurning() {
  // turning_ starts at 1, so the index is valid even when no ring has been pressed yet.
  ld.SoundSfxStop(kRingSounds.at(static_cast<std::size_t>(turning_ - 1)), kSoundFade);
  ld.CancelTimer(kModelTimer);
  ticks_of_press_ = 0;
}

// A click on a ring barely moves it, and the cut things under it take no clicks yet: the first time,
// the player is told to hold the button instead.
void UnusualLock::TellHowToTurn() {
  if (told_how_to_turn_) return;
  told_how_to_turn_ = true;
  ld.ShowBbt(kHoldRemark);
}

void UnusualLock::UpdatePieces() {
  for (const RingLock::Connection& connection : RingLock::Connections()) {
    const std::string task = connection.task;
    // Skipped so that a later turn does not give input back to a piece that Found has switched
    // off.
    if (found_.contains(task)) continue;
    const bool can_pick = RingLock::CanPick(angles_, task);
    scene[ObjectOf(task)].SetInput(can_pick);
    if (connection.first != 0) scene[SecondPiece(task)].SetInput(can_pick);
  }
}

// Both pieces of the first task not found, whether or not their rings line up.
void UnusualLock::ShowHint() {
  Command_Effect_ShowHoHint request;
  for (const char* task : kTaskKeys) {
    if (cmn.IsFindedTask(Word(), task)) continue;
    std::vector<std::string> pieces = {ObjectOf(task)};
    if (!IsWhole(task)) pieces.push_back(SecondPiece(task));
    for (const std::string& piece : pieces)
      request.hint.push_back({.obj_name = piece, .pos = scene[piece].PosIn()});
    break;
  }
  // With no task left to find, the request still goes out, its list empty.
  engine.bus.Send(request);
}

void UnusualLock::Found(const std::string& task) {
  // An object name is cut down to what follows its last underscore: spr_lock_bbb gives bbb. A
  // task's key must therefore hold no underscore itself.
  const std::string name = task.starts_with("spr_") ? task.substr(task.rfind('_') + 1) : task;
  found_.insert(name);
  if (!IsWhole(name)) SetEnabled(scene[SecondPiece(name)], false);
  scene[ObjectOf(name)].SetInput(false);
}

// An unknown task counts as whole, so no second piece is looked up for it, although CanPick
// refuses it.
bool UnusualLock::IsWhole(const std::string& task) {
  const std::optional<RingLock::Connection> connection = RingLock::ConnectionOf(task);
  return !connection || connection->first == 0;
}

std::string UnusualLock::Ring(int ring) const { return "spr_" + Word() + "_circle" + std::to_string(ring); }

}  // namespace sb
