#pragma once

#include <array>
#include <optional>
#include <string>

namespace sb {

// The lock of four concentric rings behind the garage chest, as numbers only. Eleven of its twelve finds are
// two pieces on two neighbouring rings, which can be picked only while the first ring stands at a given
// angle to the second; the twelfth is whole. Angles are in radians, each from 0 to a full turn.
struct RingLock {
  static constexpr int kRings = 4;
  using Angles = std::array<double, kRings>;

  // A find's two rings, numbered from 1 (the innermost), and the difference their angles must reach.
  struct Connection {
    const char* task;
    int first = 0;  // 0: the find is whole and can always be picked.
    int second = 0;
    double difference = 0;
  };

  static constexpr double kTurnStep = 0.02;   // A ring's turn per tick.
  static constexpr double kTolerance = 0.05;  // Either side of the difference, both ends included.
  static constexpr double kFullTurn = 6.283185307179586;

  static const std::array<Connection, 12>& Connections();
  static std::optional<Connection> ConnectionOf(const std::string& task);

  // A saved set of angles can be played on when each lies within a turn.
  static bool IsValid(const Angles& angles);
  // One tick of a ring: past a full turn it starts again at exactly 0.
  static Angles Turn(Angles angles, int ring);
  // Whether the task's pieces can be picked. The difference is taken as it stands, without whole turns
  // taken off, so rings that meet only across the return to 0 do not count.
  static bool CanPick(const Angles& angles, const std::string& task);
};

}  // namespace sb
