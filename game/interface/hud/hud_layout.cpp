#include "game/interface/hud/hud_layout.h"

#include <algorithm>
#include <cmath>

namespace sb {

float Wideness(float wide_margin) { return std::clamp(std::round(wide_margin) / kWidestMargin, 0.f, 1.f); }

void PlaceButton(const Obj& button, const HudPlacement& placement, float wide_margin) {
  const float wideness = Wideness(wide_margin);
  button.SetX(std::lerp(placement.narrow.x, placement.wide.x, wideness))
      .SetScale(std::lerp(placement.narrow.scale, placement.wide.scale, wideness));
}

void FadeFully(const Obj& object, bool in, float seconds, Ease ease, Callback on_end) {
  object.SetAlpha(in ? 0 : 1).AnimateTo(Prop::kAlpha, in ? 1 : 0, seconds, ease, std::move(on_end));
}

void FitText(const Obj& text, const TextFit& fit) {
  float size = fit.largest;
  while (text.SetFontSize(size).DrawSize().y > fit.height && size > fit.smallest) --size;
}

void SetRunning(const Obj& object, bool running) { object.SetActive(running).SetVisible(running); }

}  // namespace sb
