#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A full-screen mini-game of either chapter, by its word, and the room that holds its gate. Some games keep
// the player after their win, for what the board then gives.
struct Game {
  const Chapter& (*chapter)();
  const char* word;
  const char* owner;
};

void PrintTo(const Game& game, std::ostream* out) { *out << game.word; }
std::string WordOf(const testing::TestParamInfo<Game>& info) { return info.param.word; }

class QuitDuringTheWin : public StoryTest, public testing::WithParamInterface<Game> {};

// The winning move saves its board: the test bot plays the game through the pointer until its win begins,
// the game is over with its step undone, and a quit then wins it on the next entry and gives the player
// back the input.
TEST_P(QuitDuringTheWin, WinsOnTheNextEntry) {
  const Game& game = GetParam();
  const std::string win = std::string("win_") + game.word;
  PlayChapter(game.chapter());
  StartAt(win, game.owner);
  bool entered = false;
  const bool begun = !PlayTo(win, {.interrupt = [&] {
                               entered |= !cmn().current_mg.empty();
                               return entered && cmn().current_mg.empty() && !Done(win);
                             }});
  ASSERT_TRUE(begun);
  ASSERT_FALSE(Done(win));
  Restart();
  WaitForStep(win);
  play().Settle();
  EXPECT_TRUE(Done(win));
  EXPECT_EQ(cmn().current_mg, "");
  EXPECT_FALSE(interface().IsInputLocked());
}

INSTANTIATE_TEST_SUITE_P(Story, QuitDuringTheWin,
                         testing::Values(Game{StoryChapter, "hotwater1", "rm_warehousedeadend1"},
                                         Game{StoryChapter, "lighting1", "rm_autopartsstore1"},
                                         Game{StoryChapter, "repaircar1", "rm_busstop1"},
                                         Game{StoryChapter, "bell2", "rm_kiosk2"},
                                         Game{StoryChapter, "defrost2", "rm_sewingstreet2"},
                                         Game{StoryChapter, "snowplowmg2", "rm_snowyalley2"},
                                         Game{StoryChapter, "intercomlock3", "rm_outsideentrance3"},
                                         Game{StoryChapter, "makesandwich3", "rm_kitchen3"},
                                         Game{StoryChapter, "parrot3", "rm_reception3"}),
                         WordOf);

INSTANTIATE_TEST_SUITE_P(Bonus, QuitDuringTheWin,
                         testing::Values(Game{BonusChapter, "ancientriddleext", "rm_mayorsofficeext"},
                                         Game{BonusChapter, "attackext", "rm_catstownparkext"},
                                         Game{BonusChapter, "embroideryext", "rm_juscelinashouseext"},
                                         Game{BonusChapter, "placinggiftsext", "rm_catstownparkext"}),
                         WordOf);

}  // namespace
}  // namespace sb
