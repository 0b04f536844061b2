#include "game/interface/framework/fades.h"

#include <cmath>

namespace sb {

void FadeVisibility(const Obj& object, bool visible, float seconds, Ease ease) {
  const float target = visible ? 1 : 0;
  if (seconds <= 0) {
    object.StopAnimation(Prop::kAlpha).SetVisible(visible).SetAlpha(target);
    return;
  }
  object.SetVisible(true).AnimateTo(Prop::kAlpha, target, seconds, ease,
                                    [object, visible] { object.SetVisible(visible); });
}

void FadeHighlight(const Obj& highlight, bool on, float full_time, Ease ease) {
  const float target = on ? 1 : 0;
  highlight.AnimateTo(Prop::kAlpha, target, std::abs(target - highlight.Alpha()) * full_time, ease);
}

}  // namespace sb
