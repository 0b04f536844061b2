/*
 * Judges a board of numbered, turned gears and works out the board a move leads to, without
 * changing the one it is given.
 */
#include "levels/level/rm_snowyalley2/gear_rules.h"

#include <algorithm>
#include <utility>

namespace sb {
namespace {

bool IsSlot(int slot) { return slot >= 1 && slot <= GearRules::kSlots; }

}  // namespace

bool GearRules::IsValid(const Board& board) {
  std::array<bool, kSlots> seen{};
  for (const GearSlot& slot : board) {
    // Gear numbers share the slots' range, and must pass this test before they index `seen`.
    if (!IsSlot(slot.gear) || slot.turns < 0 || slot.turns >= kTurns) return false;
    // The exchange answers whether this gear was met before.
    if (std::exchange(seen.at(slot.gear - 1), true)) return false;
  }
  return true;
}

bool GearRules::IsFinished(const Board& board, int slot) {
  return board.at(slot - 1) == kSolved.at(slot - 1);
}

std::optional<GearRules::Board> GearRules::Apply(const Board& board, const Move& move) {
  if (!IsSlot(move.from) || !IsSlot(move.to)) return std::nullopt;
  if (IsFinished(board, move.from) || IsFinished(board, move.to)) return std::nullopt;
  Board next = board;
  if (move.from == move.to) {
    GearSlot& turned = next.at(move.from - 1);
    // A third quarter wraps round to upright: 3 becomes 0.
    turned.turns = (turned.turns + 1) % kTurns;
  } else {
    std::swap(next.at(move.from - 1), next.at(move.to - 1));
  }
  return next;
}

// Answers 0 for a gear not on the board.
int GearRules::SlotOf(const Board& board, int gear) {
  const auto found = std::ranges::find(board, gear, &GearSlot::gear);
  return found == board.end() ? 0 : static_cast<int>(found - board.begin()) + 1;
}

}  // namespace sb
