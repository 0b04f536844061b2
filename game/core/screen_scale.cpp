/*
 * Converts positions and scales between the game's field and the screen by one factor per axis,
 * screen size over field size. Until `SetScreenSize` is called both factors are 1.
 */
#include "game/core/screen_scale.h"

#include <fmt/core.h>

#include <algorithm>

namespace sb {

void ScreenScale::SetScreenSize(Vec2 size) {
  screen_size_ = size;
  engine.log.Trace("[SetScreenSize] platform " + engine.config.PlatformKind());
  engine.log.Trace(fmt::format("[SetScreenSize] screen {} x {}", size.x, size.y));
  engine.log.Trace(
      fmt::format("[SetScreenSize] interface {} x {}", engine.ApplicationWidth(), GetGameFieldSize().y));
}

Vec2 ScreenScale::ScreenStretch() const {
  return {screen_size_.x / GetGameFieldSize().x, screen_size_.y / GetGameFieldSize().y};
}

// The smaller factor, so that what fits the field also fits the screen on both axes.
float ScreenScale::GetInterfaceScale() const { return std::min(ScreenStretch().x, ScreenStretch().y); }

Vec2 ScreenScale::CorrectCoords(Vec2 position) const {
  return {position.x * ScreenStretch().x, position.y * ScreenStretch().y};
}

Vec2 ScreenScale::CorrectCoordsTutorial(Vec2 position) const {
  const auto correct = [](float value, float centre, float stretch) {
    // With a stretch of 1.2, a value of 100 before the centre becomes 80, and one past it grows by
    // 1.2.
    return value * (value < centre ? 2 - stretch : stretch);
  };
  return {correct(position.x, kFieldCentre.x, ScreenStretch().x),
          correct(position.y, kFieldCentre.y, ScreenStretch().y)};
}

Vec2 ScreenScale::CorrectInterfaceScale(Vec2 scale) const {
  // With a stretch of 1.5 by 1.2, a scale of 1 by 1 becomes 0.8 by 1.
  return {scale.x / ScreenStretch().x * GetInterfaceScale(),
          scale.y / ScreenStretch().y * GetInterfaceScale()};
}

}  // namespace sb
