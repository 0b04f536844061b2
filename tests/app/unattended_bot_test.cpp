#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/core/profile_state.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/make_game.h"
#include "tools/playtest/begin_chapter.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

using testing::ElementsAre;

std::set<std::string> StepsDone(const Path& record_file) {
  std::ostringstream text;
  text << std::ifstream(record_file, std::ios::binary).rdbuf();
  const std::optional<ProfileState> record = ProfileState::FromJson(text.str());
  std::set<std::string> done;
  if (!record) return done;
  for (const auto& [step, entry] : record->Of(ProgressType::kStd).steps) {
    if (entry.done) done.insert(step);
  }
  return done;
}

// The unattended bot, started on a developer's usual folder, starts its chapter over in a player of its own:
// the game of the player who was current is still there, whole, when it quits.
TEST(UnattendedBot, PlaysInAPlayerOfItsOwnAndLeavesThePlayersGamesAlone) {
  const TemporaryFolder folder;
  {
    Driver ann(MakeGame, {.data_dir = folder.path()});
    ann.WaitUntil([&] { return !ann.GetEngine().IsLevelSwitchPending(); }, "the menu");
    BeginStory(LevelOf(ann), "Ann");
    ann.Settle();
    ASSERT_TRUE(PlayTo(ann, LevelOf(ann).game.progress_names.at(3)));
    LevelOf(ann).common.SaveProfiles();
  }
  const std::set<std::string> played = StepsDone(folder.path() / "player-1.json");
  ASSERT_GE(played.size(), 4U);

  DriverOptions options{.data_dir = folder.path()};
  options.config.Set("debug", "1");
  options.config.Set("bot.start", "1");
  {
    Driver bot(MakeGame, options);
    bot.WaitUntil([&] { return !LevelOf(bot).common.is_inmenunow; }, "the bot's chapter");
    bot.Wait(5);
    EXPECT_EQ(bot.GetPlatform().profiles->CurrentPlayer(), "Test Bot");
    EXPECT_THAT(bot.GetPlatform().profiles->Players(), ElementsAre("Ann", "Test Bot"));
  }
  EXPECT_EQ(StepsDone(folder.path() / "player-1.json"), played);
}

}  // namespace
}  // namespace sb
