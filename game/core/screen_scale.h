#pragma once

#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

// How the screen, as it was when the level started, compares with the field that the game is laid out for.
class ScreenScale : public Service {
 public:
  using Service::Service;

  void SetScreenSize(Vec2 size);
  Vec2 GetScreenSize() const { return screen_size_; }
  static Vec2 GetGameFieldSize() { return kFieldSize; }
  float GetInterfaceScale() const;

  // A position, stretched from the field to the screen.
  Vec2 CorrectCoords(Vec2 position) const;
  // The same, but what lies left of or above the centre moves the other way.
  Vec2 CorrectCoordsTutorial(Vec2 position) const;
  // A scale that undoes the stretch and applies the interface scale instead.
  Vec2 CorrectInterfaceScale(Vec2 scale) const;

 private:
  Vec2 ScreenStretch() const;

  Vec2 screen_size_ = GetGameFieldSize();
};

}  // namespace sb
