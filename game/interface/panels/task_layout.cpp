#include "game/interface/panels/task_layout.h"

#include <array>

namespace sb {
namespace {

constexpr float kColumn = 154;
constexpr float kLine = 27;

// Words spread evenly round the middle.
struct Row {
  float y = 0;
  int words = 0;
  float pitch = kColumn;
};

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
    // The thirteenth word is a scene's last, which it shows once it has hidden the others.
    {{{-kLine, 4}, {0, 4}, {kLine, 4}, {0, 1, kTaskListWidth}}},
};

}  // namespace

std::vector<TaskPlace> LayOutTasks(int count) {
  std::vector<TaskPlace> places;
  if (count < 1 || count > kMaxTasks) return places;
  for (const Row& row : RULE_TASK[count - 1]) {
    for (int word = 0; word < row.words; ++word) {
      places.push_back({{(word - (row.words - 1) / 2.0) * row.pitch, row.y}, row.pitch});
    }
  }
  return places;
}

}  // namespace sb
