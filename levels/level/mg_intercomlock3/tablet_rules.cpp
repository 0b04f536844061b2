/*
 * Checks a tablet board and swaps two tablets on a copy, so the caller's board is never changed.
 */
#include "levels/level/mg_intercomlock3/tablet_rules.h"

#include <algorithm>
#include <utility>

namespace sb {
namespace {

bool IsTablet(int tablet) { return tablet >= 1 && tablet <= TabletRules::kTablets; }

}  // namespace

bool TabletRules::IsValid(const Board& board) {
  Board sorted = board;
  std::ranges::sort(sorted);
  return sorted == kSolved;
}

int TabletRules::SocketOf(const Board& board, int tablet) {
  return static_cast<int>(std::ranges::find(board, tablet) - board.begin()) + 1;
}

std::optional<TabletRules::Board> TabletRules::Apply(const Board& board, const Move& move) {
  if (!IsTablet(move.tablet) || !IsTablet(move.other)) return std::nullopt;
  Board next = board;
  // Both sockets are looked up in the unchanged board; a tablet dropped on itself swaps with
  // itself, which still counts as an accepted move.
  std::swap(next[SocketOf(board, move.tablet) - 1], next[SocketOf(board, move.other) - 1]);
  return next;
}

}  // namespace sb
