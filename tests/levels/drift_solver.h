#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "levels/level/mg_snowplowmg2/drift_rules.h"

namespace sb {

// Finds the moves that empty the yard being played, by trying every legal move in turn.
inline std::optional<std::vector<DriftRules::Move>> SolveYard(const DriftBoard& board) {
  std::set<std::vector<bool>> dead_ends;
  std::vector<DriftRules::Move> moves;
  const auto occupancy = [](const DriftBoard& b) {
    std::vector<bool> taken;
    for (const auto& slot : b.Current()) taken.push_back(slot.has_value());
    return taken;
  };
  const std::function<bool(const DriftBoard&)> search = [&](const DriftBoard& b) {
    if (DriftRules::DriftCount(b.Current()) == 0) return true;
    if (dead_ends.contains(occupancy(b))) return false;
    for (const auto& from : b.Current()) {
      for (const auto& to : b.Current()) {
        if (!from || !to) continue;
        const DriftRules::Move move = {from->cords, to->cords};
        const auto next = DriftRules::Apply(b, move);
        if (!next) continue;
        moves.push_back(move);
        // A cleared yard moves the game on to the next one.
        if (next->header.current_lvl != b.header.current_lvl || search(*next)) return true;
        moves.pop_back();
      }
    }
    dead_ends.insert(occupancy(b));
    return false;
  };
  if (!search(board)) return std::nullopt;
  return moves;
}

}  // namespace sb
