#pragma once

#include <cmath>
#include <numbers>

namespace sb {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0;
  float y = 0;

  friend bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace sb
