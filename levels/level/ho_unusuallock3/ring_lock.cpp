/*
 * Does the lock's arithmetic on angles that are passed in and keeps no state of its own, so the
 * caller has to store what Turn returns and ask CanPick again after a turn.
 */
#include "levels/level/ho_unusuallock3/ring_lock.h"

#include <algorithm>
#include <cmath>

namespace sb {
namespace {

// Sums of steps drift a little from the decimals of the table; this keeps its ends inside.
constexpr double kRounding = 1e-9;

}  // namespace

const std::array<RingLock::Connection, 12>& RingLock::Connections() {
  static const std::array<Connection, 12> kConnections = {{
      {"aaa"},
      {"bbb", 3, 2, -1.08},
      {"ccc", 3, 2, -1.02},
      {"ddd", 3, 2, -1.09},
      {"eee", 4, 3, 0.25},
      {"fff", 4, 3, 0.61},
      {"ggg", 3, 2, -1.06},
      {"hhh", 3, 2, -0.96},
      {"iii", 4, 3, 0.42},
      {"jjj", 2, 1, 0.78},
      {"kkk", 2, 1, 0.49},
      {"lll", 4, 3, 0.48},
  }};
  return kConnections;
}

std::optional<RingLock::Connection> RingLock::ConnectionOf(const std::string& task) {
  for (const Connection& connection : Connections()) {
    if (task == connection.task) return connection;
  }
  return std::nullopt;
}

// NaN fails both comparisons, so it is refused along with angles out of range.
bool RingLock::IsValid(const Angles& angles) {
  return std::ranges::all_of(angles, [](double angle) { return angle >= 0 && angle <= kFullTurn; });
}

// From 0, 314 ticks reach 6.28, still within a full turn; the next gives 6.30 and so 0. A ring
// number outside 1 to 4 makes at() throw.
RingLock::Angles RingLock::Turn(Angles angles, int ring) {
  double& angle = angles.at(static_cast<std::size_t>(ring - 1));
  angle += kTurnStep;
  if (angle > kFullTurn) angle = 0;
  return angles;
}

bool RingLock::CanPick(const Angles& angles, const std::string& task) {
  const std::optional<Connection> connection = ConnectionOf(task);
  if (!connection) return false;
  if (connection->first == 0) return true;
  // For ddd, ring 2 at 1.04 and ring 3 at 0 give -1.04, exactly 0.05 from -1.09, which still
  // counts; with ring 2 at 1.02 it is 0.07 off and does not.
  const double difference = angles.at(static_cast<std::size_t>(connection->first - 1)) -
                            angles.at(static_cast<std::size_t>(connection->second - 1));
  return std::abs(difference - connection->difference) <= kTolerance + kRounding;
}

}  // namespace sb
