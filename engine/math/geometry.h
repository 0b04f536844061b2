#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sb {

inline constexpr float kPi = std::numbers::pi_v<float>;

// A point, a size or a pair of factors. The y axis points down.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes doubles so that coordinates can be written as plain literals and loop counters.
  constexpr Vec2(double x_value, double y_value)
      : x(static_cast<float>(x_value)), y(static_cast<float>(y_value)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::hypot(x, y); }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// The field that all layout is designed for. Wider screens show more of it on both sides.
inline constexpr Vec2 kFieldSize{1024, 768};
inline constexpr Vec2 kFieldCentre{512, 384};
inline constexpr float kWideFieldWidth = 1366;

// An axis-parallel rectangle given by one corner. A negative size reaches left or up from that corner.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr Rect Normalized() const {
    return {std::min(x, x + w), std::min(y, y + h), w < 0 ? -w : w, h < 0 ? -h : h};
  }
  constexpr bool Contains(Vec2 point) const {
    const Rect r = Normalized();
    return point.x >= r.x && point.x < r.x + r.w && point.y >= r.y && point.y < r.y + r.h;
  }
  // The part two normalized rectangles share; empty when they are apart.
  constexpr Rect Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    return {left, top, std::max(0.f, std::min(x + w, other.x + other.w) - left),
            std::max(0.f, std::min(y + h, other.y + other.h) - top)};
  }
  // The smallest rectangle around two normalized ones.
  constexpr Rect Union(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
  }
  constexpr bool Empty() const { return w == 0 || h == 0; }
  constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr Vec2 Size() const { return {w, h}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Red, green, blue and opacity from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;

  static const Color kWhite;
  static const Color kBlack;
};

inline constexpr Color Color::kWhite{1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0};

// An affine map of the plane, laid out like an SVG matrix: (x, y) goes to (a x + c y + e, b x + d y + f).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  // Scales, turns (counter-clockwise on screen for a positive angle), then moves.
  static Transform Of(Vec2 position, Vec2 scale, float angle) {
    if (angle == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  constexpr float Determinant() const { return a * d - b * c; }
  // A map that flattens the plane has no inverse; it answers one that sends everything to the origin.
  constexpr Transform Inverse() const {
    const float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
  }
  // The smallest axis-parallel rectangle around the image of `rect`.
  constexpr Rect Bounds(const Rect& rect) const {
    const Vec2 centre = Apply(rect.Centre());
    const auto magnitude = [](float value) { return value < 0 ? -value : value; };
    return Rect::Around(centre, {magnitude(a * rect.w) + magnitude(c * rect.h),
                                 magnitude(b * rect.w) + magnitude(d * rect.h)});
  }
};

}  // namespace sb
