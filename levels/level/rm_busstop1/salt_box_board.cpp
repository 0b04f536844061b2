/*
 * Keeps the state of the line puzzle: moves draw lines, the rules work on copies of the board, and
 * the saved form is checked for its shape when read back.
 */
#include "levels/level/rm_busstop1/salt_box_board.h"

#include <algorithm>
#include <bitset>

namespace sb {

SaltBoxBoard SaltBoxBoard::Solved() {
  SaltBoxBoard board{.point = kEndPoint};
  board.drawn.fill(true);
  return board;
}

std::optional<int> SaltBoxBoard::MoveTo(int target) {
  const std::array<int, 2> ends = {std::min(point, target), std::max(point, target)};
  for (int line = 1; line <= kLines; ++line) {
    if (kEnds[line - 1] != ends || IsDrawn(line)) continue;
    drawn[line - 1] = true;
    point = target;
    return line;
  }
  return std::nullopt;
}

bool SaltBoxBoard::IsSolved() const { return drawn == Solved().drawn; }

bool SaltBoxBoard::IsValid() const {
  if (point < 1 || point > kPoints) return false;
  std::bitset<kPoints + 1> loose_ends;
  loose_ends.flip(kStartPoint).flip(point);
  for (int line = 1; line <= kLines; ++line) {
    if (IsDrawn(line)) loose_ends.flip(kEnds[line - 1][0]).flip(kEnds[line - 1][1]);
  }
  return loose_ends.none();
}

std::optional<SaltBoxBoard> SaltBoxRules::Apply(const Board& board, Move point) {
  Board next = board;
  // The move is made on a copy, so a refused one leaves the caller's board as it was.
  if (!next.MoveTo(point)) return std::nullopt;
  return next;
}

std::optional<int> SaltBoxRules::DrawnLine(const Board& from, const Board& to) {
  for (int line = 1; line <= SaltBoxBoard::kLines; ++line) {
    if (to.IsDrawn(line) && !from.IsDrawn(line)) return line;
  }
  return std::nullopt;
}

SavedValue SavedForm<SaltBoxBoard>::Write(const SaltBoxBoard& board) {
  SavedValue list = SavedValue::List();
  list.Append(ToSaved(board.drawn));
  list.Append(ToSaved(board.point));
  return list;
}

bool SavedForm<SaltBoxBoard>::Read(const SavedValue& saved, SaltBoxBoard& board) {
  const auto& items = saved.Items();
  return items.size() == 2 && FromSaved(items[0], board.drawn) && FromSaved(items[1], board.point);
}

}  // namespace sb
