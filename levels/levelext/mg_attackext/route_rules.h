#pragma once

#include <array>
#include <optional>

namespace sb {

// The swim through the park's flooded ditch: nine zones on one winding route, from the first to the
// ninth, steered by four arrows. Each zone leads on to the next and back to the one before, each by its
// own arrow; the board is the zone the swimmer is in.
struct RouteRules {
  static constexpr int kZones = 9;
  enum Arrow { kUp = 1, kRight, kDown, kLeft };
  static constexpr int kArrows = 4;

  using Board = int;
  using Move = int;  // The arrow pressed, `Arrow`.

  static constexpr Board kDefault = 1;
  static constexpr Board kSolved = kZones;

  static bool IsValid(const Board& zone) { return zone >= 1 && zone <= kZones; }
  static bool IsSolved(const Board& zone) { return zone == kSolved; }
  static std::optional<Board> Apply(const Board& zone, const Move& arrow);

  // Where the arrow leads from the zone; nothing where it has no way.
  static std::optional<int> Next(int zone, int arrow);
};

}  // namespace sb
