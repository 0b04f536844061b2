/*
 * Plays the disc puzzle to a win and to a skip, checking the saved board and the achievement
 * records. The winning run first proves that a press during a turn is ignored, then resets and
 * restarts partway.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "tests/levels/story_mini_game_fixture.h"

namespace sb {
namespace {

// The lights' discs in the auto parts store.
using LightingTest = MiniGameTest;

TEST_F(LightingTest, LightingIsWonByTurningEveryDiscUpright) {
  StartAt("win_lighting1", "mg_lighting1");
  play().Click(Disc(1));
  play().Click(obj(Disc(2)).PosIn());  // Too soon: the first is still turning.
  play().Settle();
  EXPECT_EQ(Saved<DiscRules::Board>("win_lighting1"), (DiscRules::Board{3, 6, 3, 7, 5, 4, 2, 5, 8}));
  WaitFor(kGameReset);
  Click(kGameReset);
  int disc = 0;
  for (const int presses : {7, 3, 6, 2, 4, 1, 7, 4, 1}) {
    // The counter reaches 5 once four discs are turned, so the restart falls before the fifth
    // disc's first press. The last five discs can finish the puzzle only if the first four came
    // back from the save as they were left.
    if (++disc == 5) Restart();
    for (int i = 0; i < presses; ++i) Click(Disc(disc));
  }
  EXPECT_TRUE(Done("win_lighting1"));
  EXPECT_EQ(play().Room(), "rm_autopartsstore1");
  EXPECT_EQ(profile_state().achievements.counter.at("mg_without_skip"), 1);
  EXPECT_TRUE(profile_state().achievements.flag.at("mg_less_1min"));
}

TEST_F(LightingTest, LightingSkips) {
  StartAt("win_lighting1", "mg_lighting1");
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_lighting1"));
  EXPECT_EQ(Saved<DiscRules::Board>("win_lighting1"), DiscRules::kSolved);
  EXPECT_EQ(profile_state().achievements.counter.at("mg_without_skip"), 0);
}

}  // namespace
}  // namespace sb
