#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace sb {

// Breadth first over the boards that a puzzle's moves reach, for tests that show a start can be solved and
// by how few moves. Each board is known by its key, so that boards alike in play (a door turned a full
// round, say) count once; a board that is its own key needs none. `Apply` answers the next board, or nothing
// for a refused move, as every puzzle's rules do.
template <class Board, class Move, class Key = Board>
class BoardSearch {
 public:
  using Apply = std::function<std::optional<Board>(const Board&, const Move&)>;
  using KeyOf = std::function<Key(const Board&)>;
  using Test = std::function<bool(const Board&)>;

  BoardSearch(
      std::vector<Move> moves, Apply apply, KeyOf key_of = [](const Board& board) { return board; })
      : moves_(std::move(moves)), apply_(std::move(apply)), key_of_(std::move(key_of)) {}

  // The fewest moves from `start` to a board that passes `goal`, or nothing where none is reachable. Every
  // board met on the way goes once through `reached`, the start among them.
  std::optional<std::vector<Move>> ShortestWay(const Board& start, const Test& goal,
                                               const std::function<void(const Board&)>& reached = {}) {
    came_from_.clear();
    std::deque<Board> open = {start};
    came_from_.emplace(key_of_(start), std::nullopt);
    if (reached) reached(start);
    while (!open.empty()) {
      const Board board = open.front();
      open.pop_front();
      if (goal(board)) return WayTo(key_of_(board));
      for (const Move& move : moves_) {
        const std::optional<Board> next = apply_(board, move);
        if (!next || !came_from_.emplace(key_of_(*next), Step{key_of_(board), move}).second) continue;
        if (reached) reached(*next);
        open.push_back(*next);
      }
    }
    return std::nullopt;
  }

  // Every board that play can reach from `start`, the start first.
  std::vector<Board> Reachable(const Board& start) {
    std::vector<Board> boards;
    ShortestWay(
        start, [](const Board&) { return false; }, [&](const Board& board) { boards.push_back(board); });
    return boards;
  }

 private:
  struct Step {
    Key from;
    Move move;
  };

  std::vector<Move> WayTo(Key key) const {
    std::vector<Move> way;
    for (auto step = came_from_.at(key); step; step = came_from_.at(key)) {
      way.push_back(step->move);
      key = step->from;
    }
    std::ranges::reverse(way);
    return way;
  }

  std::vector<Move> moves_;
  Apply apply_;
  KeyOf key_of_;
  std::map<Key, std::optional<Step>> came_from_;
};

}  // namespace sb
