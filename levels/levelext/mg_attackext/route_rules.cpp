#include "levels/levelext/mg_attackext/route_rules.h"

namespace sb {
namespace {

// By zone from 1 and arrow from 1: the zone that the arrow leads to, 0 for none.
constexpr std::array<std::array<int, RouteRules::kArrows>, RouteRules::kZones> kWays = {{
    {2, 0, 0, 0},
    {0, 0, 1, 3},
    {0, 2, 4, 0},
    {3, 5, 0, 0},
    {6, 0, 0, 4},
    {0, 0, 5, 7},
    {0, 6, 8, 0},
    {7, 0, 0, 9},
    {0, 0, 0, 0},
}};

}  // namespace

std::optional<int> RouteRules::Next(int zone, int arrow) {
  if (!IsValid(zone) || arrow < 1 || arrow > kArrows) return std::nullopt;
  const int next = kWays[zone - 1][arrow - 1];
  return next == 0 ? std::nullopt : std::optional(next);
}

std::optional<RouteRules::Board> RouteRules::Apply(const Board& zone, const Move& arrow) {
  return Next(zone, arrow);
}

}  // namespace sb
