/*
 * Turns a count of done steps into a saved game: it finds the chapter that the count falls in and
 * has that chapter's game written with the steps before the open one done.
 */
#include "tests/reliability/stretch_start.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/saves/saved_games.h"

namespace sb {

bool WriteStretchStart(const Path& data_dir, bool is_bonus, std::size_t done) {
  if (done == 0) throw std::invalid_argument("a new game is not written");
  // The chapters share the walkthrough out in its order.
  std::size_t earlier = 0;
  for (const ChapterSteps& chapter : BenchChapters()) {
    if (chapter.is_bonus != is_bonus) continue;
    const std::vector<std::string> own = StepsOf(chapter);
    // With chapters of 10 and 8 steps, 10 done passes the first and opens the second at its first
    // step, which answers true; 12 opens its third.
    if (done >= earlier + own.size()) {
      earlier += own.size();
      continue;
    }
    const auto open = own.begin() + static_cast<std::ptrdiff_t>(done - earlier);
    WriteChapterGame(data_dir, chapter, chapter.start_room,
                     [&](const std::string& step) { return std::find(own.begin(), open, step) != open; });
    return open == own.begin();
  }
  throw std::invalid_argument("the walkthrough has no step after the first " + std::to_string(done));
}

}  // namespace sb
