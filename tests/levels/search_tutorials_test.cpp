#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// A search that brings its own tutorial box the first time it is entered, and what the box says.
struct SearchTutorial {
  const char* owner;
  const char* word;
  const char* text;
  const char* mentions = nullptr;  // A word that the box's shown text must hold.
  bool on_phone = false;
  const char* never = nullptr;  // A word that the box's shown text must not hold.
};

std::string NameOf(const SearchTutorial& search) {
  return std::string(search.word) + (search.on_phone ? "OnThePhone" : "");
}

void PrintTo(const SearchTutorial& search, std::ostream* out) { *out << NameOf(search); }

class SearchTutorialTest : public StorySearchTest, public testing::WithParamInterface<SearchTutorial> {};

TEST_P(SearchTutorialTest, OffersItsTutorialOnEntry) {
  tutorials = true;
  also_done = {"tutorial_question"};
  if (GetParam().on_phone) options.config.Set("platform", "android");
  Enter(GetParam().owner, GetParam().word);
  play().Wait(1);
  EXPECT_TRUE(CanClick("obj_int_tutorial_buttons_left"));
  EXPECT_EQ(obj("txt_int_tutorial").Text(), GetParam().text);
  if (GetParam().mentions != nullptr) {
    EXPECT_THAT(obj("txt_int_tutorial").ShownText(), testing::HasSubstr(GetParam().mentions));
  }
  if (GetParam().never != nullptr) {
    EXPECT_THAT(obj("txt_int_tutorial").ShownText(), testing::Not(testing::HasSubstr(GetParam().never)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SearchTutorialTest,
    testing::Values(SearchTutorial{"tailorshop2", "fabrics2", "str_tutorial_newho5"},
                    // Three words of the list are drawn pink, and the box says why.
                    SearchTutorial{"mayusapartment3", "indarkness3", "str_tutorial_newho7", "pink"},
                    // A phone has no cursor: the box's own words suit a finger as well as a mouse.
                    SearchTutorial{"mayusapartment3", "indarkness3", "str_tutorial_newho7", "light", true,
                                   "cursor"}),
    [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace sb
