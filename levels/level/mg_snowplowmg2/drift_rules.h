#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/script/puzzle_rules.h"

namespace sb {

// A cell of the yard: column 1 to 6 from the left, row 1 to 5 from the top.
struct DriftCell {
  int x = 0;
  int y = 0;
  bool operator==(const DriftCell&) const = default;
};

struct Drift {
  int idx = 0;   // Its number within its level.
  int form = 0;  // 1 to 4.
  DriftCell cords;
  bool operator==(const Drift&) const = default;
};

// A level's drifts in fixed slots: a cleared drift leaves its slot empty.
using DriftSlots = std::vector<std::optional<Drift>>;

struct DriftHeader {
  int current_lvl = 1;
  int lvl_count = 3;
  bool operator==(const DriftHeader&) const = default;
};

struct DriftBoard {
  static constexpr int kLevels = 3;
  DriftHeader header;
  std::array<DriftSlots, kLevels> levels;
  bool operator==(const DriftBoard&) const = default;

  DriftSlots& Current() { return levels[header.current_lvl - 1]; }
  const DriftSlots& Current() const { return levels[header.current_lvl - 1]; }
};

// Three yards of snowdrifts, one after another. A move joins two drifts of one form that lie in a row, a
// column or a diagonal with no drift of another form between them, and clears them and every drift of
// their form between. An empty yard brings the next one; the third one empty is the win.
struct DriftRules {
  static constexpr int kColumns = 6;
  static constexpr int kRows = 5;
  using Board = DriftBoard;
  using Cell = DriftCell;
  using Line = std::vector<Cell>;  // From the chosen drift outwards.

  struct Move {
    Cell from;  // The drift selected first.
    Cell to;    // The drift clicked after it.
  };

  static Board Default();
  static Board Solved();
  static inline const Board kDefault = Default();
  static inline const Board kSolved = Solved();

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board);
  static std::optional<Board> Apply(const Board& board, const Move& move);

  // The default drifts of every level, at the level reached.
  static Board Restarted(const Board& board);
  static int DriftCount(const DriftSlots& slots);
  static int DefaultCount(int level);
  static std::optional<Drift> At(const Board& board, Cell cell);
  // The longest line in each direction from the drift, each ending on a drift of its form.
  static std::vector<Line> LinesOf(const Board& board, Cell cell);
  // Whether some pair of drifts in the yard being played can still be joined.
  static bool HasMove(const Board& board);
  // The drifts that a move clears, in the order of the plough's run; none for a move that isn't legal.
  static std::optional<Line> Path(const Board& board, const Move& move);
};

void SavedFields(auto& field, DriftCell& cell) {
  field("x", cell.x);
  field("y", cell.y);
}

void SavedFields(auto& field, Drift& drift) {
  field("idx", drift.idx);
  field("form", drift.form);
  field("cords", drift.cords);
}

void SavedFields(auto& field, DriftHeader& header) {
  field("current_lvl", header.current_lvl);
  field("lvl_count", header.lvl_count);
}

// Saved as a list: the header, then the three levels' slots.
template <>
struct SavedForm<DriftBoard> {
  static SavedValue Write(const DriftBoard& board);
  static bool Read(const SavedValue& saved, DriftBoard& board);
};

static_assert(PuzzleRules<DriftRules>);

}  // namespace sb
