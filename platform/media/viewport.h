#pragma once

#include "engine/math/geometry.h"

namespace sb {

// Where the field lies on a screen: as large as fits, centred, with black bars around it.
struct Viewport {
  Viewport() = default;
  Viewport(Vec2 screen_pixels, float application_width)
      : screen(screen_pixels),
        scale(std::min(screen.x / application_width, screen.y / kFieldSize.y)),
        area(Rect::Around(screen / 2, Vec2(application_width, kFieldSize.y) * scale)),
        origin_(screen / 2 - kFieldCentre * scale) {}

  Vec2 ToScreen(Vec2 field_point) const { return origin_ + field_point * scale; }
  Vec2 ToField(Vec2 pixel) const { return (pixel - origin_) / scale; }
  Rect ToScreen(const Rect& field_rect) const {
    return Rect::Around(ToScreen(field_rect.Centre()), field_rect.Size() * scale).Normalized();
  }

  Vec2 screen;
  float scale = 1;  // Pixels to a field unit.
  Rect area;        // The pixels that show the field.

 private:
  Vec2 origin_;
};

}  // namespace sb
