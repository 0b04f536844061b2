#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/script/hidden_object_scene.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// A search of either chapter.
struct NarrowSearch {
  const Chapter& (*chapter)();
  std::string owner;
  std::string word;
  // What uncovers finds that are hidden at the start.
  std::vector<std::string> uncover;
  // The finds that come within reach without a tool.
  size_t reached;
};

void PrintTo(const NarrowSearch& search, std::ostream* out) { *out << search.word; }
std::string WordOf(const testing::TestParamInfo<NarrowSearch>& info) { return info.param.word; }

// On the narrowest screen, the field's own width, every find is in reach as the search brings it on: none is
// drawn in the side margins that only a wide screen shows, whether it lies in the scene or in a close-up that
// the search opens.
class SearchOnANarrowScreen : public StorySearchTest, public testing::WithParamInterface<NarrowSearch> {};

TEST_P(SearchOnANarrowScreen, KeepsEveryFindInReach) {
  PlayChapter(GetParam().chapter());
  options.screen_size = kFieldSize;
  Enter(GetParam().owner, GetParam().word);
  for (const std::string& cover : GetParam().uncover) {
    WaitFor(cover);
    Click(cover);
  }
  const Reach reach = PressEveryFindInTurn();
  EXPECT_THAT(reach.out_of_reach, testing::IsEmpty());
  EXPECT_EQ(reach.pressed.size(), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchOnANarrowScreen,
                         testing::Values(NarrowSearch{StoryChapter,
                                                      "entrypoint",
                                                      "nicksstuff1",
                                                      {"obj_nicksstuff1_ccc_zone", "obj_nicksstuff1_ddd_zone",
                                                       "obj_nicksstuff1_kkk_zone"},
                                                      12},
                                         NarrowSearch{StoryChapter, "mainstreet1", "route1", {}, 12},
                                         NarrowSearch{
                                             StoryChapter, "busstop1", "toys1", {"obj_toys1_click_fff"}, 12},
                                         NarrowSearch{StoryChapter, "tailorshop2", "fabrics2", {}, 12},
                                         NarrowSearch{StoryChapter, "townsquare2", "forgottenstuff2", {}, 9}),
                         WordOf);

// The lock's two boards give their finds only when solved.
INSTANTIATE_TEST_SUITE_P(
    BonusSearches, SearchOnANarrowScreen,
    testing::Values(NarrowSearch{BonusChapter, "outsidehouseext", "basementext", {}, kTaskKeys.size()},
                    NarrowSearch{BonusChapter, "entrypointext", "frostext", {}, kTaskKeys.size()},
                    NarrowSearch{BonusChapter, "caveext", "grisellostoryext", {}, kTaskKeys.size()},
                    NarrowSearch{BonusChapter, "outsideparkext", "sophisticatedlockext", {}, 10}),
    WordOf);

}  // namespace
}  // namespace sb
