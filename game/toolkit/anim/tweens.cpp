/*
 * Turns requests to bring an object to a target into keyframe tweens for `Animate`. The two `Set`
 * forms take a list of properties, while the presets treat one aspect, such as alpha, scale or
 * position, and derive a duration when the caller gives none. The start is read from the object at
 * the call, so a preset called halfway through an earlier move goes on from there.
 */
#include "game/toolkit/anim/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

float Limited(Prop prop, float value) { return prop == Prop::kAlpha ? std::clamp(value, 0.f, 1.f) : value; }

// Angles a whole turn apart look the same, so the start is shifted to the one nearest the target:
// 6.2 with a target of 0.1 starts from about -0.08 and turns by 0.18, not 6.1.
float StartValue(const Obj& object, Prop prop, float target) {
  return prop == Prop::kAng ? MathTable::AngCloser(object.Angle(), target) : object.Number(prop);
}

bool IsPosition(Prop prop) { return prop == Prop::kPosX || prop == Prop::kPosY; }

Vec2 TargetPosition(const Obj& object, const Properties& targets) {
  Vec2 position = object.Pos();
  for (const auto& [prop, value] : targets) {
    if (IsPosition(prop)) (prop == Prop::kPosX ? position.x : position.y) = value.Number();
  }
  return position;
}

// What cannot be animated: a flag goes off at the start and on at the end; a text changes at once.
void SetInOneGo(Ld& ld, const Obj& object, Prop prop, const Value& value, float seconds) {
  if (value.IsText()) {
    object.Set(prop, value);
  } else {
    // The lambda holds copies, since the timer fires after this call has returned.
    ld.StartTimer(value.Flag() ? seconds : 0, [object, prop, value] { object.Set(prop, value); });
  }
}

// Holds `from` for the pause, then moves to `to`.
template <class T>
Keys HoldThenMove(T from, T to, float pause, float seconds, Ease ease) {
  // The ease of a key shapes the stretch leading to it. With no pause the first two keys share
  // time 0 and the move starts at once.
  return {{0, Ease::kLinear, from}, {pause, Ease::kLinear, from}, {pause + seconds, ease, to}};
}

// Without a given time, one unit of scale takes one second: 1 to 1.5 lasts 0.5 s.
float ScaleAxis(const Obj& object, Prop axis, float target, Callback on_end, std::optional<float> seconds,
                Ease ease) {
  const float duration = seconds.value_or(std::abs(object.Number(axis) - target));
  object.AnimateTo(axis, target, duration, ease, std::move(on_end));
  return duration;
}

}  // namespace

void AnimTweens::Set(const std::string& object, const Properties& targets, std::optional<float> seconds,
                     const SetOptions& options) {
  const Obj subject = scene[object];
  if (!subject.Exists()) return;
  if (!seconds) {
    subject.Set(targets);
    return Invoke(options.on_end);
  }

  // Every property takes the same time, so the first tween's end is the end of them all.
  Callback on_end = options.on_end;
  bool spiralling = false;
  // The first tween takes the callback, and the exchange leaves `on_end` empty for the rest, so it
  // runs once however many properties there are.
  for (const auto& [prop, value] : targets) {
    if (IsFlag(prop) || value.IsText()) {
      SetInOneGo(ld, subject, prop, value, *seconds);
    } else if (options.turns && IsPosition(prop)) {
      // One spiral carries both coordinates, so the second position property must not start it
      // again. An axis without a target keeps its coordinate.
      if (std::exchange(spiralling, true)) continue;
      subject.Animate(
          kPos, AnimCurves::Spiral(subject.Pos(), TargetPosition(subject, targets), *options.turns, *seconds),
          std::exchange(on_end, {}));
    } else {
      const float target = Limited(prop, value.Number());
      subject.Animate(prop, Tween(StartValue(subject, prop, target), target, *seconds, options.ease),
                      std::exchange(on_end, {}));
    }
  }
  // An empty `targets` also ends up here, and its callback still waits for the full time.
  if (on_end) ld.StartTimer(*seconds, std::move(on_end));  // Only flags and texts, which have no tween.
}

// `fractions` is a template: each tweened property gets its own copy, with times and eases kept
// and fractions replaced by real values.
void AnimTweens::Set(const std::string& object, const Properties& targets, const Keys& fractions) {
  const Obj subject = scene[object];
  if (!subject.Exists()) return;
  if (fractions.size() < 2) engine.log.Trace("Error in ld.Anim.Set: lenght of slowTimeOrLiquid low");

  for (const auto& [prop, value] : targets) {
    if (IsFlag(prop) || value.IsText()) {
      // A flag that goes on waits for the last key, when the tweens arrive; an empty list has
      // none, so 0 is used.
      SetInOneGo(ld, subject, prop, value, fractions.empty() ? 0 : fractions.back().time);
      continue;
    }
    const float target = Limited(prop, value.Number());
    const float start = StartValue(subject, prop, target);
    Keys keys = fractions;
    // From 100 to 300, a fraction of 0.5 gives 200 and one of 1.2 gives 340, so keys may
    // overshoot. Alpha is clamped again for that reason.
    for (Key& key : keys) key.value[0] = Limited(prop, std::lerp(start, target, key.value[0]));
    if (prop == Prop::kAng) {
      // Runs backwards so that the last key keeps its value and each earlier one lines up with a
      // successor that is already adjusted. Otherwise a stretch between two keys could take the
      // long way round.
      for (auto i = std::ssize(keys) - 1; i > 0; --i)
        keys[i - 1].value[0] = MathTable::AngCloser(keys[i - 1].value[0], keys[i].value[0]);
    }
    subject.Animate(prop, std::move(keys));
  }
}

std::optional<float> AnimTweens::Light(const std::string& object, bool on, float peak, float full_time,
                                       Callback on_end) {
  const Obj subject = scene[object];
  if (!subject.Exists()) return std::nullopt;
  const float target = on ? peak : 0;
  // The time is the share of the way still to go: with a peak of 1 and a full time of 0.3, fading
  // in from alpha 0.4 takes 0.6 * 0.3 = 0.18 s. A peak of 0 cannot be divided by, so it takes no
  // time.
  const float duration = peak == 0 ? 0 : std::abs(target - subject.Alpha()) * full_time / peak;
  subject.AnimateTo(Prop::kAlpha, target, duration, Ease::kOut, std::move(on_end));
  return duration;
}

std::optional<float> AnimTweens::Light(const std::string& object, bool on, float peak, Callback on_end) {
  return Light(object, on, peak, kLightTime, std::move(on_end));
}

std::optional<float> AnimTweens::Light(const std::string& object, bool on, Callback on_end) {
  return Light(object, on, 1, kLightTime, std::move(on_end));
}

void AnimTweens::LightBlink(const std::string& object, Callback on_end) {
  Light(object, true, [this, object, on_end = std::move(on_end)] { Light(object, false, on_end); });
}

float AnimTweens::Scale(const std::string& object, float target, Callback on_end,
                        std::optional<float> seconds, Ease ease) {
  // The time comes from x alone and is passed on, so a different y has no say in it; `ScaleXY`
  // without a time goes by the larger change.
  return ScaleXY(object, {target, target}, std::move(on_end),
                 seconds.value_or(std::abs(scene[object].Scale().x - target)), ease);
}

float AnimTweens::ScaleX(const std::string& object, float target, Callback on_end,
                         std::optional<float> seconds, Ease ease) {
  return ScaleAxis(scene[object], Prop::kScaleX, target, std::move(on_end), seconds, ease);
}

float AnimTweens::ScaleY(const std::string& object, float target, Callback on_end,
                         std::optional<float> seconds, Ease ease) {
  return ScaleAxis(scene[object], Prop::kScaleY, target, std::move(on_end), seconds, ease);
}

float AnimTweens::ScaleXY(const std::string& object, Vec2 target, Callback on_end,
                          std::optional<float> seconds, Ease ease) {
  const Vec2 now = scene[object].Scale();
  const float duration = seconds.value_or(std::max(std::abs(now.x - target.x), std::abs(now.y - target.y)));
  scene[object].Animate(kScale, Tween(now, target, duration, ease), std::move(on_end));
  return duration;
}

std::optional<ColorChange> AnimTweens::Color(const std::string& object, bool bright,
                                             const ColorOptions& options) {
  if (!scene[object].Exists()) return std::nullopt;
  const sb::Color now = scene[object].GetColor();
  const float level = bright ? options.max : options.min;
  const float range = std::abs(options.max - options.min);
  // Brightness is the mean of the three channels. With the defaults, 0.675 to 1 is half of the
  // 0.65 range and takes half of 0.35 s. Equal `min` and `max` leave no range to divide by, so `t`
  // is used whole.
  const float duration =
      range == 0 ? options.t : std::abs(level - (now.r + now.g + now.b) / 3) * options.t / range;
  scene[object].Animate(kColor, Tween(now, sb::Color{level, level, level}, duration, Ease::kOut));
  return ColorChange{duration, level};
}

std::optional<float> AnimTweens::ColorRGB(const std::string& object, const ColorRGBOptions& options) {
  if (!scene[object].Exists()) return std::nullopt;
  const sb::Color now = scene[object].GetColor();
  const sb::Color target = options.color;
  const float duration = options.t_scale * std::max({std::abs(now.r - target.r), std::abs(now.g - target.g),
                                                     std::abs(now.b - target.b)});
  scene[object].Animate(kColor, HoldThenMove(now, target, options.pause, duration, options.interpolation),
                        options.func_end);
  return options.pause + duration;
}

float AnimTweens::Fly(const std::string& object, FlyOptions options) {
  if (options.interpolation_rnd) {
    const auto any_ease = [this] {
      return static_cast<Ease>(engine.random.Int(0, static_cast<int>(Ease::kInOut)));
    };
    options.interpolation_x = any_ease();
    options.interpolation_y = any_ease();
  }
  const Obj subject = scene[object];
  const Vec2 from = subject.Pos();
  const Vec2 to(options.x.value_or(from.x), options.y.value_or(from.y));
  // An absent coordinate counts as 0 here; the map's sliding buttons are timed by that.
  const float distance = MathTable::Len(from, {options.x.value_or(0), options.y.value_or(0)});
  // 500 units at the default speed give 0.25, and the power of 0.5 makes that 0.5 s. Four times
  // the distance thus takes twice the time.
  const float duration = options.t.value_or(std::pow(distance / options.speed, options.speed_pow));

  const auto keys = [&](auto start, auto end, std::optional<Ease> ease) {
    return HoldThenMove(start, end, options.pause, duration, ease.value_or(options.interpolation));
  };
  if (options.interpolation_x || options.interpolation_y) {
    subject.Animate(Prop::kPosX, keys(from.x, to.x, options.interpolation_x));
    // Both axes share pause and duration, so the callback on y alone marks the end of the flight.
    subject.Animate(Prop::kPosY, keys(from.y, to.y, options.interpolation_y), options.func_end);
  } else {
    subject.Animate(kPos, keys(from, to, std::nullopt), options.func_end);
  }
  return duration;
}

float AnimTweens::AngNorm(const std::string& object, float target, Callback on_end,
                          const TurnOptions& options) {
  const float to = MathTable::AngNorm(target);
  // Normalising drops whole turns piled up earlier; the start may then leave the normal range
  // again to lie nearest to `to`.
  const float from = MathTable::AngCloser(MathTable::AngNorm(scene[object].Angle()), to);
  const float duration = options.t.value_or(std::pow(std::abs(to - from) / options.speed, options.speed_pow));
  scene[object].Animate(Prop::kAng, Tween(from, to, duration, options.interpolation), std::move(on_end));
  return duration;
}

}  // namespace sb
