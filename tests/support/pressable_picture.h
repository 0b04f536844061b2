#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/obj.h"

namespace sb {

// A thing that a room shows of one of its zones, and the gate that should open the zone wherever the thing
// is pressed.
struct ShownPart {
  const char* step;  // Played up to, in its room.
  const char* room;
  const char* picture;
  const char* gate;
};

inline void PrintTo(const ShownPart& part, std::ostream* out) { *out << part.picture; }
inline std::string PartName(const testing::TestParamInfo<ShownPart>& info) { return info.param.picture; }

// The points of a picture, near its edges as well as at its middle, where a press does not reach `gate`: a
// player aims at any part of what the room shows of a close-up.
inline std::vector<std::string> PressesThatMiss(const Input& input, const Obj& picture,
                                                const std::string& gate) {
  std::vector<std::string> missed;
  const Rect bounds = picture.BoundsIn();
  for (const float across : {0.2f, 0.5f, 0.8f}) {
    for (const float down : {0.2f, 0.5f, 0.8f}) {
      const Vec2 point{bounds.x + bounds.w * across, bounds.y + bounds.h * down};
      const std::string hit = input.HitTest(point);
      if (hit != gate) missed.push_back(std::to_string(point.x) + "," + std::to_string(point.y) + " " + hit);
    }
  }
  return missed;
}

// The points of a picture's drawn shape, on a grid of `steps` by `steps` over it, where a press does not
// `reach` what it should, and what it reaches instead: a player may press any part of what is drawn.
inline std::vector<std::string> PressesOffTarget(const Input& input, const Obj& picture,
                                                 const std::function<bool(const std::string&)>& reaches,
                                                 int steps) {
  const Rect box = picture.BoundsIn();
  std::vector<std::string> missed;
  for (int row = 0; row < steps; ++row) {
    for (int column = 0; column < steps; ++column) {
      const Vec2 point{box.x + box.w * (column + 0.5f) / steps, box.y + box.h * (row + 0.5f) / steps};
      if (!picture.ContainsPoint(point)) continue;
      const std::string hit = input.HitTest(point);
      if (!reaches(hit))
        missed.push_back(std::to_string(point.x) + "," + std::to_string(point.y) + " " + hit);
    }
  }
  return missed;
}

// As above, on a fine grid, for a press that must reach `target` itself.
inline std::vector<std::string> PressesOffTarget(const Input& input, const Obj& picture,
                                                 const std::string& target) {
  constexpr int kSteps = 24;
  return PressesOffTarget(
      input, picture, [&target](const std::string& hit) { return hit == target; }, kSteps);
}

// A play test of shown parts on any fixture that can bring a part's room on screen.
template <typename Fixture>
class ShownPartTest : public Fixture, public testing::WithParamInterface<ShownPart> {
 protected:
  // Once the part's room is on screen.
  void ExpectPressable() {
    const ShownPart& part = this->GetParam();
    ASSERT_EQ(this->play().Room(), part.room);
    ASSERT_TRUE(this->obj(part.picture).IsShown());
    EXPECT_THAT(PressesThatMiss(this->engine().GetInput(), this->obj(part.picture), part.gate),
                testing::IsEmpty());
  }
};

}  // namespace sb
