/*
 * Puts the pointers of a hint on screen as scene objects. HintShowAnm picks a glow for an item in
 * the inventory bar and flying trails for other targets, and both hang from a holder node named
 * after the target. Timers and animations carry the pointer on by that name until HintShowAnimEnd
 * deletes the holder and frees the target for another hint. DeleteHintFx ends the pointers named
 * in live_pointers_ early.
 */
#include "game/hints/hint_pointer.h"

#include <cmath>

#include "game/hubs.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

// The look and timing of the pointers.
constexpr struct {
  const char* res = "assets/interface/resources/fx/hint/fx_hint01";
  const char* res_center = "assets/interface/resources/fx/hint/fx_hint_ring";
  const char* res_inv = "assets/interface/resources/fx/hint/fx_hint_inventory";
  float big_R = 500;  // The trails start on this circle...
  float big_R_zz = 500;
  float small_R = 40;  // ...and end on this one.
  int partsys_count = 6;
  float time_fly = 1;
  float time_fly_zz = 0.8f;  // In a nested zone.
  float time_circle = 3;
  float circle_cnt = 0.5f;  // Turns during the flight.
  float tme_show = 0.4f;
  float tme_hide = 0.4f;
} for_hint;

constexpr char kHolderPrefix[] = "obj_hint_";
constexpr float kHolderDepth = 1000;
constexpr float kHolderDepthOnFrame = 20;
constexpr float kEffectScale = 1.6f;
constexpr float kTrailDrainTime = 1.5f;
constexpr float kGlowHoldTime = 2.5f;
constexpr float kGlowTime = 2.8f;

std::string Holder(const std::string& target) { return kHolderPrefix + target; }
std::string Glow(const std::string& target) { return "pfx_hint_" + target; }
std::string GlowTimer(const std::string& target) { return "tmr_inv_" + target; }
std::string Trail(const std::string& target, int number) {
  return Glow(target) + "_" + std::to_string(number);
}

// Point `index` of as many round a circle as there are trails.
Vec2 OnCircle(int index, float radius) {
  // With six trails the points lie a sixth of a turn apart, and index 6 falls on the same angle as
  // index 0.
  const float angle = kFullTurn * static_cast<float>(index) / for_hint.partsys_count;
  return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

Vec2 PointedPosition(const Scene& scene, const Obj& target, const std::string& place) {
  // A click zone that rides on an animated part is aimed at without the part's turn and scale.
  const Obj parent = scene[target.Parent()];
  const bool on_animated_part = target.Name().starts_with("gfx_") &&
                                !parent.Get(Prop::kAnimTag).value_or("").Text().empty() &&
                                !scene[parent.Parent()].Clips().empty();
  if (on_animated_part) return parent.PosIn(place) + target.Pos();
  // The middle of what is drawn or pressed, which a zone's rectangle or a picture's own offset can put away
  // from its origin.
  const Rect bounds = target.BoundsIn(place);
  return bounds.w > 0 && bounds.h > 0 ? bounds.Centre() : target.PosIn(place);
}

}  // namespace

void HintPointer::HintShowAnm(const std::string& target, bool in_compound) {
  if (show_hint.targets.contains(target) || !scene[target].Exists()) return;
  if (!hint_sound_playing_) {  // The two pointers of a "use" hint share one sound.
    hint_sound_playing_ = true;
    ld.SoundSfx("reserved/aud_hint");
    // Deferred, so that further pointers asked for before this runs stay silent.
    scene.Defer([this] { hint_sound_playing_ = false; });
  }
  show_hint.targets.insert(target);
  if (target.starts_with("inv_") || target == kHelperDragObject) {
    ShowInventoryPointer(target);
    return;
  }

  // The pointer hangs in the place that the player is looking at: the close-up, a zone that takes
  // input while the room does not, or else the room.
  std::string place = room.GetCurrent();
  if (in_compound) {
    place = kCloseUpLook;
  } else if (const std::string zone = common.GetCurrentSubRoom();
             !scene[place].Input() && scene[zone].Input()) {
    // A framed zone is cropped, so its pointers hang in the frame, where the trails can fly in from outside.
    place = subroom.IsSubRoomOwned(zone) ? zone : kZoneFrameLook;
  }
  ShowScenePointer(target, place);
}

void HintPointer::ShowInventoryPointer(const std::string& target) {
  interface.InventoryOpen();
  if (scene[Glow(target)].Exists()) DeleteHintFx();
  RememberPointer(target);
  interface.InventoryShowObject(target);

  const Obj holder = scene.Create(Holder(target), ObjectKind::kNode, target);
  holder.SetZ(kHolderDepth).SetInput(false);
  holder.Animate(Prop::kAlpha,
                 {{0, Ease::kLinear, 1}, {kGlowHoldTime, Ease::kLinear, 1}, {kGlowTime, Ease::kLinear, 0}});
  scene.Create(Glow(target), ObjectKind::kParticles, holder.Name())
      .SetRes(for_hint.res_inv)
      .SetScale(kEffectScale);
  // The timer hangs from the interface and not from the holder, so HintHideInventoryEnd has to
  // cancel it by name. Left running after an early removal, it would take down a newer glow on the
  // same item.
  scene.Create(GlowTimer(target), ObjectKind::kTimer, InterfaceWidget_Top_Name)
      .StartTimer(kGlowTime, [this, target] { HintHideInventoryEnd(target); });
}

// In a plain room the trails fly for 1 s, the pointer starts to fade at 1 + 3 * 0.5 = 2.5 s and is
// gone at 2.9 s. In a nested zone the flight of 0.8 s brings that forward to 2.3 s and 2.7 s.
void HintPointer::ShowScenePointer(const std::string& target, const std::string& place) {
  engine.log.Trace("target_name = " + target + "   room = " + place);
  const bool in_nested_zone = ZoneRelations::IsZz(place) && target != subroom.GetSubRoomExitButton(place);
  const float radius = in_nested_zone ? for_hint.big_R_zz : for_hint.big_R;
  const float flight = in_nested_zone ? for_hint.time_fly_zz : for_hint.time_fly;
  const bool on_frame = target == kZoneCloseButton;
  const std::string parent = on_frame ? kZoneFrameLook : place;

  if (scene[Trail(target, 1)].Exists()) DeleteHintFx();
  RememberPointer(target);
  const Obj holder = scene.Create(Holder(target), ObjectKind::kNode, parent);
  holder.SetPos(PointedPosition(scene, scene[target], parent))
      .SetZ(on_frame ? kHolderDepthOnFrame : kHolderDepth)
      .SetInput(false);

  for (int number = 1; number <= for_hint.partsys_count; ++number) {
    const Obj trail = scene.Create(Trail(target, number), ObjectKind::kParticles, holder.Name());
    // Each trail heads for the next point round: number 1 leaves from angle 0 at radius 500 and
    // arrives a sixth of a turn on at radius 40.
    const Keys path =
        Tween(OnCircle(number - 1, radius), OnCircle(number, for_hint.small_R), flight, Ease::kOut);
    // A trail that has arrived stops but stays for another 1.5 s, so that particles already out
    // can fade. That ends just as the holder begins its own fade.
    trail.SetRes(for_hint.res).Animate(kPos, path, [this, trail] {
      trail.SetPlaying(false);
      scene.Create("tmr_" + trail.Name(), ObjectKind::kTimer, trail.Name())
          .StartTimer(kTrailDrainTime, [trail] { trail.Delete(); });
    });
  }

  const float fade_start = flight + for_hint.time_circle * for_hint.circle_cnt;
  holder.Animate(Prop::kAlpha,
                 {{0, Ease::kLinear, 0},
                  {for_hint.tme_show, Ease::kLinear, 1},
                  {fade_start, Ease::kLinear, 1},
                  {fade_start + for_hint.tme_hide, Ease::kLinear, 0}},
                 [this, target] { HintShowAnimEnd(target); });
  // The trails' own paths are straight; turning their holder by half a turn during the flight
  // bends them into spirals.
  holder.AnimateTo(Prop::kAng, -kFullTurn * for_hint.circle_cnt, flight);
  scene.Create("tmr_" + target, ObjectKind::kTimer, holder.Name())
      .StartTimer(for_hint.time_fly, [this, target] { CreateCenterPartSys(target, Holder(target)); });
}

void HintPointer::CreateCenterPartSys(const std::string& target, const std::string& holder) {
  const std::string ring = Glow(target) + "_center";
  if (scene[ring].Exists()) DeleteHintFx();
  // Tested after DeleteHintFx, which may just have deleted this very holder.
  if (!scene[holder].Exists()) return;
  scene.Create(ring, ObjectKind::kParticles, holder).SetRes(for_hint.res_center).SetScale(kEffectScale);
}

void HintPointer::HintShowAnimEnd(const std::string& target) {
  scene[Holder(target)].Delete();
  show_hint.targets.erase(target);
}

void HintPointer::HintHideInventoryEnd(const std::string& target) {
  ld.CancelTimer(GlowTimer(target));
  HintShowAnimEnd(target);
}

void HintPointer::RememberPointer(const std::string& target) {
  // The first pointer fills both slots and a second takes the back one: A gives {A, A}, then B
  // gives {A, B}, so both halves of a "use" hint can be removed.
  if (live_pointers_.front().empty()) live_pointers_.front() = target;
  live_pointers_.back() = target;
}

void HintPointer::DeleteHintFx() {
  // The slots are emptied as the loop starts, so the next pointer counts as the first again. After
  // a single pointer both slots name it, and the end stage runs twice for it.
  for (const std::string& target : std::exchange(live_pointers_, {})) {
    if (!target.empty()) HintHideInventoryEnd(target);
  }
  show_hint = {};
}

void HintPointer::DeleteZzHintFx(const std::string& zone) {
  for (const std::string& child : scene[zone].Children()) {
    if (child.starts_with(kHolderPrefix)) scene[child].Delete();
  }
}

}  // namespace sb
