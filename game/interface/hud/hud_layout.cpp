/*
 * Places HUD buttons by blending their 4:3 and 16:9 spots.
 */
#include "game/interface/hud/hud_layout.h"

#include <algorithm>
#include <cmath>

namespace sb {

float Wideness(float wide_margin) { return std::clamp(std::round(wide_margin) / kWidestMargin, 0.f, 1.f); }

// Halfway between the shapes, a button with x 952 and 1123 stands at 1037.5.
void PlaceButton(const Obj& button, const HudPlacement& placement, float wide_margin) {
  const float wideness = Wideness(wide_margin);
  button.SetX(std::lerp(placement.narrow.x, placement.wide.x, wideness))
      .SetScale(std::lerp(placement.narrow.scale, placement.wide.scale, wideness));
}

}  // namespace sb
