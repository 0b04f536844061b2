/*
 * Runs short sparkle effects: particles circling into or out of a centre, a picture that turns
 * into a flying star, and a burst of particles over an object. Each sets up its sprites, gives
 * them position, scale and angle animations that run side by side, and leaves the rest to
 * callbacks and timers. Vortex deletes what it creates through timers named after the objects,
 * whereas FxFind takes its emitters from a shared pool.
 */
#include "game/toolkit/anim/sparkle_flights.h"

#include <utility>

#include "game/hubs.h"
#include "game/toolkit/object_pool.h"

namespace sb {
namespace {

constexpr float kVortexDepth = 100;

constexpr char kStarPicture[] = "assets/levels/common/fx/sparkle_2";
constexpr float kStarDepth = 666;
constexpr float kStarBirth = 0.3;
constexpr float kStarFlare = 0.195;  // When the newborn star is largest.
constexpr float kStarFlight = 0.35;
constexpr float kStarShrinkFrom = 0.2975;
constexpr float kStarTargetFade = 0.4;

constexpr char kFindPool[] = "FxFind";
constexpr float kFindDepth = 10;
constexpr float kFindSeconds = 5;

std::string RemovalTimer(const std::string& object) { return "tmr_" + object; }

void DeleteLater(Ld& ld, const Obj& object, float seconds) {
  ld.StartTimer(RemovalTimer(object.Name()), seconds, [object] { object.Delete(); });
}

void FlyVortexParticle(const Obj& particle, Vec2 ring, Vec2 centre, const VortexOptions& options) {
  // Expanding swaps only the ends of the path; the scale still runs from `start_scale` to
  // `end_scale`.
  const Vec2 from = options.expand ? centre : ring;
  const Vec2 to = options.expand ? ring : centre;
  const float time = options.animTime;
  particle.Animate(kPos, options.straight ? Tween(from, to, time, Ease::kLinear)
                                          : AnimCurves::Spiral(from, to, options.Rot, time));
  particle.Animate(kScale, Tween(Vec2{options.start_scale, options.start_scale},
                                 Vec2{options.end_scale, options.end_scale}, time, Ease::kLinear));
}

// The particles are children of the root, so this turn and scale add to their own flights. A
// `galactic_Rot` of 2 with a `galactic_dir` of -1 makes two full turns the negative way.
void SpinGalaxy(const Obj& root, const VortexOptions& options) {
  const float time = options.galactic_animtime.value_or(options.animTime);
  const float scale = options.galactic_scaleend;
  root.SetAngle(0).AnimateTo(Prop::kAng, options.galactic_Rot * kFullTurn * options.galactic_dir, time);
  root.Animate(kScale, Tween(Vec2{1, 1}, Vec2{scale, scale}, time, Ease::kOut));
}

void FlyStar(const Obj& star, Vec2 to, Callback on_arrival) {
  // The star keeps its full size for 0.2975 s and vanishes in the remainder of its 0.35 s flight.
  // The arrival callback hangs on the position alone, so it runs once.
  star.Animate(kScale, {{0, Ease::kLinear, 1, 1},
                        {kStarShrinkFrom, Ease::kLinear, 1, 1},
                        {kStarFlight, Ease::kLinear, 0, 0}})
      .AnimateTo(Prop::kAng, 2 * kFullTurn, kStarFlight)
      .Animate(kPos, {{kStarFlight, Ease::kIn, to}}, std::move(on_arrival));
}

void ShrinkAway(const Obj& target, Callback on_end) {
  // A target that has gone by the time the star lands must not hold up the caller's callback.
  if (!target.Exists()) return Invoke(std::move(on_end));
  target.Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, kStarTargetFade, Ease::kIn));
  target.SetAlpha(1).AnimateTo(Prop::kAlpha, 0, kStarTargetFade, Ease::kIn, std::move(on_end));
}

}  // namespace

void AnimSparkleFlights::Vortex(const Spot& centre, const VortexOptions& options, Callback on_end) {
  const auto* object = std::get_if<std::string>(&centre);
  // Ends the call without `on_end`, so a caller can't count on hearing back when the object is
  // missing.
  if (object && !scene[*object].Exists()) return common.LogTrace("Error! obj not exist!", *object);
  Vec2 middle = object ? scene[*object].Pos() : std::get<Vec2>(centre);
  const float depth = object ? scene[*object].Z() + 1 : kVortexDepth;

  // The first parent found wins: the one in the options, the centre object's own, the current
  // complex inventory, then the subroom or room.
  std::string parent = options.parent;
  if (parent.empty() && object) parent = scene[*object].Parent();
  if (parent.empty()) parent = interface.GetCurrentComplexInv();
  if (parent.empty()) parent = common.IsInSubRoom() ? common.GetCurrentSubRoom() : room.GetCurrent();

  if (const std::string& root = options.galactic_root; !root.empty()) {
    if (options.galactic_createroot) {
      // Without this, the deletion left over from an earlier run could take away the root made
      // here.
      ld.CancelTimer(RemovalTimer(root));
      scene.Create(root, ObjectKind::kNode, parent).SetPos(middle).SetZ(kVortexDepth);
    }
    if (scene[RemovalTimer(root)].Exists()) return;
    SpinGalaxy(scene[root], options);
    DeleteLater(ld, scene[root], options.animEnd);
    parent = root;
    // The particles now hang from the root, which sits at the centre itself, so their ring is laid
    // out around its zero point.
    middle = {};
  }

  int number = 0;
  for (const Placement& ring : MathTable::OnCircle(middle, options.R, options.P, -options.ang0)) {
    // Names are numbered from 1 and are the same on each run around the same object, which is how
    // a second run is noticed while the first is still there.
    const std::string name = (object ? *object : "spr_vortexmask_") + "_vortex_" + std::to_string(++number);
    if (scene[name].Exists() || scene[RemovalTimer(name)].Exists()) {
      engine.log.Trace("Error! double run of ld.Anim.Vortex");
      break;
    }
    // The sprite is only a mask: what shows is the sparkle on it.
    const Obj particle = scene.Create(name, ObjectKind::kSprite, parent);
    particle.SetRes(options.res).SetZ(depth).SetInput(false).SetVisible(false);
    FlyVortexParticle(particle, ring.pos, middle, options);
    ld.FxBlickAnmObj(name);
    DeleteLater(ld, particle, options.animEnd);
  }
  // `on_end` follows the flight time, while the particles are removed by `animEnd`, so the two can
  // come at different moments.
  ld.StartTimer(options.animTime, std::move(on_end));
}

void AnimSparkleFlights::FlyStarMode(const std::string& object, const Spot& target, Callback on_end) {
  FlyStarMode(object, target, {.isClearTarget = true, .func_end = std::move(on_end)});
}

void AnimSparkleFlights::FlyStarMode(const std::string& object, const Spot& target,
                                     const FlyStarOptions& options) {
  const std::string root = options.root.empty() ? InterfaceWidget_Top_Name : options.root;
  const auto* target_object = std::get_if<std::string>(&target);
  // Both positions are read before the object changes parent below; setting `from` after the
  // attachment keeps it in place.
  const Vec2 from = scene[object].PosIn(options.root);
  const Vec2 to = target_object ? scene[*target_object].PosIn(options.root) : std::get<Vec2>(target);

  Callback on_arrival = options.func_end;
  // Clearing applies only to a target given by name; for a point, `func_end` runs straight on
  // arrival. With clearing it waits for the fade too: 0.3 s of birth, 0.35 s of flight and 0.4 s
  // of fading make 1.05 s.
  if (target_object && options.isClearTarget) {
    on_arrival = [goal = scene[*target_object], on_end = options.func_end] { ShrinkAway(goal, on_end); };
  }

  scene[object].AttachTo(root).SetZ(kStarDepth).SetPos(from).SetInput(false);
  scene[object].Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, kStarBirth, Ease::kLinear));

  const Obj star = scene.Create(object + "_star", ObjectKind::kSprite, root);
  star.SetRes(kStarPicture)
      .SetZ(kStarDepth)
      .SetPos(from)
      .SetInput(false)
      .SetAlpha(0)
      .AnimateTo(Prop::kAlpha, 1, kStarBirth);
  // The star swells to double size at 0.195 s and settles at 1 just as the object has shrunk to
  // nothing. Only then does it take off, so the flight never overlaps the change of picture.
  star.Animate(
      kScale,
      {{0, Ease::kLinear, 0, 0}, {kStarFlare, Ease::kLinear, 2, 2}, {kStarBirth, Ease::kLinear, 1, 1}},
      [this, star, to, on_arrival] {
        ld.FxBlickAnmObj(star.Name());
        FlyStar(star, to, on_arrival);
      });
}

void AnimSparkleFlights::FxFind(const std::string& object, const std::string& resource) {
  if (!ld.Pool.pools.contains(kFindPool)) ld.Pool.New(kFindPool);
  ObjectPool& pool = *ld.Pool.pools.at(kFindPool);
  // An emitter is defined once per object name, so a later call with another `resource` still
  // shows the first one.
  if (!pool.Defines(object)) {
    pool.obj_new(object, ObjectKind::kParticles, InterfaceWidget_Top_Name,
                 {{Prop::kRes, resource}, {Prop::kInput, false}, {Prop::kPosZ, kFindDepth}});
  }
  // The draw offset is counted from the field centre when a matching complex inventory object
  // exists, and from zero otherwise.
  const Vec2 origin = scene["inv_complex_" + NamePart(object, 2)].Exists() ? kFieldCentre : Vec2{};
  // A pooled emitter may have been used before, so it gets its place and mask first and is then
  // restarted.
  scene[pool.obj_get(object, kFindSeconds)]
      .SetPos(origin + scene[object].DrawOffset())
      .Set(Prop::kMask, object)
      .RestartParticles();
}

}  // namespace sb
