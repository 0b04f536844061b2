#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/toolkit/math_table.h"

namespace sb {

// For the operations that take properties, such as `ld.Anim.Set`.
Properties ToProperties(Color color);
Properties ToProperties(Vec2 position);

// `ld.Quick`: positions, input rectangles and colours from names and short forms. A missing object
// answers nothing.
class QuickTable : public Service {
 public:
  using Service::Service;

  static Rect GetInputRect(Vec2 size);  // Centred on the origin.
  // Its input rectangle, or without one its drawn size.
  std::optional<Rect> GetInputRect(const std::string& object) const;

  static Color GetColor(float grey);
  std::optional<Color> GetColor(const std::string& object) const;

  std::optional<Vec2> GetPos(const std::string& object) const;  // In its parent.
  // Relative to other objects; "" is the field.
  std::optional<Vec2> GetPos(const std::string& object, const std::string& space) const;
  std::optional<Placement> GetPos(const std::string& object, const std::string& space,
                                  const std::string& angle_space) const;
  // All three lists run row, column, layer, and indices count from 1. Answers y, x and depth.
  Properties GetPosByGrid(const std::vector<int>& indices, const std::vector<float>& cell = {1, 1, 1},
                          const std::vector<float>& origin = {0, 0, 0}) const;

  void CopyPosRect(const std::string& target, const std::string& source) const;
  // Lifts the click zone of a "get_" step into its zone's overlay, keeping its place on screen.
  void SetGfxToTop(const std::string& step) const;
};

}  // namespace sb
