/*
 * Plays and draws a lock of numbered wheels. A press on a wheel becomes a move, ShowMove covers
 * the change of sign with a blur, and Finish draws the bolt before the win is declared. Wheels are
 * counted from 1 throughout, while the board's array starts at 0.
 */
#include "levels/level/rm_mainstreet1/wheel_lock.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBolt[] = "anm_lockeddoor1_bolt";
constexpr int kClickSounds = 3;
constexpr float kTurnTime = 0.2f;  // The sign changes behind the blur.

std::string WheelObject(const std::string& prefix, int wheel) {
  return prefix + "_lockeddoor1_wheel" + std::to_string(wheel);
}

}  // namespace

bool Wheels::IsValid(const Values& values) { return WheelRules::IsValid(values); }

void Wheels::Turn(int wheel) {
  // A turn that the rules refuse leaves the values as they were.
  if (const auto turned = WheelRules::Apply(values, wheel)) values = *turned;
}

std::optional<int> Wheels::FirstWrong() const { return WheelRules::FirstWrong(values); }

WheelLock::WheelLock(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_lockwheel", "use_combination"}) {}

void WheelLock::Build() {
  LoadBoard();
  for (int wheel = 1; wheel <= Wheels::kCount; ++wheel)
    OnPress(WheelObject("obj", wheel), [this, wheel] { PlayMove(wheel); });
  Show(board_);
}

void WheelLock::ShowHint() {
  if (const auto wheel = Wheels{board_}.FirstWrong()) common_impl.HintShowAnm(WheelObject("obj", *wheel));
}

void WheelLock::Show(const Board& board) {
  for (int wheel = 1; wheel <= Wheels::kCount; ++wheel) Draw(board, wheel);
}

void WheelLock::ShowMove(const Board& /*from*/, const Move& wheel, const Board& to, Callback done) {
  scene[kBolt].PoseClip("draw", 0);  // It stays drawn when the opening was refused for want of energy.
  ld.SoundSfx("aud_clk_lock" + std::to_string(engine.random.Int(1, kClickSounds)) + "_lockeddoor1int");
  ld.AnimPlay(WheelObject("anm", wheel) + "_anm", wheel % 2 == 1 ? "clk_red_blur" : "clk_grey_blur",
              std::move(done));
  // The board is captured by value, since the timer fires after ShowMove has returned.
  ld.StartTimer(kTurnTime, [this, wheel, to] { Draw(to, wheel); });
}

void WheelLock::Finish() {
  ld.SoundSfx("aud_see_open_lockeddoor1int");
  scene[kBolt].PlayClip("draw", [this] {
    // Both calls wait in the clip's callback, so the win does not cut the bolt's movement short.
    ReleaseLock();
    Win();
  });
}

void WheelLock::Draw(const Board& board, int wheel) const {
  for (int value = 1; value <= Wheels::max_val; ++value) {
    // With the board at 1, 2, 3, 1, wheel 3 shows its picture "_3" and hides the other three.
    scene[WheelObject("spr", wheel) + "_" + std::to_string(value)].SetVisible(value == board.at(wheel - 1));
  }
}

}  // namespace sb
