/*
 * Runs the boiler puzzle from fitting the missing valves to taking the bucket of hot water. A
 * valve drag starts in PickUp and ends in Drop, which plays a swap; a press on a pipe plays a
 * turn. The drawing helpers take valve slots and pipe angles from `board_`, so it must hold the
 * new board before they run. `slots_` keeps the slot places in the scene, and `held_` keeps the
 * valve in the hand dark.
 */
#include "levels/level/mg_hotwater1/hot_water.h"

#include <array>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/script/puzzle_tools.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_hotwater1_interactive_root";
constexpr char kWaterZone[] = "gfx_hotwater1_clk_water_zone";
constexpr char kWater[] = "anm_hotwater1_water";
constexpr char kDrip[] = "anm_hotwater1_hh_water";
constexpr char kSteam[] = "anm_hotwater1_fog";

constexpr int kValves = ValveRules::kValves;
// Valves 1 to 3; IsFitted takes those with higher numbers as present from the start.
constexpr int kMissingValves = 3;  // The first ones, which the player brings.
constexpr int kLampsPerValve = 2;
constexpr float kRestingDepth = 3;
constexpr float kCarriedDepth = 5;
constexpr float kValveSpeed = 1600;
constexpr float kTurnTime = 0.3f;
constexpr float kSteamTime = 3;

std::string Valve(int valve) { return "spr_hotwater1_valve_" + std::to_string(valve); }
std::string Pipe(int pipe) { return "spr_hotwater1_tube_" + std::to_string(ValveRules::kValveOfPipe[pipe]); }
// A joined pipe has angle 0, and a turn one above kJoined gives a quarter circle.
float PipeAngle(int turn) {
  return static_cast<float>(turn - ValveRules::kJoined) * std::numbers::pi_v<float> / 2;
}

}  // namespace

void HotWater::Init() {
  using namespace steps;
  // The pieces take no input until the valves are used, which switches the root back on below.
  const Section boiler = Define({.owner = "warehousedeadend1",
                                 .ambience = "aud_mg_hotwater1_env",
                                 .prerequisites = {"use_valve"},
                                 .enables = {kWaterZone},
                                 .logic = {SetInput(kRoot, false)}});
  boiler.Note(
      {.paper = {.released = true}, .energy = Energy::kNone, .enables = {"gfx_hotwater1_valve_zone"}});
  boiler.Use({.item = "valve",
              .energy = Energy::kNone,
              .need = {.instead = {Sound("aud_xx_valve_warehousedeadend1"), Locked({Wait(0)}),
                                   Remark("need_valve")}},
              .logic = {SetInput(kRoot, true)},
              .then = {[this] {
                         // Fitting the valves changes `use_valve` but not the board, so no move
                         // redraws them. The two calls after this one bring the fitted valves into
                         // view and light the lamps that now qualify.
                         cmn.MiniGameShow(Word());
                         ShowFittedValves();
                         UpdateLamps();
                       },
                       Tutorial("mg")}});
  // The steam fades in beside the water clip. The end state sets its alpha to 1 directly, the
  // value that the fade leads to.
  boiler.Click({.name = "water",
                .energy = Energy::kNone,
                .begin = {Delete("gfx_hotwater1_clk_water_hh_zone"), Set(kDrip, {{Prop::kAlpha, 0}})},
                .show = {Meanwhile({Fade(kSteam, 1, kSteamTime, Ease::kInOut)}),
                         Play(kWater, "use_water", "aud_clk_water_mg_hotwater1")},
                .end = {Loop(kWater, "static_use_water"), Set(kSteam, {{Prop::kAlpha, 1}})},
                .enables = {"spr_hotwater1_waterbucket", "gfx_hotwater1_waterbucket"}});
  boiler.Take({.item = "waterbucket", .energy = Energy::kNone, .begin = {Hide(kWater), Hide(kSteam)}});
  // Passes on to the water click once the puzzle is won; before that it does nothing.
  AddAction("clk_pre_water", [this] {
    if (IsWon()) RunAction("clk_water");
  });
}

void HotWater::Open() {
  steps::Perform({*this, *this}, {steps::Tutorial("mg")});
  MiniGame::Open();
}

// The slot places must be read before the Show at the end, which moves the valves to wherever the
// board has them. Read afterwards, they would follow the board's arrangement and not the scene's.
void HotWater::Build() {
  // The scene draws every valve in its own slot, where it turns the water on.
  for (int valve = 1; valve <= kValves; ++valve) slots_[valve - 1] = scene[Valve(valve)].Pos();
  for (int valve = 1; valve <= kValves; ++valve) {
    BindPiece(*this, Valve(valve), [this] { BeginMove(); });  // The drop ends the move.
    Carried(valve).Bind([this, valve] { Drop(valve); }, [this, valve] { PickUp(valve); });
  }
  for (int pipe = 0; pipe < ValveRules::kPipes; ++pipe)
    BindPiece(*this, Pipe(pipe), [this, pipe] { PlayMove(ValveRules::Turn{pipe}); });
  // Stays on while the puzzle is played; Celebrate switches it off.
  engine.platform.bridge.SetDragMode(true);
  Show(board_);
}

void HotWater::ShowSkip() {
  MiniGame::ShowSkip();
  SaveBoard();
}

// The lamps are updated after the base class has ended the move, so they show the flow on the
// board that the move left.
void HotWater::EndMove() {
  MiniGame::EndMove();
  UpdateLamps();
}

// Snap reads `board_` while the pipes follow the argument, so the two must be the same board.
void HotWater::Show(const Board& board) {
  for (int valve = 1; valve <= kValves; ++valve) Snap(valve);
  for (int pipe = 0; pipe < ValveRules::kPipes; ++pipe)
    scene[Pipe(pipe)].SetAngle(PipeAngle(board.tubes_rot[pipe]));
  ShowFittedValves();
  UpdateLamps();
}

void HotWater::ShowBoard(const Board& from, const Board& to, Callback done) {
  // With nothing to move, the valves pulse and `done` goes to that animation instead.
  if (from == to) return Pulse(std::move(done));
  for (int pipe = 0; pipe < ValveRules::kPipes; ++pipe) TurnPipe(pipe);
  for (const int valve : to.valves) {
    // Lamps go out for the flight and are lit again by a later UpdateLamps.
    SetLamps(valve, false);
    // One valve alone carries `done`, so that it runs once and not once per valve.
    Travel(valve, valve == to.valves.back() ? std::move(done) : Callback());
  }
}

// A turn ends with its animation. A swap puts both valves into their slots at once and ends
// immediately, since the player has already carried one of them there.
void HotWater::ShowMove(const Board& /*from*/, const Move& move, const Board& /*to*/, Callback done) {
  if (const auto* turn = std::get_if<ValveRules::Turn>(&move))
    return TurnPipe(turn->pipe_index, std::move(done));
  const auto& swap = std::get<ValveRules::Swap>(move);
  Snap(swap.valve);
  Snap(swap.other);
  Invoke(std::move(done));
}

// A valve let go of away from the others rolls back to its slot.
void HotWater::ShowRefusal(const Board& /*board*/, const Move& move, Callback done) {
  const auto* swap = std::get_if<ValveRules::Swap>(&move);
  if (!swap) return Invoke(std::move(done));
  Travel(swap->valve, std::move(done));
}

void HotWater::Celebrate(Callback done) {
  engine.platform.bridge.SetDragMode(false);
  // The water can be clicked from here on, before the base class's celebration starts.
  scene[kWaterZone].SetInput(true);
  MiniGame::Celebrate(std::move(done));
}

// Made anew on each call, so what this class itself remembers of a drag is just `held_`.
CarriedPiece HotWater::Carried(int valve) const {
  return CarriedPiece(
      *this, Valve(valve),
      {.carried_depth = kCarriedDepth, .resting_depth = kRestingDepth, .flight_speed = kValveSpeed});
}

// A valve in the hand leaves its pipe dry, so its lamps go out.
void HotWater::PickUp(int valve) {
  held_ = valve;
  UpdateLamps();
}

void HotWater::Drop(int valve) {
  Carried(valve).Release();
  // Cleared before the move is played, or UpdateLamps would go on treating the valve as held.
  held_.reset();
  const Obj dropped = scene[Valve(valve)];
  // With no other valve underneath, the swap names the same valve twice, and its refusal sends the
  // valve back. If it overlaps several, the first in the board's order is taken.
  int target = valve;
  for (const int other : board_.valves) {
    if (other != valve && dropped.Overlaps(Valve(other))) {
      target = other;
      break;
    }
  }
  PlayMoveLocked(ValveRules::Swap{valve, target});
}

// The missing valves share one requirement, so they appear together.
bool HotWater::IsFitted(int valve) const {
  return valve > kMissingValves || ld.CheckRequirements("use_valve");
}

void HotWater::ShowFittedValves() {
  for (const int valve : board_.valves) scene[Valve(valve)].SetVisible(IsFitted(valve));
}

void HotWater::UpdateLamps() {
  for (const int valve : board_.valves)
    SetLamps(valve, board_.Flows(valve) && IsFitted(valve) && valve != held_);
}

void HotWater::SetLamps(int valve, bool lit) {
  for (int number = 1; number <= kLampsPerValve; ++number) {
    const Obj lamp = scene[Valve(valve) + "_light_" + std::to_string(number)];
    // The sound belongs to a lamp going from dark to lit; updating one that is already lit stays
    // silent.
    if (lit && !lamp.Visible()) ld.SoundSfx("aud_see_light_mg_hotwater1");
    lamp.SetVisible(lit);
  }
}

// The answer to a reset that has nothing to undo.
void HotWater::Pulse(Callback done) {
  std::vector<std::string> valves;
  for (const int valve : board_.valves) valves.push_back(Valve(valve));
  PulsePieces(*this, valves, std::move(done));
}

void HotWater::TurnPipe(int pipe, Callback done) {
  // Turns to the angle that `board_` gives, so the move must already be in the board. `done` may
  // be empty, as when ShowBoard turns the pipes.
  ld.Anim.Set(Pipe(pipe), {{Prop::kAng, ld.Math.AngNorm(PipeAngle(board_.tubes_rot[pipe]))}}, kTurnTime,
              {.on_end = std::move(done)});
  PlayTurnSound();
}

void HotWater::Snap(int valve) {
  // The flight is stopped first, or it would carry the valve on past the slot. The depth is reset
  // as well, as a carried valve lies at another.
  scene[Valve(valve)].StopAnimation(kPos).SetPos(slots_[board_.SlotOf(valve) - 1]).SetZ(kRestingDepth);
}

// Starts from wherever the valve is now, so it serves a refused drop as well as a change of the
// whole board.
void HotWater::Travel(int valve, Callback on_arrival) {
  Carried(valve).FlyTo(slots_[board_.SlotOf(valve) - 1], std::move(on_arrival));
}

}  // namespace sb
