/*
 * Answers a hint request by running one sparkle for each target, named after the target's object.
 * IntEffects takes the message and hands each target to HoHintShowAnim, which creates the
 * particles or finds those still running. A timer under the sparkle deletes it after three seconds
 * and reports the end.
 */
#include "game/interface/panels/int_effects.h"

#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"

namespace sb {
namespace {

constexpr float kSparkleTime = 3;
constexpr float kSparkleFadeTime = 0.4;

}  // namespace

void IntEffects::Init(float layer) {
  Mount(layer, {.shown = true, .follows_display = false});
  Listen<Command_Effect_ShowHoHint>(
      [this](const Command_Effect_ShowHoHint& request) { ShowHoHint(request); });
}

void IntEffects::ShowHoHint(const Command_Effect_ShowHoHint& request) {
  for (const HoHintTarget& target : request.hint)
    GetLook().HoHintShowAnim(target, "ho_hint_show_" + target.obj_name);
}

void IntEffectsImpl::HoHintShowAnim(const HoHintTarget& target, const std::string& event_id) {
  // Looked up by name before it need exist; the name then serves to create it.
  const Obj sparkle = scene["pfx_int_effects_ho_hint_" + target.obj_name];
  const Obj timer = scene["tmr_int_effects_ho_hint_" + target.obj_name];
  if (!sparkle.Exists()) {
    scene.Create(sparkle.Name(), ObjectKind::kParticles, kName)
        .SetRes("assets/interface/resources/effects_ho_hint")
        .SetPos(target.pos)
        .SetInput(false);
    scene.Create(timer.Name(), ObjectKind::kTimer, sparkle.Name());
    // Loose glints alone get lost in a crowded scene; the halo says where to look.
    scene.Create("pfx_int_effects_ho_halo_" + target.obj_name, ObjectKind::kParticles, sparkle.Name())
        .SetRes("assets/interface/resources/effects_ho_hint_halo")
        .RestartParticles();
    ld.SoundSfx("reserved/aud_hint");
  }
  if (target.itempanel) interface.ItemShowObject(target.obj_name);
  // Hung on the target itself, the sparkle moves with it, and the zero position replaces the
  // target.pos it was created with.
  if (target.itempanel || IsOnTaskPanel(target.obj_name)) sparkle.AttachTo(target.obj_name).SetPos({});

  // Full until 2.6 s, then gone at 3 s. The key at 0 brings back a sparkle that was already fading
  // when it was asked for again.
  sparkle.RestartParticles().Animate(Prop::kAlpha, {{0, Ease::kLinear, 1},
                                                    {kSparkleTime - kSparkleFadeTime, Ease::kLinear, 1},
                                                    {kSparkleTime, Ease::kLinear, 0}});
  timer.StartTimer(kSparkleTime, [sparkle, report = End(event_id)] {
    sparkle.Delete();
    report();
  });
}

}  // namespace sb
