/*
 * Computes the sizes and positions of the port panels' parts from what they contain, and the scale
 * that fits a panel to the screen. Button widths and centred rows both depend on drawn sizes, so
 * they run their measuring through one helper that brings stored objects into the displayed tree
 * for that time. Tinting and screen scaling need no such step.
 */
#include <algorithm>

#include "game/hubs.h"
#include "game/port/panels/port_module.h"
#include "game/port/port_common.h"

namespace sb {
namespace {

constexpr float kLeastButtonWidth = 240;
constexpr float kContentPadding = 10;  // Beside each part of a button's content.
constexpr float kButtonMargin = 60;
constexpr float kButtonCorner = 64;
constexpr float kButtonHalfHeight = 35;
constexpr int kGridRowLength = 4;
constexpr int kButtonRows = 2;
constexpr Vec2 kReferenceField{1024, 768};
constexpr float kWidePhoneReferenceWidth = 1140;

float DrawnWidth(const Obj& object) { return object.DrawSize().x * object.Scale().x; }

}  // namespace

void PortCommon::Measuring(const std::vector<std::string>& objects,
                           const std::function<void()>& measure) const {
  std::vector<std::pair<std::string, std::string>> moved;
  // Only objects waiting in storage are moved, and each one's parent is noted before the move,
  // since attaching replaces it.
  for (const std::string& name : objects) {
    if (!port.topParentIsStorage(name)) continue;
    moved.emplace_back(name, scene[name].Parent());
    scene[name].AttachTo(kPortDialogRoot);
  }
  measure();
  // Puts every moved object back where it was, so measuring leaves the tree's structure unchanged.
  for (const auto& [name, parent] : moved) scene[name].AttachTo(parent);
}

void PortCommon::SetButtonWidth(const std::string& button, float least_width) const {
  const Obj grid = scene["grd_" + button];
  const float least = std::max(kLeastButtonWidth, least_width);
  // Two parts 100 and 40 wide give 60 + 110 + 50 = 220, which the minimum then raises to 240.
  float width = kButtonMargin;
  Measuring({grid.Name()}, [&] {
    for (const std::string& child : grid.Children()) width += DrawnWidth(scene[child]) + kContentPadding;
  });
  width = std::max(width, least);
  // At width 240 the columns stand at -120, -56, 56 and 120. The outer slices stay 64 wide and the
  // middle one takes up the rest; the 240 minimum keeps the inner columns from crossing.
  const float xs[] = {-width / 2, -width / 2 + kButtonCorner, width / 2 - kButtonCorner, width / 2};
  for (int row = 0; row < kButtonRows; ++row) {
    for (int column = 0; column < kGridRowLength; ++column) {
      const int point = row * kGridRowLength + column;
      // Only x changes; each point keeps its own y.
      grid.SetGridPoint(point, {xs[column], grid.GridPoint(point).y});
    }
  }
  const Obj press = scene["but_" + button];
  if (press.Exists()) press.SetInputRect(Rect{-width / 2, -kButtonHalfHeight, width, 2 * kButtonHalfHeight});
}

// The buttons are drawn green; the other looks tint that picture, and the light labels suit all four.
void PortCommon::SetButtonColor(const std::string& button, ButtonColor color) const {
  // White leaves the picture as drawn, which is the green look.
  Color tint{1, 1, 1};
  switch (color) {
    case ButtonColor::kRed:
      tint = {1, 0.45f, 0.4f};
      break;
    case ButtonColor::kGray:
      tint = {0.55f, 0.55f, 0.55f};
      break;
    case ButtonColor::kBlue:
      tint = {0.5f, 0.7f, 1};
      break;
    case ButtonColor::kGreen:
      break;
  }
  scene["grd_" + button].SetColor(tint);
}

void PortCommon::SetObjectsCentered(const std::vector<std::string>& objects, float gap) const {
  Measuring(objects, [&] {
    // Starting at minus one gap cancels the gap added after the last object. Widths 100 and 50
    // with gap 15 total 165, so the row runs from -82.5 to 82.5 with centres at -32.5 and 57.5.
    float total = -gap;
    for (const std::string& name : objects) total += DrawnWidth(scene[name]) + gap;
    float left = -total / 2;
    for (const std::string& name : objects) {
      const float width = DrawnWidth(scene[name]);
      scene[name].SetX(left + width / 2);
      left += width + gap;
    }
  });
}

Vec2 PortCommon::GetAppSize() const {
  const Vec2 size = engine.ScreenSize();
  return {std::max(size.x, size.y), std::min(size.x, size.y)};
}

Vec2 PortCommon::GetRescaleParam() const {
  const Vec2 reference{port.checkIphoneX() ? kWidePhoneReferenceWidth : kReferenceField.x, kReferenceField.y};
  const Vec2 size = GetAppSize();
  const float sx = reference.x / size.x;
  const float sy = reference.y / size.y;
  // A 2048 x 1152 screen gives 0.5 and 0.667 against 1024 x 768, hence a result of (0.75, 1).
  const float larger = std::max(sx, sy);
  return {sx / larger, sy / larger};
}

}  // namespace sb
