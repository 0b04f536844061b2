#pragma once

#include <array>
#include <optional>

#include "game/core/saved_fields.h"

namespace sb {

// The salt box's lock: eight points joined by fourteen lines, all to be traced once in a single stroke.
// Only points 8 and 4 have an odd number of lines, so the stroke starts at the one and must end at the other.
// Points and lines count from 1, as in the scene and in saved games.
struct SaltBoxBoard {
  static constexpr int kPoints = 8;
  static constexpr int kLines = 14;
  static constexpr int kStartPoint = 8;
  static constexpr int kEndPoint = 4;
  // The two ends of each line.
  static constexpr std::array<std::array<int, 2>, kLines> kEnds = {{{1, 2},
                                                                    {1, 3},
                                                                    {1, 8},
                                                                    {1, 7},
                                                                    {2, 3},
                                                                    {3, 8},
                                                                    {3, 4},
                                                                    {4, 5},
                                                                    {4, 8},
                                                                    {5, 6},
                                                                    {5, 7},
                                                                    {5, 8},
                                                                    {6, 7},
                                                                    {7, 8}}};

  static SaltBoxBoard Solved();

  // Carries the stroke on to `target`, and answers the line that this drew. Without an undrawn line from the
  // current point to there, nothing changes.
  std::optional<int> MoveTo(int target);

  bool IsDrawn(int line) const { return drawn.at(line - 1); }
  bool IsSolved() const;
  // Whether the drawn lines have their loose ends at the start and the current point, as a stroke's do.
  bool IsValid() const;
  bool operator==(const SaltBoxBoard&) const = default;

  std::array<bool, kLines> drawn{};
  int point = kStartPoint;
};

// The rules of the lock: a move is the point that the stroke is carried on to.
struct SaltBoxRules {
  using Board = SaltBoxBoard;
  using Move = int;

  static Board Default() { return {}; }
  static Board Solved() { return SaltBoxBoard::Solved(); }
  static bool IsValid(const Board& board) { return board.IsValid(); }
  static bool IsSolved(const Board& board) { return board.IsSolved(); }
  static std::optional<Board> Apply(const Board& board, Move point);
  // The line that the move from `from` to `to` drew.
  static std::optional<int> DrawnLine(const Board& from, const Board& to);
};

// A list of two: the lines, then the current point.
template <>
struct SavedForm<SaltBoxBoard> {
  static SavedValue Write(const SaltBoxBoard& board);
  static bool Read(const SavedValue& saved, SaltBoxBoard& board);
};

}  // namespace sb
