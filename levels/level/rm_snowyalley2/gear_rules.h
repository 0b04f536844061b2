#pragma once

#include <array>
#include <optional>

namespace sb {

// What one slot of the frozen puddle's mechanism holds: a gear, numbered 1 to 4, turned by quarter turns.
struct GearSlot {
  int gear = 1;
  int turns = 0;  // 0 to 3.
  constexpr bool operator==(const GearSlot&) const = default;
};

void SavedFields(auto& field, GearSlot& slot) {
  field("idx", slot.gear);
  field("rot", slot.turns);
}

// The rules of the gear mechanism under the puddle's cap. Gear n belongs in slot n, upright. A move names two
// slots: two different ones swap their gears, each keeping its turn; the same slot twice turns its gear on by
// a quarter. A gear that is home and upright is finished and takes part in no move.
struct GearRules {
  static constexpr int kSlots = 4;
  static constexpr int kTurns = 4;
  using Board = std::array<GearSlot, kSlots>;
  struct Move {
    int from = 1;  // Slots, from 1.
    int to = 1;
  };
  static constexpr Board kDefault{{{2, 0}, {4, 1}, {1, 0}, {3, 1}}};
  static constexpr Board kSolved{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}};

  // Each gear once, each turn a quarter from 0 to 3.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static bool IsFinished(const Board& board, int slot);
  static std::optional<Board> Apply(const Board& board, const Move& move);
  // The slot that holds the gear, from 1.
  static int SlotOf(const Board& board, int gear);
};

}  // namespace sb
