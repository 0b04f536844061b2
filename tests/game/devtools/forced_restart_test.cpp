#include <gmock/gmock.h>

#include <string>

#include "engine/platform/profile_store.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// The test bot of a debug build goes back from the menu to the level that its forced restart noted, when the
// record names one of the chapters.
class ForcedRestartTest : public GameFixture,
                          public testing::WithParamInterface<std::pair<const char*, bool>> {
 protected:
  ForcedRestartTest() {
    options.config.Set("debug", "1");
    options.config.Set("bot.force_quit", "1");
    options.config.Set("bot.screenshot_folder", testing::TempDir());
    set_up_menu = [this] {
      common().is_inmenunow = true;
      if (menu_starts_++ > 0) return;
      engine().platform.profiles.AddPlayer(kPlayer);
      common().ProfileSet(kPlayer, /*skip_check=*/true);
      profile_state().bot =
          BotRecord{.force_quit = ForcedRestart{.prg = "get_a", .count = 1, .level = GetParam().first}};
      common().CheaterReset();
    };
    steps = {"get_a"};
  }

  int menu_starts_ = 0;
};

TEST_P(ForcedRestartTest, FollowsOnlyALevelOfTheGame) {
  const auto [noted_level, is_followed] = GetParam();
  Start();
  ASSERT_TRUE(common().is_inmenunow);
  play().Wait(1);
  EXPECT_EQ(common().is_inmenunow, !is_followed) << noted_level;
}

INSTANTIATE_TEST_SUITE_P(Bot, ForcedRestartTest,
                         testing::Values(std::pair{"level", true}, std::pair{"../level", false},
                                         std::pair{"menu", false}));

}  // namespace
}  // namespace sb
