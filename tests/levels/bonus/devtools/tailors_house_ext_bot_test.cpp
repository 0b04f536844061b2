#include <gtest/gtest.h>

#include "tests/levels/bonus/tailors_house_ext_fixture.h"

namespace sb {
namespace {

using namespace tailors_house;

// The test bot lets the fireflies out and carries them into their lamps by the pointer, without the skip:
// the winning drop saves its board before the win, with all of them in place.
TEST_F(TailorsHouseFixture, TheBotCarriesTheFirefliesIntoTheirLamps) {
  ResumeAt("use_winterfirefliesext");
  Hand("winterfirefliesext");
  ASSERT_TRUE(PlayTo(kFireflies));
  EXPECT_EQ(FirefliesRules::Placed(Saved()), FirefliesRules::kFireflies);
  EXPECT_TRUE(PlayTo("get_gemstoneext4"));
  EXPECT_TRUE(Holds("fairywingext") && Holds("gemstoneext"));
}

}  // namespace
}  // namespace sb
