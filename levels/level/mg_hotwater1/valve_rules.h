#pragma once

#include <array>
#include <optional>
#include <variant>

namespace sb {

// Eight valves that swap slots, and four pipe bends that turn in quarters. Valves and slots count from 1.
struct ValveRules {
  static constexpr int kValves = 8;
  static constexpr int kTurns = 4;
  static constexpr int kJoined = 1;                         // The turn at which a bend joins its pipe up.
  static constexpr std::array kValveOfPipe = {2, 5, 6, 8};  // Whose water each bend carries.
  static constexpr int kPipes = kValveOfPipe.size();

  struct Board {
    std::array<int, kValves> valves;  // By slot.
    std::array<int, kPipes> tubes_rot;

    bool operator==(const Board&) const = default;
    int SlotOf(int valve) const;
    // Whether the valve is in its own slot with its pipe joined up.
    bool Flows(int valve) const;
    void Swap(int valve, int other);
    void Turn(int pipe_index);
  };

  // A valve dropped on another changes places with it; a valve dropped on itself, or anywhere else, is
  // refused and goes back.
  struct Swap {
    int valve = 0;
    int other = 0;
  };
  struct Turn {
    int pipe_index = 0;
  };
  using Move = std::variant<Swap, Turn>;

  static constexpr Board kDefault = {{8, 2, 4, 1, 7, 3, 5, 6}, {0, 0, 0, 0}};
  static constexpr Board kSolved = {{1, 2, 3, 4, 5, 6, 7, 8}, {kJoined, kJoined, kJoined, kJoined}};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

void SavedFields(auto& field, ValveRules::Board& board) {
  field("valves", board.valves);
  field("tubes_rot", board.tubes_rot);
}

}  // namespace sb
