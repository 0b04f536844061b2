#include "game/interface/panels/task_layout.h"

#include <array>

namespace sb {
namespace {

constexpr float kColumn = 154;
constexpr float kLine = 27;

// Words spread evenly round the middle. A row that leaves its middle free keeps it for a word placed after
// the others.
struct Row {
  float y = 0;
  int words = 0;
  float pitch = kColumn;
  bool leaves_middle = false;
};

// Thirteen words are shown together: the middle line holds five, so each of them has a fifth of the list.
constexpr float kFifth = kTaskListWidth / 5;

constexpr std::array<Row, 4> RULE_TASK[kMaxTasks] = {
    {{{0, 1, kTaskListWidth}}},
    {{{0, 2, 2 * kColumn}}},
    {{{0, 3}}},
    {{{-15, 2}, {15, 2}}},
    {{{-22, 3}, {kLine, 2}}},
    {{{-kLine, 2}, {0, 2}, {kLine, 2}}},
    {{{-kLine, 3}, {0, 3}, {kLine, 1, kTaskListWidth}}},
    {{{-kLine / 2, 4}, {kLine / 2, 4}}},
    {{{-kLine, 3}, {0, 3}, {kLine, 3}}},
    {{{-kLine, 4}, {0, 4}, {kLine, 2}}},
    {{{-kLine, 3}, {0, 4}, {kLine, 4}}},
    {{{-kLine, 4}, {0, 4}, {kLine, 4}}},
    // The thirteenth word stands in the middle of the middle line, between the sixth and the seventh.
    {{{-kLine, 4}, {0, 4, kFifth, true}, {kLine, 4}, {0, 1, kFifth}}},
};

}  // namespace

std::vector<TaskPlace> LayOutTasks(int count) {
  std::vector<TaskPlace> places;
  if (count < 1 || count > kMaxTasks) return places;
  for (const Row& row : RULE_TASK[count - 1]) {
    const int spots = row.words + (row.leaves_middle ? 1 : 0);
    for (int spot = 0; spot < spots; ++spot) {
      if (row.leaves_middle && spot == spots / 2) continue;
      places.push_back({{(spot - (spots - 1) / 2.0) * row.pitch, row.y}, row.pitch});
    }
  }
  return places;
}

}  // namespace sb
