#pragma once

#include <concepts>
#include <optional>

namespace sb {

// What every puzzle's rules are: a pure model that knows no scene, no clock and no player. The board is the
// whole game state and the only thing saved; what the player holds or hovers lives in the view, never here.
// A move gives a new board or is refused, so a view can animate from the old board to the new one, and a
// reset or a skip is nothing but laying out `kDefault` or `kSolved` through the same view.
//
//   struct BellRules {
//     using Board = std::array<int, 4>;              // Comparable, with a saved form (saved_fields.h).
//     using Move = int;                              // Whatever a player's one action is.
//     static constexpr Board kDefault = {...};       // The board of a new game, never solved.
//     static constexpr Board kSolved = {...};        // The board that a skip lays out.
//     static bool IsValid(const Board&);             // Whether a loaded board can be played on.
//     static bool IsSolved(const Board&);
//     static std::optional<Board> Apply(const Board&, const Move&);  // Nothing for a move that isn't legal.
//   };
//
// `Apply` never gives an invalid board: whatever a move leads to can be saved and played on after a load.
// A rules class whose default or solved board can only be built at run time gives `Default()` and
// `Solved()` functions in place of the two constants; `DefaultBoard` and `SolvedBoard` read either.
template <class Rules>
concept PuzzleRules = requires(const typename Rules::Board& board, const typename Rules::Move& move) {
  requires std::equality_comparable<typename Rules::Board>;
  { Rules::IsValid(board) } -> std::same_as<bool>;
  { Rules::IsSolved(board) } -> std::same_as<bool>;
  { Rules::Apply(board, move) } -> std::same_as<std::optional<typename Rules::Board>>;
};

template <class Rules>
typename Rules::Board DefaultBoard() {
  if constexpr (requires { Rules::Default(); }) {
    return Rules::Default();
  } else {
    return Rules::kDefault;
  }
}

template <class Rules>
typename Rules::Board SolvedBoard() {
  if constexpr (requires { Rules::Solved(); }) {
    return Rules::Solved();
  } else {
    return Rules::kSolved;
  }
}

}  // namespace sb
