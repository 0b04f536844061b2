#pragma once

#include <array>
#include <vector>

#include "engine/base/callback.h"
#include "engine/math/geometry.h"
#include "engine/scene/property.h"

namespace sb {

// The interpolation codes 0 to 3. A key's code shapes the segment that arrives at it.
enum class Ease { kLinear, kIn, kOut, kInOut };

constexpr float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return t * (2 - t);
    case Ease::kInOut:
      return t * t * (3 - 2 * t);
    case Ease::kLinear:
      break;
  }
  return t;
}

// One row of a key list: {0.5, Ease::kOut, 1}, {0.5, Ease::kOut, x, y} or with a Vec2 or a Color.
struct Key {
  float time;
  Ease ease;
  std::array<float, 3> value;

  constexpr Key(double at, Ease code, double first, double second = 0, double third = 0)
      : time(static_cast<float>(at)),
        ease(code),
        value{static_cast<float>(first), static_cast<float>(second), static_cast<float>(third)} {}
  constexpr Key(double at, Ease code, Vec2 pair) : Key(at, code, pair.x, pair.y) {}
  constexpr Key(double at, Ease code, Color color) : Key(at, code, color.r, color.g, color.b) {}
  constexpr bool operator==(const Key&) const = default;
};

using Keys = std::vector<Key>;

// The key list of a plain tween: `from` at once, then `to` after `seconds`, arriving as `ease` shapes it.
// Nothing arrives at the first key, so its code shapes nothing; it is linear, like the start key that a
// track puts in itself.
inline Keys Tween(double from, double to, double seconds, Ease ease) {
  return {{0, Ease::kLinear, from}, {seconds, ease, to}};
}
inline Keys Tween(Vec2 from, Vec2 to, double seconds, Ease ease) {
  return {{0, Ease::kLinear, from}, {seconds, ease, to}};
}
inline Keys Tween(Color from, Color to, double seconds, Ease ease) {
  return {{0, Ease::kLinear, from}, {seconds, ease, to}};
}

// What a key list drives: one numeric property, or a run of neighbouring ones (kPos, kScale, kColor).
struct Channel {
  Prop first;
  int count;

  constexpr Channel(Prop prop, int props = 1)
      : first(prop), count(props) {}  // NOLINT(google-explicit-constructor)
  constexpr bool operator==(const Channel&) const = default;
};

inline constexpr Channel kPos{Prop::kPosX, 2};
inline constexpr Channel kScale{Prop::kScaleX, 2};
inline constexpr Channel kColor{Prop::kColorR, 3};

struct Playback {
  bool loop = false;
  bool relative = false;  // Key values are offsets from the values at the start.
  Callback on_end;
};

inline constexpr float kClipFramesPerSecond = 60;

}  // namespace sb
