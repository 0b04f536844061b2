/*
 * Plays the story up to a given step in a given room, then checks that the part of the picture
 * named there can be pressed and leads through the named gate. The test body is shared, and the
 * cases are the rows of the suites below, one for the second chapter and four for the third.
 * StartAt has to come first, since ExpectPressable looks at the room as that step leaves it.
 */
#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

using ZoneGatesTest = ShownPartTest<StoryTest>;

TEST_P(ZoneGatesTest, WhatTheRoomShowsOfAZoneOpensItWherePressed) {
  StartAt(GetParam().step, GetParam().room);
  ExpectPressable();
}

INSTANTIATE_TEST_SUITE_P(SecondChapter, ZoneGatesTest,
                         testing::Values(ShownPart{"get_longbranch", "rm_townsquare2",
                                                   "spr_townsquare2_parkgate2_branch",
                                                   "gzz_townsquare2_parkgate2"}),
                         PartName);

// Two rows share the step and room of rm_jacobshouse3. Test names must differ within one suite, so
// PartName has to tell them apart by the part or its gate.
INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, ZoneGatesTest,
    testing::Values(ShownPart{"get_turntable", "rm_outsideentrance3",
                              "spr_outsideentrance3_zz_castironbench_lock1",
                              "gzz_outsideentrance3_castironbench3"},
                    ShownPart{"get_amuletlightning", "rm_jacobshouse3",
                              "spr_jacobshouse3_zz_roofcanopy3_amuletlightning",
                              "gzz_jacobshouse3_roofcanopy3"},
                    ShownPart{"get_amuletlightning", "rm_jacobshouse3", "spr_jacobshouse3_zz_garage3_fuse1",
                              "gzz_jacobshouse3_garage3"},
                    // Not a zone, but a way out the same: the ajar door and its stairwell.
                    ShownPart{"get_fabricpouch", "rm_mayusapartment3", "spr_mayusapartment3_stairwell",
                              "grm_mayusapartment3_outsideentrance3"}),
    PartName);

}  // namespace
}  // namespace sb
