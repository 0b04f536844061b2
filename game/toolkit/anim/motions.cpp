/*
 * Turns ready-made movements into key lists and plays them on scene objects. Throws and sinusoids
 * are computed whole before they start, while levitation, blinking and path walking play one cycle
 * or segment at a time and continue from its end callback. Levitation also needs its entry in
 * `levitations_`: removing the entry is what ends the loop. Blinking and walking keep their
 * progress in the arguments they pass on.
 */
#include "game/toolkit/anim/motions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kDropStep = 0.05;
constexpr float kDropSpeedUnit = 0.1;
constexpr float kDropGrowTime = 0.4;
constexpr int kDropStepLimit = 1200;  // Ends a throw that would never leave its band.
constexpr int kDropMaxSideSpeed = 40;
constexpr int kDropMinLift = 40;
constexpr int kDropMaxLift = 80;
constexpr float kDropMaxSpin = 0.75;

// Each row gives the shortest and longest period in seconds, then the smallest and largest
// amplitude.
constexpr Levitation kDefaultLevitation[] = {
    {Prop::kPosX, {3.5, 5.5, 2, 4}},
    {Prop::kPosY, {4, 6, 2, 4}},
    {Prop::kAng, {4.5, 6.5, 0.02, 0.04}},
};

constexpr float kLongestBakedSwitch = 100;
constexpr int kSinusoidSegments = 20;
constexpr float kSinusoidSpan = 5 * kPi;

// Steps the throw every 0.05 s, moving first and then adding gravity. With a `v_y` of -60 and a
// `g` of 40, the height changes by -6, -2, 2 and 6, so the object is back at its starting height
// after four steps. The first position outside the band is kept as the last key.
Keys SimulateThrow(Vec2 position, Vec2 speed, const DropOptions& options) {
  Keys keys;
  if (options.pause > 0) keys.emplace_back(0, Ease::kLinear, position);
  keys.emplace_back(options.pause, Ease::kLinear, position);

  const float gravity = (options.reverse ? -options.g : options.g) * kDropSpeedUnit;
  speed = speed * kDropSpeedUnit;
  for (int step = 1; step <= kDropStepLimit; ++step) {
    position += speed;
    speed.y += gravity;
    keys.emplace_back(options.pause + step * kDropStep, Ease::kLinear, position);
    if (position.y < options.y_min || position.y > options.y_max) break;
  }
  // Only the values change places, not the times, so the path plays backwards. As gravity was
  // turned round as well, the object comes in from the `y_min` side and its last key is the
  // position it has now.
  if (options.reverse) {
    for (std::size_t i = 0; i < keys.size() / 2; ++i)
      std::swap(keys[i].value, keys[keys.size() - 1 - i].value);
  }
  return keys;
}

// Relies on the properties of a pair standing next to each other in Prop.
Prop PropOf(Channel channel, int index) { return static_cast<Prop>(static_cast<int>(channel.first) + index); }

void WalkPath(AnimTweens& anim, const Obj& object, std::vector<Vec2> path, int segment, float speed,
              Callback on_end, PathOptions options) {
  // Also ends a path of no points or one point at once, since walking starts at segment 1.
  if (segment >= std::ssize(path)) return Invoke(std::move(on_end));
  const Vec2 from = path[segment - 1];
  const Vec2 to = path[segment];
  const Heading heading = MathTable::AngGip(from, to);
  const float seconds = heading.length / speed;
  // The turn never outlasts its segment: at a speed of 150, a segment of 300 units takes 2 s, and
  // a `turn_time` of 3 is cut to 2.
  if (options.turn_time)
    anim.AngNorm(object.Name(), heading.ang, {}, {.t = std::min(*options.turn_time, seconds)});
  if (options.on_segment) options.on_segment(segment);
  object.Animate(kPos, Tween(from, to, seconds, Ease::kLinear),
                 [=, &anim] { WalkPath(anim, object, path, segment + 1, speed, on_end, options); });
}

}  // namespace

void AnimMotions::ObjDrop(const std::string& object, const DropOptions& options) {
  Random& random = engine.random;
  // The test is for presence, so an explicit 0 is kept and not replaced by a random speed.
  const float side_speed = options.v_x ? *options.v_x : random.Int(-kDropMaxSideSpeed, kDropMaxSideSpeed);
  const float fall_speed = options.v_y ? *options.v_y : -random.Int(kDropMinLift, kDropMaxLift);
  const float spin = options.v_a ? *options.v_a : random.Real(0, kDropMaxSpin);

  const Obj subject = scene[object];
  const Keys path = SimulateThrow(subject.Pos(), {side_speed, fall_speed}, options);
  const float end_time = path.back().time;
  const Vec2 end_position(path.back().value[0], path.back().value[1]);
  Vec2 scale = subject.Scale();
  // Keeps the signs of the present scale, so a mirrored object stays mirrored: (-0.8, 0.8) goes to
  // (-1.1, 1.1) by default.
  Vec2 end_scale = Vec2(MathTable::Sign(scale.x), MathTable::Sign(scale.y)) * options.scale;
  float angle = subject.Angle();
  // `spin` is the whole change of angle over the throw, not a speed, and its direction is random
  // even when `v_a` is given.
  float end_angle = angle + (random.Int(0, 1) == 0 ? spin : -spin);
  // The scale and angle read above become the goal, to match the path that SimulateThrow has
  // already reversed.
  if (options.reverse) {
    std::swap(scale, end_scale);
    std::swap(angle, end_angle);
  }

  const float pause = options.pause;
  subject
      .Animate(kScale, {{0, Ease::kLinear, scale},
                        {pause, Ease::kLinear, scale},
                        {pause + kDropGrowTime, Ease::kOut, end_scale}})
      .Animate(Prop::kAng,
               {{0, Ease::kLinear, angle}, {pause, Ease::kLinear, angle}, {end_time, Ease::kOut, end_angle}})
      .Animate(kPos, path);
  ld.StartTimer("tmr_common_impl_anim_objdrop_" + object, end_time, [=, on_end = options.func_end] {
    // Animations stop first so that they can't overwrite the final values. Setting those values
    // also completes the growth when the throw ends less than 0.4 s after the pause.
    subject.StopAnimation(kPos).StopAnimation(kScale).StopAnimation(Prop::kAng);
    subject.SetPos(end_position).SetScale(end_scale).SetAngle(end_angle);
    Invoke(on_end);
  });
}

void AnimMotions::ObjLevitationStart(const std::string& object, std::vector<Levitation> configuration,
                                     bool no_random_start) {
  if (configuration.empty())
    configuration.assign(std::begin(kDefaultLevitation), std::end(kDefaultLevitation));
  ObjLevitationStop(object);
  // The entry must exist before the first cycle, because ObjLevitation does nothing for an object
  // without one.
  levitations_[object] = configuration;
  for (const Levitation& levitation : configuration) ObjLevitation(object, levitation, !no_random_start);
}

bool AnimMotions::ObjLevitationStop(const std::string& object) {
  const auto floating = levitations_.extract(object);
  if (!floating) return false;
  for (const auto& [channel, range] : floating.mapped()) {
    // A pair floats as separate single-property animations, so each one has to be stopped by
    // itself.
    for (int i = 0; i < channel.count; ++i) scene[object].StopAnimation(PropOf(channel, i));
  }
  return true;
}

// Plays one cycle and then calls itself with new random period and amplitude. Only the first cycle
// may start at a random quarter; later ones start from rest, where the previous one ended, so the
// motion joins up and does not drift.
void AnimMotions::ObjLevitation(const std::string& object, const Levitation& levitation, bool random_start) {
  if (!levitations_.contains(object) || !scene[object].Exists()) return;
  const auto& [channel, range] = levitation;
  if (channel.count > 1) {
    for (int i = 0; i < channel.count; ++i) ObjLevitation(object, {PropOf(channel, i), range}, random_start);
    return;
  }

  constexpr int kQuarters = 4;
  constexpr float kSwing[kQuarters + 1] = {0, 1, 0, -1, 0};
  const float quarter = engine.random.Real(range.t_min, range.t_max) / kQuarters;
  const float amplitude = engine.random.Real(range.delta_min, range.delta_max);
  const float rest = scene[object].Number(channel.first);
  const int first = random_start ? engine.random.Int(0, kQuarters - 1) : 0;
  Keys keys;
  for (int i = first; i <= kQuarters; ++i) {
    // With a quarter of 1 s, a rest of 100, an amplitude of 2 and `first` at 1, the keys are 102,
    // 100, 98 and 100 at 0, 1, 2 and 3 s.
    keys.emplace_back((i - first) * quarter, kSwing[i] == 0 ? Ease::kIn : Ease::kOut,
                      rest + kSwing[i] * amplitude);
  }
  scene[object].Animate(channel, std::move(keys),
                        [this, object, levitation] { ObjLevitation(object, levitation); });
}

void AnimMotions::Blink(const std::string& object, BlinkOptions options) {
  const Obj subject = scene[object];
  if (!subject.Exists()) return;
  if (options.blinkCount <= 0) {
    subject.StopAnimation(Prop::kAlpha);
    return Invoke(options.func_end);
  }
  const float rest = options.startAlp.value_or(subject.Alpha());
  // Fixes the resting alpha at the first blink, so later ones return to the same value. The
  // options carry this and the falling count from call to call; a count of 2 gives two blinks, and
  // the third call ends them.
  options.startAlp = rest;
  --options.blinkCount;
  subject.Animate(Prop::kAlpha,
                  {{0, Ease::kInOut, rest},
                   {options.blinkTime / 2, Ease::kInOut, options.midAlp},
                   {options.blinkTime, Ease::kInOut, rest}},
                  [this, object, options] { Blink(object, options); });
}

void AnimMotions::SwitchByAlpha(const std::string& fade_out, const std::string& fade_in, float seconds,
                                bool linear) {
  // Both alphas are set outright before fading, so the switch looks the same whatever they were.
  scene[fade_out].SetAlpha(1).AnimateTo(Prop::kAlpha, 0, seconds, linear ? Ease::kLinear : Ease::kIn);
  scene[fade_in].SetAlpha(0).AnimateTo(Prop::kAlpha, 1, seconds, linear ? Ease::kLinear : Ease::kOut);
}

void AnimMotions::BakedSwitch(const std::string& object, float alpha, float seconds) {
  BakedSwitch(object, object, alpha, seconds);
}

void AnimMotions::BakedSwitch(const std::string& baked, const std::string& faded, float alpha,
                              float seconds) {
  if (!MathTable::InBorders(alpha, 0, 1)) {
    return common.LogTrace("Error 3 in ld.Anim.BakedSwitch: val is out of bounds 0..1", alpha);
  }
  if (!MathTable::InBorders(seconds, 0, kLongestBakedSwitch)) {
    common.LogTrace("Error 4 in ld.Anim.BakedSwitch: time is out of bounds 0..100", seconds);
  }
  // The bake covers just the fade: it goes on before the alpha starts to move and off after the
  // same number of seconds.
  scene[baked].Set(Prop::kBake, true);
  scene[faded].AnimateTo(Prop::kAlpha, alpha, seconds);
  ld.StartTimer(seconds, [this, baked] { scene[baked].Set(Prop::kBake, false); });
}

void AnimMotions::FallingSinusoid(const std::string& object, float value, float other_value, Channel channel,
                                  const SinusoidOptions& options) {
  if (channel != Prop::kAng && channel != kScale)
    engine.log.Trace("Error: in FallingSinusoid anim_param not correct");
  const auto [bottom, top] = std::minmax(value, other_value);
  const int segments = options.iter_count * kSinusoidSegments;
  Keys keys{{0, options.interpolation, bottom, bottom}};
  for (int i = 1; i <= segments; ++i) {
    const float share = static_cast<float>(i) / segments;
    const float x = share * kSinusoidSpan;
    // The curve sin(x) / x starts near 1 and is 0 at five half-turns, so the level goes from
    // `bottom` to `top`. Between 0 and 1, the sixth of 20 keys has x = 1.5 pi and overshoots to
    // about 1.21. The loop starts at 1 to avoid dividing by zero, and `iter_count` adds keys, not
    // swings.
    const float level = top - (top - bottom) * std::sin(x) / x;
    keys.emplace_back(share * options.time, options.interpolation, level, level);
  }
  scene[object].Animate(channel, std::move(keys), options.func_end);
}

void AnimMotions::ObjPath(const std::string& object, std::vector<Vec2> path, float speed, Callback on_end,
                          PathOptions options) {
  // The first segment starts at the first point, so an object standing elsewhere jumps there.
  WalkPath(ld.Anim, scene[object], std::move(path), 1, speed, std::move(on_end), std::move(options));
}

}  // namespace sb
