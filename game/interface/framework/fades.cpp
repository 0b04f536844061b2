/*
 * Turns each kind of fade into one alpha animation; they differ in where they start and how long
 * they take.
 */
#include "game/interface/framework/fades.h"

#include <cmath>
#include <utility>

namespace sb {

void FadeIn(const Obj& object, float seconds, Ease ease, Callback on_end) {
  object.Animate(Prop::kAlpha, Tween(0, 1, seconds, ease), std::move(on_end));
}

void FadeOut(const Obj& object, float seconds, Ease ease, Callback on_end) {
  object.Animate(Prop::kAlpha, Tween(1, 0, seconds, ease), std::move(on_end));
}

void FadeOn(const Obj& object, float target, float full_time, Ease ease, Callback on_end) {
  // From alpha 0.25 to 1 with a full time of 0.4 s, this takes 0.75 * 0.4 = 0.3 s.
  object.AnimateTo(Prop::kAlpha, target, std::abs(target - object.Alpha()) * full_time, ease,
                   std::move(on_end));
}

void FadeVisibility(const Obj& object, bool visible, float seconds, Ease ease) {
  const float target = visible ? 1 : 0;
  if (seconds <= 0) {
    // The running fade is stopped first, or it would go on changing the alpha set here.
    object.StopAnimation(Prop::kAlpha).SetVisible(visible).SetAlpha(target);
    return;
  }
  // Made visible before the fade, since a hidden object would fade in unseen.
  object.SetVisible(true).AnimateTo(Prop::kAlpha, target, seconds, ease,
                                    [object, visible] { object.SetVisible(visible); });
}

void FadeHighlight(const Obj& highlight, bool on, float full_time, Ease ease) {
  FadeOn(highlight, on ? 1 : 0, full_time, ease);
}

}  // namespace sb
