/*
 * Staggers one preset over a list of objects. Most calls work out a delay for each object, from
 * its index or its distance to an origin, and pass the delays to RunGroup with a starter that
 * knows the preset. RunGroup launches them all at once and counts the endings through one shared
 * counter. ScaleWave goes its own way: its length is known beforehand, so a single timer stands
 * for the end.
 */
#include "game/toolkit/anim/groups.h"

#include <memory>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

using Names = std::vector<std::string>;
using Delays = std::vector<float>;
// Starts one object's animation after its delay; it must call `done` at its end.
using Starter = std::function<void(const std::string& object, float delay, const Callback& done)>;

// `on_end` runs when every object has ended and `shortest` seconds have passed, so that even an empty
// group calls back, and never from inside the call.
void RunGroup(Ld& ld, const Names& objects, const Delays& delays, float shortest, Callback on_end,
              const Starter& start) {
  // The count is one more than the objects because the timer below also calls `done`. Copies of
  // `done` share the counter, so a starter that dropped it, or called it twice, would lose
  // `on_end` or bring it early. `delays` must have an entry for each object.
  const Callback done = [left = std::make_shared<std::size_t>(objects.size() + 1),
                         on_end = std::move(on_end)] {
    if (--*left == 0) Invoke(on_end);
  };
  for (std::size_t i = 0; i < objects.size(); ++i) start(objects[i], delays[i], done);
  ld.StartTimer(shortest, done);
}

// With a step of 0.1, three objects get 0.1, 0.2 and 0.3 when `first` is the step, as in ObjsDrop,
// but 0, 0.1 and 0.2 when it is 0, as in ObjsLight.
Delays Stepped(const Names& objects, float first, float step) {
  Delays delays;
  for (std::size_t i = 0; i < objects.size(); ++i) delays.push_back(first + i * step);
  return delays;
}

template <class PositionOf>
Delays Wave(const Names& objects, Vec2 origin, float speed, PositionOf position_of) {
  // An object 500 units from the origin starts after 0.5 s at a speed of 1000.
  Delays delays;
  for (const std::string& object : objects)
    delays.push_back(MathTable::Len(origin, position_of(object)) / speed);
  return delays;
}

Delays FieldWave(const Scene& scene, const Names& objects, Vec2 origin, float speed) {
  return Wave(objects, origin, speed, [&](const std::string& object) { return scene[object].PosIn(); });
}

// The delay of the last object in the list, which in a wave need not be the longest. RunGroup
// still waits for each object's own `done`, so this is only a lower bound.
float LastOf(const Delays& delays) { return delays.empty() ? 0 : delays.back(); }

Starter Drop(Ld& ld, const DropOptions& options) {
  return [&ld, options](const std::string& object, float delay, const Callback& done) {
    // Each object gets its own copy, since its delay replaces `pause` and its `func_end` is
    // wrapped. The caller's `func_end` therefore runs once per object, before the group hears of
    // that ending.
    DropOptions own = options;
    own.pause = delay;
    own.func_end = [each = options.func_end, done] {
      Invoke(each);
      done();
    };
    ld.Anim.ObjDrop(object, own);
  };
}

Starter Fade(Ld& ld, bool on, float peak, float full_time) {
  return [=, &ld](const std::string& object, float delay, const Callback& done) {
    ld.StartTimer(delay, [=, &ld] { ld.Anim.Light(object, on, peak, full_time, done); });
  };
}

}  // namespace

void AnimGroups::ObjsDrop(const Names& objects, Callback on_end, float step, const DropOptions& options) {
  RunGroup(ld, objects, Stepped(objects, step, step), objects.size() * step, std::move(on_end),
           Drop(ld, options));
}

void AnimGroups::ObjsDropWave(const Names& objects, Vec2 origin, Callback on_end, float wave_speed,
                              const DropOptions& options) {
  // Measured with Pos(), the same reading from which the throw starts, so the origin has to be in
  // that space too.
  const Delays delays =
      Wave(objects, origin, wave_speed, [this](const std::string& object) { return scene[object].Pos(); });
  RunGroup(ld, objects, delays, LastOf(delays), std::move(on_end), Drop(ld, options));
}

void AnimGroups::ObjsLight(const Names& objects, bool on, Callback on_end, float step, float peak,
                           float full_time) {
  RunGroup(ld, objects, Stepped(objects, 0, step), objects.size() * step, std::move(on_end),
           Fade(ld, on, peak, full_time));
}

void AnimGroups::ObjsLightWave(const Names& objects, bool on, Vec2 origin, Callback on_end, float peak,
                               float full_time, float wave_speed) {
  const Delays delays = FieldWave(scene, objects, origin, wave_speed);
  RunGroup(ld, objects, delays, LastOf(delays), std::move(on_end), Fade(ld, on, peak, full_time));
}

void AnimGroups::AngNormWave(const Names& objects, float target, Vec2 origin, Callback on_end,
                             float wave_speed, const TurnOptions& options) {
  const Delays delays = FieldWave(scene, objects, origin, wave_speed);
  RunGroup(ld, objects, delays, LastOf(delays), std::move(on_end),
           [&](const std::string& object, float delay, const Callback& done) {
             // The starter may capture by reference because RunGroup calls it before returning.
             // This inner callback runs later and must hold copies.
             ld.StartTimer(delay, [=, this] { ld.Anim.AngNorm(object, target, done, options); });
           });
}

float AnimGroups::ScaleWave(const Names& objects, float peak, Callback on_end,
                            const ScaleWaveOptions& options) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const Obj object = scene[objects[i]];
    // A missing object is skipped but keeps its slot, so the others start when they would have
    // anyway.
    if (!object.Exists()) continue;
    const float start = i * options.t_step;
    const Vec2 rest = object.Scale();
    const Vec2 end(options.scale_x_end.value_or(rest.x), options.scale_y_end.value_or(rest.y));
    object.Animate(
        kScale, {{0, Ease::kLinear, rest},
                 {start, Ease::kLinear, rest},
                 {start + options.t_half.value_or(options.t_anim / 2), options.interpolation_beg, peak, peak},
                 {start + options.t_anim, options.interpolation_end, end}});
    if (!options.sound.empty()) ld.StartTimer(start, [this, sound = options.sound] { ld.SoundSfx(sound); });
  }
  // Counts one step beyond the last object's end: three objects by default finish at 0.55 s, and
  // `on_end` comes at 0.625 s.
  const float total = objects.size() * options.t_step + options.t_anim;
  ld.StartTimer(total, std::move(on_end));
  return total;
}

}  // namespace sb
