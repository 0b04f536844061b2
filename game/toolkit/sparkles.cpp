/*
 * Creates short-lived particles for finds and clicks and leaves their removal to timers of `ld`.
 * Object names are built from the target's name, its position, or place and kind, so a later call
 * can meet what an earlier one left under the same name. Only the puffs keep a state of their own,
 * the counts in `puffs_`, which `MicroClick` raises and its timer lowers again. `SetGHOMask` makes
 * no particles but masks those of the gates.
 */
#include "game/toolkit/sparkles.h"

#include <fmt/format.h>
#include <utility>

#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kHideSound[] = "reserved/aud_hide";
constexpr float kHideSoundInterval = 0.05;

constexpr char kPickUpParticles[] = "assets/interface/resources/effects_ho";
constexpr float kPickUpParticleDepth = 50;
constexpr float kPickUpHold = 0.3;
constexpr float kPickUpEnd = 0.6;
constexpr float kSparkleLife = 5;
constexpr float kFreeSparkleDepth = 999;
constexpr float kFreeSparkleLife = 2;

constexpr char kPuffGuard[] = "tmr_common_impl_micro_click";
constexpr int kPuffNumbers = 1001;

constexpr float kGateMaskSize = 64;
constexpr float kGateMaskCover = 0.8;
constexpr float kGateHeadroom = 100;

Obj CreateParticles(Scene& scene, const std::string& name, const std::string& resource,
                    const std::string& parent) {
  return scene.Create(name, ObjectKind::kParticles, parent).SetRes(resource).SetInput(false);
}

Obj CreateGlitter(Scene& scene, const std::string& name, const std::string& resource,
                  const std::string& parent) {
  return CreateParticles(scene, name, resource, parent).Set(Prop::kBlendMode, kBlendAdditive);
}

void PlayHideSound(Ld& ld, const char* guard) {
  // Two limits: `guard` admits one call per frame for each effect, and the timer of the sound
  // itself spaces out what both effects ask for by 0.05 seconds.
  if (ld.OncePer(guard)) ld.SoundSfxGame(kHideSound, kHideSoundInterval);
}

// An unknown kind gives an empty name, which `SoundSfx` ignores, so its puff is silent.
std::string PuffSound(const std::string& kind) {
  if (kind == "dust_small_wall") return "reserved/aud_xx_stones";
  return kind == "click_fx" ? "aud_xx_dust" : "";
}

}  // namespace

void Sparkles::FxAnmObj(const std::string& object, bool keep, Keys alpha_keys) {
  const Obj found = scene[object];
  if (!found.Visible() || !found.Active()) return;
  PlayHideSound(ld, "tmr_common_impl_fx_anm_obj");
  MoveUnder(found, InterfaceWidget_Top_Name).SetZ(1).SetInput(false);

  const Obj particles =
      CreateGlitter(scene, "fx_item_name_collect_" + object, kPickUpParticles, InterfaceWidget_Top_Name);
  particles.SetPos(found.DrawOffset()).SetZ(kPickUpParticleDepth).Set(Prop::kMask, object);
  ld.StartTimer(kSparkleLife, [particles] { particles.Delete(); });

  // By default the object stays opaque up to 0.3, then fades to 0 at 0.6; the particles have their
  // own timer and last longer.
  if (alpha_keys.empty())
    alpha_keys = {{0, Ease::kLinear, 1}, {kPickUpHold, Ease::kLinear, 1}, {kPickUpEnd, Ease::kLinear, 0}};
  found.Animate(Prop::kAlpha, std::move(alpha_keys), [found, keep] {
    if (!keep) return found.Delete();
    SetEnabled(found, false);
  });
}

std::string Sparkles::FxBlickAnmObj(const std::string& object, const SparkleOptions& options) {
  if (options.sound) PlayHideSound(ld, "tmr_common_impl_fxblick_anm_obj");
  const Obj subject = scene[object];
  const Obj particles =
      CreateGlitter(scene, "fx_item_name_collectblick_" + object, options.resource, subject.Parent());
  particles.SetPos(subject.DrawOffset()).SetZ(subject.Z() + 1).Set(Prop::kMask, object);

  const std::string removal = "tmr_item_name_collectblick_" + object;
  // An earlier call may have left a removal running under this name. It is cancelled even with
  // `keep`, or it would still fire after the caller took over the particles.
  ld.CancelTimer(removal);
  if (options.keep) return particles.Name();
  ld.StartTimer(removal, kSparkleLife, [particles] { particles.Delete(); });
  return "";
}

void Sparkles::FxBlick(const Spot& target, const FreeSparkleOptions& options) {
  const std::string root = options.root.empty() ? InterfaceWidget_Top_Name : options.root;
  const auto* object = std::get_if<std::string>(&target);
  const Vec2 position = object ? scene[*object].PosIn(root) : std::get<Vec2>(target);
  // A bare point serves as its own name: (120.5, 40.25) gives "fx_blick_120.5_40.25", so sparkles
  // at different points have separate names and timers.
  const std::string suffix = object ? *object : fmt::format("{}_{}", position.x, position.y);

  const Obj particles = CreateGlitter(scene, "fx_blick_" + suffix, options.resource, root)
                            .SetPos(position)
                            .SetZ(kFreeSparkleDepth);
  ld.StartTimer("tmr_blick_" + suffix, kFreeSparkleLife, [particles] { particles.Delete(); });
}

void Sparkles::MicroClick(const std::string& kind, const MicroClickOptions& options) {
  const std::string place = common.IsInSubRoom() ? common.GetCurrentSubRoom() : common.GetCurrentRoom();
  const std::string stem = "fx_" + place + "_micro_click_" + kind + "_";
  PuffCount& count = puffs_[stem];
  const std::string name = stem + std::to_string(count.next_number);
  // By default 2 / 0.2 allows 10 live puffs per place and kind. This test comes before `OncePer`,
  // so a puff refused here does not start the delay, which all kinds and places share.
  if (scene[name].Exists() || count.live >= options.cap.value_or(options.life_time / options.delay)) return;
  if (!ld.OncePer(kPuffGuard, options.delay)) return;

  ++count.live;
  // Numbers run from 0 to 1000 and start over, hence the test above for a puff that still bears
  // the name.
  count.next_number = (count.next_number + 1) % kPuffNumbers;
  const Obj puff = CreateParticles(scene, name, "assets/levels/common/fx/fx_micro_click_" + kind, place);
  puff.SetPos(scene[place].FromField(scene.GetInput().Pointer())).SetZ(options.z);
  ld.StartTimer(options.life_time, [this, puff, stem] {
    puff.Delete();
    --puffs_[stem].live;
  });
  ld.SoundSfx(PuffSound(kind), {.fade = kPlayOver});
}

void Sparkles::SetGHOMask() {
  for (const std::string& place : game.room_names) {
    if (!place.starts_with("ho_")) continue;
    const HintEntry* win = common_impl.FindHint(WinStepOf(GetObjectName(place)));
    if (!win || !scene[win->zz_gate].Exists()) continue;
    const Obj gate = scene[win->zz_gate];
    const std::string mask = ReplacePrefix(gate.Name(), "gho_", "spr_") + "_ghomask";
    if (scene[mask].Exists()) return;

    Rect area = gate.InputRect().value_or(Rect{});
    area.y += kGateHeadroom;
    area.h -= kGateHeadroom;
    // For an input area of 200 by 300 the top 100 is cut off, and 200 * 0.8 / 64 gives a scale of
    // 2.5 each way: a sprite of 64 then covers 160 of 200.
    ld.CopyObj("spr_common_ghomask", mask, ObjectKind::kSprite, gate.Name())
        .SetPos(area.Centre())
        .SetScale(area.Size() * (kGateMaskCover / kGateMaskSize));
    gate.Set(Prop::kMask, mask);
    // A gate that is a plain node keeps its sparkles in a child.
    for (const std::string& child : gate.Children()) {
      if (scene[child].Kind() == ObjectKind::kParticles) scene[child].Set(Prop::kMask, mask);
    }
  }
}

}  // namespace sb
