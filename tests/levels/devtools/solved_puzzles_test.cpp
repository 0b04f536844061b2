#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

// A puzzle in a close-up or a mini-game of either chapter, and the room that the player stands in before it.
struct Puzzle {
  const Chapter& (*chapter)();
  const char* win;
  const char* room;
  // Its end says that it is solved. In the bonus chapter a puzzle's end says nothing of its own: what it
  // opens says it. So it is with a mini-game's win, and with every puzzle of the town and the house.
  bool speaks = true;
};

void PrintTo(const Puzzle& puzzle, std::ostream* out) { *out << puzzle.win; }
std::string NameOf(const testing::TestParamInfo<Puzzle>& info) { return info.param.win; }

// The remark bar holds the last remark said; after the winning move it is the one about the win, if any.
std::string LastRemark(const Driver& play) { return play["txt_int_blackbartext"].Text(); }

class SolvedPuzzles : public StoryTest, public testing::WithParamInterface<Puzzle> {};

// The test bot solves each puzzle through the pointer, and the player hears that it is solved where its
// end speaks. A story puzzle whose end is silent has no words for it either.
TEST_P(SolvedPuzzles, SayThatTheyAreSolvedWhereTheirEndSpeaks) {
  const Puzzle puzzle = GetParam();
  PlayChapter(puzzle.chapter());
  StartAt(puzzle.win, puzzle.room);
  ASSERT_TRUE(PlayTo(puzzle.win));
  const std::string after = std::string("bbt_after_") + puzzle.win;
  EXPECT_EQ(LastRemark(play()) == after, puzzle.speaks);
  if (puzzle.chapter == StoryChapter && !puzzle.speaks) {
    EXPECT_FALSE(engine().strings.Has(after));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, SolvedPuzzles,
    testing::Values(Puzzle{StoryChapter, "win_frozenpuddle2", "rm_snowyalley2", false},
                    Puzzle{StoryChapter, "win_kioskdoor2", "rm_townpark2", false},
                    Puzzle{StoryChapter, "win_coffeetable3", "rm_mayusapartment3", false},
                    Puzzle{StoryChapter, "clk_parkgate2int", "rm_townsquare2", false},
                    Puzzle{StoryChapter, "clk_sewingmachine2int", "rm_tailorshop2", false},
                    Puzzle{StoryChapter, "clk_greencabinet2int", "rm_tailorshop2", false},
                    Puzzle{StoryChapter, "clk_flowerbed3int", "rm_outsideentrance3", false},
                    Puzzle{StoryChapter, "win_bell2", "rm_kiosk2", false},
                    Puzzle{StoryChapter, "win_makesandwich3", "rm_kitchen3", false},
                    Puzzle{BonusChapter, "win_ancientriddleext", "rm_mayorsofficeext", false},
                    Puzzle{BonusChapter, "win_attackext", "rm_catstownparkext", false},
                    Puzzle{BonusChapter, "win_rockingchairext", "rm_juscelinashouseext", false},
                    Puzzle{BonusChapter, "win_embroideryext", "rm_juscelinashouseext", false},
                    Puzzle{BonusChapter, "win_sewingmachineext", "rm_tailorshouseext", false},
                    Puzzle{BonusChapter, "win_mosaicext", "rm_caveext", false}),
    NameOf);

}  // namespace
}  // namespace sb
