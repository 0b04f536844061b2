/*
 * Runs the tile-swapping game and lets a timed flow of power decide the win. Build() connects the
 * tiles to Press(), where presses on two different tiles make a swap. A move ends in StartFlow(),
 * which computes all the waves at once, takes the flow's own lock and hands over to ShowWave().
 * That shows one wave per timer run, calls Win() on a complete one and releases the lock after the
 * last.
 */
#include "levels/level/mg_repaircar1/repair_car.h"

#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_repaircar1_root";
constexpr char kEngine[] = "anm_repaircar1_use_sparkplug";
constexpr char kOpenClip[] = "leverarm_open";
constexpr char kFlowLock[] = "mg_repaircar1_view_set_powered";
constexpr char kFlowTimer[] = "tmr_repaircar1_flow";
constexpr float kRunningEngineDepth = 2;

}  // namespace

void RepairCar::Init() {
  using namespace steps;
  const Section van = Define({.owner = "busstop1",
                              .ambience = "aud_busstop1_1_env",
                              .prerequisites = {"use_sparkplug"},
                              .end = {SetInput(kRoot, false), Rest(kEngine, kOpenClip)},
                              .enables = {"spr_repaircar1_insulatingtape", "spr_repaircar1_seal"}});
  van.Use({.item = "sparkplug",
           .energy = Energy::kNone,
           .need = {kEngine, "idle_sparkplug", "aud_xx_sparkplug_busstop1"},
           .clip = {kEngine, "use_sparkplug", "aud_use_sparkplug_busstop1"},
           .end = {SetInput(kRoot, true), Rest(kEngine, kOpenClip, 0),
                   Set(kEngine, {{Prop::kPosZ, kRunningEngineDepth}})},
           .then = {[this] {
             ShowHud();
             StartFlow();
           }}});
  van.Take({.item = "insulatingtape", .energy = Energy::kNone});
  van.Take({.item = "seal", .energy = Energy::kNone});
}

// Without the plug there is no music of its own to stop, and the story's must play on undisturbed.
void RepairCar::Close() {
  if (IsPlayable()) MiniGame::Close();
}

void RepairCar::Reset() {
  // A tile left selected would become the first half of the next swap, so it is dropped before the
  // board changes.
  ClearSelection();
  MiniGame::Reset();
}

void RepairCar::Skip() {
  ClearSelection();
  MiniGame::Skip();
}

void RepairCar::Build() {
  for (int piece = 1; piece <= WiringRules::kPieces; ++piece) {
    scene[WiringView::Picture(piece)]
        .On(Event::kPress, [this, piece] { Press(piece); })
        .On(Event::kEnter, [this, piece] { Hover(piece, true); })
        .On(Event::kLeave, [this, piece] { Hover(piece, false); });
  }
  view_.Show(board_);
  // The last wave holds all the power gathered before it, so the final state is drawn at once,
  // without timers or a test for the win. Flow() gives at least one wave, so back() has something
  // to return.
  if (ld.CheckRequirements("use_sparkplug"))
    view_.ShowPower(WiringRules::Flow(board_).back().power, std::nullopt);
}

void RepairCar::EndMove() {
  // The flow's lock is taken before the base class ends the move.
  StartFlow();
  MiniGame::EndMove();
}

// The power that the move set flowing wins once it reaches the engine; the flow holds input till then.
void RepairCar::FollowWinningMove() { common_impl.Lock(false); }

void RepairCar::Celebrate(Callback done) {
  ld.AnimPlay(kEngine, kOpenClip, std::move(done), "aud_win_mg_repaircar1");
}

void RepairCar::AfterWin() {
  RunAction("get_seal");
  RunAction("get_insulatingtape");
}

// Selecting a tile is no move and takes no lock; the second tile makes the swap.
void RepairCar::Press(int piece) {
  if (!selected_ || selected_ == piece) {
    selected_ = selected_ ? std::nullopt : std::optional(piece);
    ld.SoundSfx(selected_ ? kLiftSound : kDropSound);
    view_.Raise(piece, selected_.has_value());
    return;
  }
  if (!BeginMove()) return;
  // The pair is copied first because ClearSelection() empties selected_. When BeginMove() refuses,
  // the first tile stays selected.
  const WiringRules::Move swap{*selected_, piece};
  ClearSelection();
  PlayMoveLocked(swap);
}

void RepairCar::Hover(int piece, bool on) {
  ld.ShCur(on ? CURSOR_HAND : CURSOR_DEFAULT);
  // Leaving the selected tile changes nothing in the view, so it stays raised.
  if (on || selected_ != piece) view_.Hover(piece, on);
}

void RepairCar::ClearSelection() {
  if (const auto piece = std::exchange(selected_, std::nullopt)) view_.Hover(*piece, false);
}

void RepairCar::StartFlow() {
  waves_ = WiringRules::Flow(board_);
  common_impl.LockCustom(kFlowLock, true);
  ShowWave(0);
}

void RepairCar::ShowWave(std::size_t index) {
  view_.ShowPower(waves_[index].power);
  ld.StartTimer(kFlowTimer, WiringView::kLightTime, [this, index] {
    // Contacts only add up from wave to wave, so a wave after a complete one is complete too; the
    // IsWon() test keeps it from winning again.
    if (WiringRules::IsComplete(waves_[index]) && !IsWon()) Win();
    if (index + 1 < waves_.size()) return ShowWave(index + 1);
    common_impl.LockCustom(kFlowLock, false);
  });
}

}  // namespace sb
