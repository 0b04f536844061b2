#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

// A puzzle in a close-up or a mini-game, and the room that the player stands in before it.
struct Puzzle {
  const char* win;
  const char* room;
};

void PrintTo(const Puzzle& puzzle, std::ostream* out) { *out << puzzle.win; }
std::string NameOf(const testing::TestParamInfo<Puzzle>& info) { return info.param.win; }

// The remark bar holds the last remark said; after the winning move it is the one about the win.
std::string LastRemark(const Driver& play) { return play["txt_int_blackbartext"].Text(); }

class SolvedStoryPuzzles : public StoryTest, public testing::WithParamInterface<Puzzle> {};

// The test bot solves each puzzle through the pointer, and the player hears that it is solved.
TEST_P(SolvedStoryPuzzles, SayThatTheyAreSolved) {
  const Puzzle puzzle = GetParam();
  StartAt(puzzle.win, puzzle.room);
  ASSERT_TRUE(PlayTo(puzzle.win));
  EXPECT_EQ(LastRemark(play()), std::string("bbt_after_") + puzzle.win);
}

INSTANTIATE_TEST_SUITE_P(SecondAndThirdChapters, SolvedStoryPuzzles,
                         testing::Values(Puzzle{"win_frozenpuddle2", "rm_snowyalley2"},
                                         Puzzle{"win_kioskdoor2", "rm_townpark2"},
                                         Puzzle{"win_coffeetable3", "rm_mayusapartment3"},
                                         Puzzle{"clk_parkgate2int", "rm_townsquare2"},
                                         Puzzle{"clk_sewingmachine2int", "rm_tailorshop2"},
                                         Puzzle{"clk_greencabinet2int", "rm_tailorshop2"},
                                         Puzzle{"clk_flowerbed3int", "rm_outsideentrance3"}),
                         NameOf);

class SolvedBonusPuzzles : public BonusTest, public testing::WithParamInterface<Puzzle> {};

TEST_P(SolvedBonusPuzzles, SayThatTheyAreSolved) {
  const Puzzle puzzle = GetParam();
  Begin();
  StartAt(puzzle.win, puzzle.room);
  ASSERT_TRUE(sb::PlayTo(play(), puzzle.win));
  EXPECT_EQ(LastRemark(play()), std::string("bbt_after_") + puzzle.win);
}

INSTANTIATE_TEST_SUITE_P(BonusChapter, SolvedBonusPuzzles,
                         testing::Values(Puzzle{"win_ancientriddleext", "rm_mayorsofficeext"},
                                         Puzzle{"win_attackext", "rm_catstownparkext"},
                                         Puzzle{"win_rockingchairext", "rm_juscelinashouseext"},
                                         Puzzle{"win_embroideryext", "rm_juscelinashouseext"},
                                         Puzzle{"win_sewingmachineext", "rm_tailorshouseext"},
                                         Puzzle{"win_mosaicext", "rm_caveext"}),
                         NameOf);

}  // namespace
}  // namespace sb
