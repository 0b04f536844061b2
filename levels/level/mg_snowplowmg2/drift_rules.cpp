/*
 * Holds the three yard layouts and decides which drifts can be joined, what a join clears and
 * which boards are acceptable. Walk is the heart of it: Path uses it to test one move, and LinesOf
 * to find the moves open to a drift. Apply trusts Path alone, so what is offered and what is
 * carried out follow the same test. Lookups go through Current(), which needs current_lvl to be
 * between 1 and 3. At the end, boards are written to and read from their saved form.
 */
#include "levels/level/mg_snowplowmg2/drift_rules.h"

#include <algorithm>
#include <cstdlib>

namespace sb {
namespace {

using Cell = DriftCell;

// Each level's drifts by slot: number, form, column, row. Built on first use, as the rules' own boards are
// built from it while the program starts.
const std::array<DriftSlots, DriftBoard::kLevels>& Layouts() {
  // clang-format off
  static const std::array<DriftSlots, DriftBoard::kLevels> layouts = {{
    {Drift{1, 1, {1, 1}}, Drift{2, 1, {3, 3}}, Drift{3, 1, {6, 3}}, Drift{4, 1, {5, 5}}, Drift{5, 2, {2, 1}},
     Drift{6, 2, {5, 1}}, Drift{7, 2, {2, 2}}, Drift{8, 2, {5, 3}}, Drift{9, 2, {2, 5}}},
    {Drift{1, 1, {1, 4}}, Drift{2, 1, {2, 2}}, Drift{3, 1, {4, 4}}, Drift{4, 1, {5, 5}}, Drift{5, 2, {2, 3}},
     Drift{6, 2, {3, 2}}, Drift{7, 2, {4, 1}}, Drift{8, 2, {6, 1}}, Drift{9, 2, {3, 4}}, Drift{13, 2, {3, 5}},
     Drift{10, 3, {1, 3}}, Drift{11, 3, {3, 3}}, Drift{12, 3, {6, 3}}},
    {Drift{1, 1, {2, 2}}, Drift{2, 1, {4, 2}}, Drift{3, 1, {6, 2}}, Drift{4, 1, {5, 5}}, Drift{5, 2, {3, 2}},
     Drift{6, 2, {3, 3}}, Drift{7, 2, {6, 3}}, Drift{8, 2, {5, 4}}, Drift{9, 2, {3, 5}}, Drift{10, 3, {1, 1}},
     Drift{11, 3, {6, 1}}, Drift{12, 3, {5, 2}}, Drift{14, 3, {3, 4}}, Drift{15, 3, {1, 5}}, Drift{16, 4, {4, 1}},
     Drift{17, 4, {1, 2}}, Drift{18, 4, {4, 3}}, Drift{19, 4, {1, 4}}, Drift{20, 4, {4, 5}}, Drift{21, 4, {6, 5}}},
  }};
  // clang-format on
  return layouts;
}

int Sign(int value) { return (value > 0) - (value < 0); }

// In the second yard {2,2} and {4,4} are aligned, being 2 apart both ways, but {1,4} and {2,2} are
// not, being 1 and 2 apart. A cell is not aligned with itself; otherwise a drift could be joined
// to itself and cleared alone.
bool IsAligned(Cell a, Cell b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return (dx == 0 || dy == 0 || dx == dy) && a != b;
}

// From `from` to `to`, both ends included, when nothing of another form stands between.
std::optional<DriftRules::Line> Walk(const DriftBoard& board, Cell from, Cell to, int form) {
  DriftRules::Line line = {from};
  // The cells must be aligned, or the steps would pass `to` by and the loop would not end. From
  // {2,2} to {4,4} the step is {1,1}, and in the untouched second yard the form 3 drift at {3,3}
  // stops the walk.
  const Cell step = {Sign(to.x - from.x), Sign(to.y - from.y)};
  for (Cell cell = {from.x + step.x, from.y + step.y}; cell != to;
       cell = {cell.x + step.x, cell.y + step.y}) {
    const auto drift = DriftRules::At(board, cell);
    // A bare cell neither blocks the way nor joins the line.
    if (!drift) continue;
    if (drift->form != form) return std::nullopt;
    line.push_back(cell);
  }
  line.push_back(to);
  return line;
}

bool SameDirection(const DriftRules::Line& a, const DriftRules::Line& b) {
  const auto direction = [](const DriftRules::Line& line) {
    // A line from Walk has at least its two ends, so line[1] exists. Sign makes a near and a far
    // neighbour give the same unit step.
    return Cell{Sign(line[1].x - line[0].x), Sign(line[1].y - line[0].y)};
  };
  return direction(a) == direction(b);
}

}  // namespace

DriftBoard DriftRules::Default() { return {{1, DriftBoard::kLevels}, Layouts()}; }
DriftBoard DriftRules::Solved() { return {{DriftBoard::kLevels, DriftBoard::kLevels}, {}}; }

bool DriftRules::IsValid(const Board& board) {
  if (board.header.lvl_count != DriftBoard::kLevels) return false;
  // Checked before Current() is used below, since that indexes the levels by this number.
  if (board.header.current_lvl < 1 || board.header.current_lvl > DriftBoard::kLevels) return false;
  // The solved board has no slots at all and would fail the size check. A game won by play keeps
  // its slots, all empty in the last yard, and passes through the loop instead.
  const bool solved = board == Solved();
  for (int level = 0; level < DriftBoard::kLevels && !solved; ++level) {
    const DriftSlots& slots = board.levels[level];
    if (slots.size() != Layouts()[level].size()) return false;
    // Play only ever empties slots, so whatever is left is the layout's own drift.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      if (slots[slot] && slots[slot] != Layouts()[level][slot]) return false;
    }
  }
  // A level that is left behind is empty, and the one being played is not, unless the game is won.
  return solved || DriftCount(board.Current()) > 0 || board.header.current_lvl == DriftBoard::kLevels;
}

bool DriftRules::IsSolved(const Board& board) {
  return board.header.current_lvl == board.header.lvl_count && DriftCount(board.Current()) == 0;
}

std::optional<DriftBoard> DriftRules::Apply(const Board& board, const Move& move) {
  const auto path = Path(board, move);
  if (!path) return std::nullopt;
  Board next = board;
  for (auto& slot : next.Current()) {
    // The slot is emptied, not erased, as IsValid expects as many slots as the layout has.
    if (slot && std::ranges::find(*path, slot->cords) != path->end()) slot.reset();
  }
  // Clearing the last yard leaves the number alone, and IsSolved recognises the win by that yard
  // being empty.
  if (DriftCount(next.Current()) == 0 && next.header.current_lvl < next.header.lvl_count)
    ++next.header.current_lvl;
  return next;
}

DriftBoard DriftRules::Restarted(const Board& board) {
  // Yards already passed come back full as well, which IsValid accepts because they match the
  // layout.
  Board restarted = Default();
  restarted.header.current_lvl = board.header.current_lvl;
  return restarted;
}

int DriftRules::DriftCount(const DriftSlots& slots) {
  return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot.has_value(); }));
}

// Levels count from 1; the results are 9, 13 and 20.
int DriftRules::DefaultCount(int level) { return static_cast<int>(Layouts()[level - 1].size()); }

std::optional<Drift> DriftRules::At(const Board& board, Cell cell) {
  for (const auto& slot : board.Current()) {
    if (slot && slot->cords == cell) return slot;
  }
  return std::nullopt;
}

std::vector<DriftRules::Line> DriftRules::LinesOf(const Board& board, Cell cell) {
  const auto drift = At(board, cell);
  if (!drift) return {};
  std::vector<Line> lines;
  for (const auto& other : board.Current()) {
    if (!other || other->form != drift->form || !IsAligned(cell, other->cords)) continue;
    if (auto line = Walk(board, cell, other->cords, drift->form)) lines.push_back(std::move(*line));
  }
  // A line that only goes part of the way along a longer one says nothing that the longer one doesn't.
  std::erase_if(lines, [&](const Line& line) {
    // With drifts of one form in columns 1, 3 and 5 of a row, column 1 first gets a line of two
    // and a line of three; only the line of three stays.
    return std::ranges::any_of(
        lines, [&](const Line& other) { return other.size() > line.size() && SameDirection(line, other); });
  });
  return lines;
}

bool DriftRules::HasMove(const Board& board) {
  return std::ranges::any_of(board.Current(),
                             [&](const auto& slot) { return slot && !LinesOf(board, slot->cords).empty(); });
}

std::optional<DriftRules::Line> DriftRules::Path(const Board& board, const Move& move) {
  const auto from = At(board, move.from);
  const auto to = At(board, move.to);
  if (!from || !to || from->form != to->form || !IsAligned(move.from, move.to)) return std::nullopt;
  return Walk(board, move.from, move.to, from->form);
}

SavedValue SavedForm<DriftBoard>::Write(const DriftBoard& board) {
  SavedValue saved = SavedValue::List({ToSaved(board.header)});
  for (const DriftSlots& slots : board.levels) saved.Append(ToSaved(slots));
  return saved;
}

bool SavedForm<DriftBoard>::Read(const SavedValue& saved, DriftBoard& board) {
  if (saved.GetKind() != SavedValue::Kind::kList || saved.Items().size() != DriftBoard::kLevels + 1)
    return false;
  bool sound = FromSaved(saved.Items()[0], board.header);
  for (int level = 0; level < DriftBoard::kLevels; ++level) {
    // The read stands before `&& sound` so that a level is still read after an earlier one has
    // failed.
    sound = FromSaved(saved.Items()[level + 1], board.levels[level]) && sound;
  }
  return sound;
}

}  // namespace sb
