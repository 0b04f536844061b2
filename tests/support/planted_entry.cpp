/*
 * Plants a value in a saved step, comes back to it and sorts what was logged on the way. The
 * version for a board wraps it in a function and calls the general one.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"

namespace sb {

std::vector<std::string> GameFixture::WarningsAfterPlanting(ProgressType chapter, const std::string& step,
                                                            const std::function<void(ProgressEntry&)>& plant,
                                                            const Callback& come_back) {
  // Also empties the log, so the warnings returned below all come from after the planting.
  EXPECT_THAT(TakeProblems(), testing::IsEmpty()) << "before the entry of " << step << " was planted";
  plant(profile_state().Of(chapter).steps[step]);
  // Must come before `come_back`, since a restart reads the record from disk.
  common().SaveProfiles();
  come_back();
  std::vector<std::string> warnings;
  for (std::string& problem : TakeProblems()) {
    if (problem.starts_with("WARNING:")) {
      warnings.push_back(std::move(problem));
    } else {
      ADD_FAILURE() << problem;
    }
  }
  return warnings;
}

std::vector<std::string> GameFixture::WarningsAfterPlanting(ProgressType chapter, const std::string& step,
                                                            const SavedValue& board,
                                                            const Callback& come_back) {
  return WarningsAfterPlanting(
      chapter, step, [&board](ProgressEntry& entry) { entry.state = board; }, come_back);
}

}  // namespace sb
