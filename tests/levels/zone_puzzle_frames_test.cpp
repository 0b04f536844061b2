#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A puzzle played inside a zoom zone, on the zone's picture or on an overlay that opens over it.
struct InZonePuzzle {
  const char* step;  // Played up to, in its room: the puzzle's own step, so that it can be played.
  const char* room;
  const char* gate;
  const char* opener;  // What opens the overlay inside the zone, or nothing for a puzzle on the picture.
  const char* frame;   // The node whose coordinates the puzzle's pieces and the pointer are brought into.
};

void PrintTo(const InZonePuzzle& puzzle, std::ostream* out) { *out << puzzle.frame; }
std::string FrameName(const testing::TestParamInfo<InZonePuzzle>& info) { return info.param.frame; }

// Every such frame has its origin 28 above the middle of the field, 8 above the middle of the zone's frame;
// the puzzles bring the pointer into it by that offset.
constexpr Vec2 kFrameOrigin{512, 348};

class ZonePuzzleFramesTest : public StoryTest, public testing::WithParamInterface<InZonePuzzle> {};

TEST_P(ZonePuzzleFramesTest, StandWithTheirOriginWhereThePointerIsBroughtIn) {
  const InZonePuzzle& puzzle = GetParam();
  StartAt(puzzle.step, puzzle.room);
  Click(puzzle.gate);
  if (puzzle.opener) Click(puzzle.opener);
  const Vec2 origin = obj(puzzle.frame).PosIn();
  EXPECT_NEAR(origin.x, kFrameOrigin.x, 0.01);
  EXPECT_NEAR(origin.y, kFrameOrigin.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    FirstChapter, ZonePuzzleFramesTest,
    testing::Values(InZonePuzzle{"clk_childrenstown1int", "rm_toystoreyard1",
                                 "gzz_toystoreyard1_childrenstown1", nullptr,
                                 "obj_childrenstown1_interactive_root"},
                    InZonePuzzle{"clk_showcase1int", "rm_toystoreyard1", "gzz_toystoreyard1_showcase1",
                                 nullptr, "obj_showcase1_interactive_root"},
                    InZonePuzzle{"win_decoratedchristmastree1", "rm_toystoreyard1",
                                 "gzz_toystoreyard1_decoratedchristmastree1", nullptr,
                                 "obj_decoratedchristmastree1_win_decoratedchristmastree1_root"},
                    InZonePuzzle{"win_draingrating1", "rm_mainstreet1", "gzz_mainstreet1_draingrating1",
                                 "gfx_draingrating1_win_draingrating1_zone",
                                 "obj_draingrating1_win_draingrating1_zoom"},
                    InZonePuzzle{"clk_lockeddoor1int", "rm_mainstreet1", "gzz_mainstreet1_lockeddoor1",
                                 nullptr, "obj_lockeddoor1_interactive_root"},
                    InZonePuzzle{"win_toycar1", "rm_mainstreet1", "gzz_mainstreet1_toycar1", nullptr,
                                 "obj_toycar1_win_toycar1_root"}),
    FrameName);

INSTANTIATE_TEST_SUITE_P(ThirdChapter, ZonePuzzleFramesTest,
                         testing::Values(InZonePuzzle{"clk_flowerbed3int", "rm_outsideentrance3",
                                                      "gzz_outsideentrance3_flowerbed3", nullptr,
                                                      "obj_flowerbed3_interactive_root"},
                                         InZonePuzzle{"win_coffeetable3", "rm_mayusapartment3",
                                                      "gzz_mayusapartment3_coffeetable3",
                                                      "gfx_coffeetable3_win_coffeetable3_zone",
                                                      "obj_coffeetable3_win_coffeetable3_zoom"}),
                         FrameName);

}  // namespace
}  // namespace sb
