#include <gtest/gtest.h>

#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A way out that the player can take, from a point of the story where it is open.
struct OpenPassage {
  std::string step;  // The first step not yet done.
  std::string room;
  std::string passage;
  std::string leads_to;
};

void PrintTo(const OpenPassage& passage, std::ostream* out) { *out << passage.passage; }

// The pointer over an open way out turns into the cursor of a way, and a press on it goes there.
class PassageCursor : public StoryTest, public testing::WithParamInterface<OpenPassage> {};

TEST_P(PassageCursor, ShowsWhereTheWayGoes) {
  const OpenPassage& passage = GetParam();
  StartAt(passage.step, passage.room);
  play().Settle();
  play().Move(passage.passage);
  EXPECT_NE(engine().Cursor(), CURSOR_DEFAULT);
  play().Move(Vec2{kFieldSize.x / 2, 0});
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
  play().Click(passage.passage);
  play().Settle();
  EXPECT_EQ(play().Room(), passage.leads_to);
}

INSTANTIATE_TEST_SUITE_P(OnceOpen, PassageCursor,
                         testing::Values(OpenPassage{"opn_sewingstreet2", "rm_snowyalley2",
                                                     "grm_snowyalley2_sewingstreet2", "rm_sewingstreet2"},
                                         OpenPassage{"opn_samsbedroom3", "rm_mayusapartment3",
                                                     "grm_mayusapartment3_samsbedroom3", "rm_samsbedroom3"},
                                         OpenPassage{"opn_sewingstreet2", "rm_snowyalley2",
                                                     "grm_snowyalley2_townsquare2", "rm_townsquare2"},
                                         OpenPassage{"get_seamripper", "rm_samsbedroom3",
                                                     "grm_samsbedroom3_mayusapartment3",
                                                     "rm_mayusapartment3"}));

}  // namespace
}  // namespace sb
