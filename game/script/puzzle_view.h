#pragma once

#include <optional>
#include <utility>

#include "engine/base/callback.h"
#include "game/script/puzzle_rules.h"

namespace sb {

// How a puzzle's board looks. The controller changes the board only through its rules and then hands the
// view the old board and the new one; every show calls `done` once, when its animation ends, and that is
// where the move ends. A reset and a skip come through `ShowBoard` like any other change, so a view never
// has a second way of drawing a board. What the player holds or hovers is the view's own business.
template <PuzzleRules Rules>
class PuzzleView {
 public:
  using Board = typename Rules::Board;
  using Move = typename Rules::Move;

  virtual ~PuzzleView() = default;

  // Lays out a board at once, as a build or a load finds it.
  virtual void Show(const Board& board) = 0;
  // Animates a board that no single move led to: a reset's (which may find nothing to undo, `from` equal to
  // `to`) or a skip's. By default the new board is laid out at once.
  virtual void ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
    Show(to);
    Invoke(std::move(done));
  }
  // Animates a move that the rules took. By default as a reset or a skip does.
  virtual void ShowMove(const Board& from, const Move& /*move*/, const Board& to, Callback done) {
    ShowBoard(from, to, std::move(done));
  }
  // Answers a move that the rules refused; the board stays as it is. By default nothing shows.
  virtual void ShowRefusal(const Board& /*board*/, const Move& /*move*/, Callback done) {
    Invoke(std::move(done));
  }
};

// The move cycle between rules and view: the move is refused or taken, the board is the new one at once,
// and `end` runs when the view has shown it.
template <PuzzleRules Rules>
void ApplyAndShow(typename Rules::Board& board, PuzzleView<Rules>& view, const typename Rules::Move& move,
                  Callback end) {
  std::optional<typename Rules::Board> next = Rules::Apply(board, move);
  if (!next) return view.ShowRefusal(board, move, std::move(end));
  const typename Rules::Board from = std::exchange(board, *std::move(next));
  view.ShowMove(from, move, board, std::move(end));
}

// The same for a board that no move led to, as a reset's or a skip's.
template <PuzzleRules Rules>
void ReplaceAndShow(typename Rules::Board& board, PuzzleView<Rules>& view, typename Rules::Board to,
                    Callback end) {
  const typename Rules::Board from = std::exchange(board, std::move(to));
  view.ShowBoard(from, board, std::move(end));
}

}  // namespace sb
