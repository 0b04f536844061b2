/*
 * Lets a lone mini-game's test forgive only the problems it expects, and finds where an object
 * answers the pointer.
 */
#include "tests/levels/standalone_game_fixture.h"

#include <algorithm>

namespace sb {

void StandaloneGame::TakeProblemsOfAbsent(const std::vector<std::string>& absent) {
  for (const std::string& problem : TakeProblems()) {
    const auto names = [&](const std::string& part) { return problem.find(part) != std::string::npos; };
    EXPECT_TRUE(std::ranges::any_of(absent, names)) << problem;
  }
}

// Scans rows from the top in steps of 6, so a smaller area can be missed; x equal to `split`
// counts as right.
std::optional<Vec2> StandaloneGame::PointOf(const std::string& object, float split, bool left) const {
  constexpr float kStep = 6;
  for (float y = 0; y < kFieldSize.y; y += kStep) {
    for (float x = 0; x < kFieldSize.x; x += kStep) {
      if ((x < split) != left) continue;
      if (engine().GetInput().HitTest({x, y}) == object) return Vec2{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace sb
