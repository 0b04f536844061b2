/*
 * Picks the step that meets a goal from its own fields first, and from the walkthrough only when
 * both are empty.
 */
#include "tests/support/goal_reaching.h"

#include <algorithm>
#include <iterator>

namespace sb {

std::string GoalReachingStep(const std::vector<LevelTask>& tasks, std::size_t index,
                             const std::vector<std::string>& walkthrough) {
  const LevelTask& task = tasks[index];
  const std::string next_start = index + 1 < tasks.size() ? tasks[index + 1].start : "";
  if (!task.reached.empty()) return task.reached == next_start ? "" : task.reached;
  if (!task.end.empty()) return task.end;
  if (next_start.empty()) return "";
  const auto start = std::ranges::find(walkthrough, task.start);
  const auto next = std::ranges::find(walkthrough, next_start);
  // Starts at 3 and 5 give the step at 4; starts at 3 and 4 have none between them.
  if (start == walkthrough.end() || next == walkthrough.end() || next - start < 2) return "";
  return *std::prev(next);
}

}  // namespace sb
