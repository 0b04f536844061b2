#pragma once

#include <optional>
#include <vector>

#include "engine/animation/keys.h"
#include "game/context.h"

namespace sb {

struct LiquidOptions {
  float from = 0;
  float to = 1;
  float overlap = 0;     // 0: one after another; 1: all at once.
  bool one_way = false;  // Otherwise the value comes back.
  // One way only: runs past the end by this share of the change, and settles in the last seconds.
  std::optional<float> overshoot;
  std::optional<float> overshoot_time;
};

struct SinFadeOutOptions {
  std::optional<float> amplitude;  // By default 5 % of the change.
  float fade_share = 0.5;
  float waves = 2;
};

// The key-list builders of `ld.Anim`.
class AnimCurves : public Service {
 public:
  using Service::Service;

  // One list for each of `count` objects, staggered so that together they fill `time`.
  std::vector<Keys> Liquid(float time, int count, const LiquidOptions& options = {}) const;
  // A run past the end value, then a dying swing that settles on it.
  static Keys SinFadeOut(float time, float from, float to, const SinFadeOutOptions& options = {});
  // For the position pair. Positive turns wind counter-clockwise.
  static Keys Spiral(Vec2 from, Vec2 to, float turns = 1, float time = 1, int segments = 20);
};

}  // namespace sb
