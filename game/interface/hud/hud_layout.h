#pragma once

#include <string>

#include "engine/scene/obj.h"

namespace sb {

// The HUD's captions are set this large and scaled down in their scenes.
inline constexpr float kHudCaptionSize = 40;
inline constexpr float kSmallCaptionSize = 20;

inline constexpr float kWidestMargin = (kWideFieldWidth - kFieldSize.x) / 2;

struct HudSpot {
  float x = 0;
  float scale = 1;
};

// Where a button stands on a 4:3 screen and on a 16:9 one.
struct HudPlacement {
  HudSpot narrow;
  HudSpot wide;
};

// 0 on a 4:3 screen or with the wide-screen setting off, 1 on a 16:9 one.
float Wideness(float wide_margin);

// A screen between the two shapes gets a spot between the two, since the wide one would be off its edge.
void PlaceButton(const Obj& button, const HudPlacement& placement, float wide_margin);

}  // namespace sb
