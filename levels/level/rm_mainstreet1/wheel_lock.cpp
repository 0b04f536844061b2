#include "levels/level/rm_mainstreet1/wheel_lock.h"

#include <algorithm>
#include <string>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBolt[] = "anm_lockeddoor1_bolt";
constexpr int kClickSounds = 3;
constexpr float kTurnTime = 0.2f;  // The sign changes behind the blur.
constexpr float kBoltTime = 0.2f;

std::string WheelObject(const std::string& prefix, int wheel) {
  return prefix + "_lockeddoor1_wheel" + std::to_string(wheel);
}

}  // namespace

bool Wheels::IsValid(const Values& values) {
  return std::ranges::all_of(values, [](int value) { return value >= 1 && value <= max_val; });
}

void Wheels::Turn(int wheel) {
  int& value = values.at(wheel - 1);
  value = value % max_val + 1;
}

std::optional<int> Wheels::FirstWrong() const {
  for (int i = 0; i < kCount; ++i) {
    if (values[i] != kAnswer[i]) return i + 1;
  }
  return std::nullopt;
}

WheelLock::WheelLock(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_lockwheel", "use_combination"}) {}

void WheelLock::Build() {
  wheels_.values = SavedBoard(Wheels::IsValid, Wheels::kStart);
  for (int wheel = 1; wheel <= Wheels::kCount; ++wheel) {
    OnPress(WheelObject("obj", wheel), [this, wheel] { Press(wheel); });
    Draw(wheel);
  }
}

void WheelLock::ShowHint() {
  if (const auto wheel = wheels_.FirstWrong()) common_impl.HintShowAnm(WheelObject("obj", *wheel));
}

void WheelLock::Press(int wheel) {
  scene[kBolt].PoseClip("draw", 0);  // It stays drawn when the opening was refused for want of energy.
  wheels_.Turn(wheel);
  SaveBoard(wheels_.values);
  ld.SoundSfx("aud_clk_lock" + std::to_string(engine.random.Int(1, kClickSounds)) + "_lockeddoor1int");
  common_impl.Lock(true);
  ld.AnimPlay(WheelObject("anm", wheel) + "_anm", wheel % 2 == 1 ? "clk_red_blur" : "clk_grey_blur",
              [this] { common_impl.Lock(false); });
  ld.StartTimer(kTurnTime, [this, wheel] { Settle(wheel); });
}

void WheelLock::Settle(int wheel) {
  Draw(wheel);
  if (wheels_.FirstWrong()) return;
  ld.SoundSfx("aud_see_open_lockeddoor1int");
  scene[kBolt].PlayClip("draw");
  ld.StartTimer(kBoltTime, [this] { Win(); });
}

void WheelLock::Draw(int wheel) const {
  for (int value = 1; value <= Wheels::max_val; ++value) {
    scene[WheelObject("spr", wheel) + "_" + std::to_string(value)].SetVisible(value ==
                                                                              wheels_.values.at(wheel - 1));
  }
}

}  // namespace sb
