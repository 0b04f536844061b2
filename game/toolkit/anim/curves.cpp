/*
 * Builds key lists as plain data, without touching a scene object, so the caller decides what to
 * animate with them. Each list opens with a key at time 0 that holds the start value, and nothing
 * is kept between calls.
 */
#include "game/toolkit/anim/curves.h"

#include <cmath>

#include "game/toolkit/math_table.h"

namespace sb {
namespace {

constexpr float kLiquidHold = 0.01;  // Keeps the first object's two resting keys apart.
constexpr float kAutomaticAmplitudeShare = 0.05;

}  // namespace

std::vector<Keys> AnimCurves::Liquid(float time, int count, const LiquidOptions& options) const {
  const auto& [from, to, overlap, one_way, overshoot, overshoot_time] = options;
  if (overlap < 0 || overlap > 1)
    engine.log.Trace("Warning: ld.Anim.Liquid percentOverlay wrong value parameter");

  std::vector<Keys> lists;
  for (int i = 0; i < count; ++i) {
    // Makes the last run finish exactly at `time`. For 3 s, three objects and an overlap of 0.5, a
    // run lasts 3 / 2 = 1.5 s, and the starts are 0, 0.75 and 1.5.
    const float length = time / (count * (1 - overlap) + overlap);
    const float start = i * length * (1 - overlap);
    const float finish = start + length;
    Keys& keys = lists.emplace_back(Keys{{0, Ease::kInOut, from}, {start + kLiquidHold, Ease::kInOut, from}});
    if (!one_way) {
      keys.emplace_back(start + length / 2, Ease::kInOut, to);
    } else if (overshoot && overshoot_time && *overshoot_time < finish) {
      keys.emplace_back(finish - *overshoot_time, Ease::kInOut, to + (to - from) * *overshoot);
    }
    keys.emplace_back(finish, Ease::kInOut, one_way ? to : from);
  }
  return lists;
}

Keys AnimCurves::SinFadeOut(float time, float from, float to, const SinFadeOutOptions& options) {
  const float run_time = time * (1 - options.fade_share);
  const int swings = MathTable::Round(2 * options.waves);
  float swing =
      options.amplitude.value_or(std::abs(to - from) * kAutomaticAmplitudeShare) * (to > from ? 1 : -1);

  Keys keys{{0, Ease::kInOut, from}, {run_time, Ease::kInOut, to + swing}};
  for (int i = 1; i < swings; ++i) {
    // From 0 to 100 in 1 s with the defaults, the run peaks at 105 at 0.5 s; then come about 95.3,
    // 103.75 and 97.8 before the last key rests on 100.
    const float share = static_cast<float>(i) / swings;
    swing = -swing;
    keys.emplace_back(run_time + (time - run_time) * share, Ease::kInOut, to + swing * (1 - share * share));
  }
  keys.emplace_back(time, Ease::kInOut, to);
  return keys;
}

Keys AnimCurves::Spiral(Vec2 from, Vec2 to, float turns, float time, int segments) {
  Keys keys{{0, Ease::kLinear, from}};
  for (int i = 1; i <= segments; ++i) {
    const float share = static_cast<float>(i) / segments;
    // Shrinks and turns the offset from `to`. At the last share the scale is 0, so the path ends
    // on `to` whatever the number of turns.
    const Transform wind = Transform::Of(to, {1 - share, 1 - share}, kFullTurn * turns * share);
    keys.emplace_back(time * share, Ease::kLinear, wind.Apply(from - to));
  }
  return keys;
}

}  // namespace sb
