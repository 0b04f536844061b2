#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace sb {

inline constexpr int kMaxTasks = 13;
inline constexpr float kTaskListWidth = 616;

// The place of one word, from the centre of the list, and the width it has to itself.
struct TaskPlace {
  Vec2 pos;
  float width = kTaskListWidth;
};

// The places of a list of 1 to `kMaxTasks` words, in reading order; none for any other count.
std::vector<TaskPlace> LayOutTasks(int count);

}  // namespace sb
