/*
 * Tests boards and applies moves to a copy: Apply refuses a bad move before Swap or Turn can index
 * with it, and returns the changed board.
 */
#include "levels/level/mg_hotwater1/valve_rules.h"

#include <algorithm>
#include <utility>

namespace sb {

int ValveRules::Board::SlotOf(int valve) const {
  // A valve missing from the board would give slot 9, so Swap needs both of its valves present.
  return static_cast<int>(std::ranges::find(valves, valve) - valves.begin()) + 1;
}

bool ValveRules::Board::Flows(int valve) const {
  for (int pipe = 0; pipe < kPipes; ++pipe) {
    if (kValveOfPipe[pipe] == valve && tubes_rot[pipe] != kJoined) return false;
  }
  // Valves 1, 3, 4 and 7 have no bend and need only their own slot.
  return SlotOf(valve) == valve;
}

void ValveRules::Board::Swap(int valve, int other) {
  std::swap(valves[SlotOf(valve) - 1], valves[SlotOf(other) - 1]);
}

// The fourth turn wraps round, so 3 goes back to 0.
void ValveRules::Board::Turn(int pipe_index) { tubes_rot[pipe_index] = (tubes_rot[pipe_index] + 1) % kTurns; }

bool ValveRules::IsValid(const Board& board) {
  return std::ranges::is_permutation(board.valves, kSolved.valves) &&
         std::ranges::all_of(board.tubes_rot, [](int turn) { return turn >= 0 && turn < kTurns; });
}

std::optional<ValveRules::Board> ValveRules::Apply(const Board& board, const Move& move) {
  const auto is_valve = [](int valve) { return valve >= 1 && valve <= kValves; };
  Board next = board;
  if (const auto* swap = std::get_if<Swap>(&move)) {
    if (!is_valve(swap->valve) || !is_valve(swap->other) || swap->valve == swap->other) return std::nullopt;
    next.Swap(swap->valve, swap->other);
  } else {
    const int pipe = std::get<Turn>(move).pipe_index;
    if (pipe < 0 || pipe >= kPipes) return std::nullopt;
    next.Turn(pipe);
  }
  return next;
}

}  // namespace sb
