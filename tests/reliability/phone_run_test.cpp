#include <string>
#include <vector>

#include "tests/reliability/seeded_test.h"
#include "tests/reliability/small_purse.h"

namespace sb {
namespace {

// One seed, whose refusals and the bot's answers to them are drawn anew at every step, in so many stretches.
constexpr int kSeeds = 1;
constexpr int kStoryStretches = 3;
constexpr int kBonusStretches = 1;

// The whole story and the bonus chapter played by the bot on the phone with a purse that keeps running dry:
// at each refusal it waits for the refill or buys in the shop, as a player does, and reaches the credits.
template <Story kStory>
class PhoneRunOf : public SeededStoryTest<kStory> {
 protected:
  using Base = SeededStoryTest<kStory>;
  using Base::run;

  PhoneRunOf() : Base(SmallPurse(Base::Seed())) {}

  void ExpectTheEndThroughADryPurse() {
    const std::vector<std::string> steps = ChapterSteps(Base::LastStep(), kStory);
    for (std::size_t index = this->stretch.begin; index < this->stretch.end; ++index) {
      const std::string& step = steps[index];
      SCOPED_TRACE("at " + step);
      ASSERT_NO_THROW(run.PlayTo(step));
    }
    Base::ExpectStretchFinished();
    Base::ExpectThePurseRanDry();
  }
};
using PhoneRunTest = PhoneRunOf<Story::kMain>;
using BonusPhoneRunTest = PhoneRunOf<Story::kBonus>;

TEST_P(PhoneRunTest, ReachesTheCredits) { ExpectTheEndThroughADryPurse(); }
TEST_P(BonusPhoneRunTest, ReachesTheCredits) { ExpectTheEndThroughADryPurse(); }

INSTANTIATE_TEST_SUITE_P(WholeStory, PhoneRunTest, SeededTest::Seeds(kSeeds, kStoryStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusPhoneRunTest, SeededTest::Seeds(kSeeds, kBonusStretches),
                         SeededTest::NameOf);

}  // namespace
}  // namespace sb
