#include "levels/levelext/rm_caveext/mosaic_rules.h"

#include <map>
#include <queue>
#include <utility>
#include <vector>

namespace sb {
namespace {

struct Cell {
  int row = 0;
  int column = 0;
};

std::optional<Cell> Find(const MosaicRules::Board& board, int tile) {
  for (int row = 0; row < MosaicRules::kSize; ++row) {
    for (int column = 0; column < MosaicRules::kSize; ++column) {
      if (board[row][column] == tile) return Cell{row, column};
    }
  }
  return std::nullopt;
}

// A slide swaps a tile with the gap, so the parity of the whole arrangement, gap included, changes with
// each move, as does the parity of the gap's distance from its corner: their sum never changes.
int Parity(const MosaicRules::Board& board) {
  std::vector<int> order;
  for (const auto& row : board) order.insert(order.end(), row.begin(), row.end());
  int inversions = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i + 1; j < order.size(); ++j) inversions += order[i] > order[j] ? 1 : 0;
  }
  const Cell gap = Find(board, MosaicRules::kGap).value_or(Cell{});
  const int distance = (MosaicRules::kSize - 1 - gap.row) + (MosaicRules::kSize - 1 - gap.column);
  return (inversions + distance) % 2;
}

}  // namespace

bool MosaicRules::IsValid(const Board& board) {
  std::array<bool, kSize * kSize> seen{};
  for (const auto& row : board) {
    for (const int tile : row) {
      if (tile < 0 || tile >= kSize * kSize || std::exchange(seen[tile], true)) return false;
    }
  }
  return Parity(board) == Parity(kDefault);
}

std::optional<MosaicRules::Board> MosaicRules::Apply(const Board& board, const Move& tile) {
  if (tile == kGap) return std::nullopt;
  const std::optional<Cell> at = Find(board, tile);
  if (!at) return std::nullopt;
  // Above, left, right, below: the gap can be in one of them at most.
  constexpr std::array<Cell, 4> kNeighbours = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
  for (const Cell& offset : kNeighbours) {
    const int row = at->row + offset.row;
    const int column = at->column + offset.column;
    if (row < 0 || row >= kSize || column < 0 || column >= kSize || board[row][column] != kGap) continue;
    Board moved = board;
    std::swap(moved[row][column], moved[at->row][at->column]);
    return moved;
  }
  return std::nullopt;
}

// A search of the board's 181440 arrangements backwards from the solved one, so that the first step found
// from `board` lies on a shortest way.
std::optional<MosaicRules::Move> MosaicRules::NextSlide(const Board& board) {
  if (!IsValid(board) || IsSolved(board)) return std::nullopt;
  std::map<Board, Move> toward_solved;  // For each board reached, the tile that takes it one step closer.
  std::queue<Board> frontier;
  frontier.push(kSolved);
  toward_solved.emplace(kSolved, kGap);
  while (!frontier.empty()) {
    const Board at = frontier.front();
    frontier.pop();
    for (int tile = 1; tile < kSize * kSize; ++tile) {
      const std::optional<Board> before = Apply(at, tile);
      // Slides undo themselves: the same tile pressed again leads back to `at`.
      if (!before || !toward_solved.emplace(*before, tile).second) continue;
      if (*before == board) return tile;
      frontier.push(*before);
    }
  }
  return std::nullopt;
}

}  // namespace sb
