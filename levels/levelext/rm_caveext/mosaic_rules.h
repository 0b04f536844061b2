#pragma once

#include <array>
#include <optional>

namespace sb {

// The wall mosaic in the cave: eight stone tiles and one empty cell on a board of three by three. A move
// slides a tile that touches the empty cell along an edge into it. Tile numbers are those of the scene's
// pieces; 0 is the empty cell.
struct MosaicRules {
  static constexpr int kSize = 3;
  static constexpr int kGap = 0;
  using Board = std::array<std::array<int, kSize>, kSize>;  // Rows from the top, each from the left.
  using Move = int;                                         // The tile that the player presses.

  static constexpr Board kDefault = {{{7, 4, 6}, {8, 2, 3}, {5, 1, 0}}};
  // The picture whole, as the carving beside the door shows it.
  static constexpr Board kSolved = {{{8, 7, 6}, {5, 4, 3}, {2, 1, 0}}};

  // Every tile once, and the tiles in an order that slides can reach from the start: a board of the
  // other parity could never be solved.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& tile);
  // The first tile of a shortest way to the picture whole; nothing on a solved or invalid board.
  static std::optional<Move> NextSlide(const Board& board);
};

}  // namespace sb
