#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

struct NarrowSearch {
  std::string owner;
  std::string word;
  // What uncovers finds that are hidden at the start.
  std::vector<std::string> uncover;
  // The finds that come within reach without a tool.
  size_t reached;
};

void PrintTo(const NarrowSearch& search, std::ostream* out) { *out << search.word; }

// On the narrowest screen, the field's own width, every find is in reach as the search brings it on: none is
// drawn in the side margins that only a wide screen shows, whether it lies in the scene or in a close-up that
// the search opens.
class SearchOnANarrowScreen : public StorySearchTest, public testing::WithParamInterface<NarrowSearch> {};

TEST_P(SearchOnANarrowScreen, KeepsEveryFindInReach) {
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
                         testing::Values(NarrowSearch{"entrypoint",
                                                      "nicksstuff1",
                                                      {"obj_nicksstuff1_ccc_zone", "obj_nicksstuff1_ddd_zone",
                                                       "obj_nicksstuff1_kkk_zone"},
                                                      12},
                                         NarrowSearch{"mainstreet1", "route1", {}, 12},
                                         NarrowSearch{"busstop1", "toys1", {"obj_toys1_click_fff"}, 12},
                                         NarrowSearch{"tailorshop2", "fabrics2", {}, 12},
                                         NarrowSearch{"townsquare2", "forgottenstuff2", {}, 9}),
                         [](const auto& info) { return info.param.word; });

}  // namespace
}  // namespace sb
