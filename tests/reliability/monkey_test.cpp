#include "tests/reliability/monkey.h"

#include <cstddef>
#include <utility>

#include "tests/reliability/seeded_test.h"
#include "tests/reliability/small_purse.h"
#include "tests/reliability/story_facts.h"

namespace sb {
namespace {

constexpr int kEventsPerChapter = 100'000;
constexpr int kChapters = 3;
constexpr int kSeeds = 8;
// With a small purse, one seed, which plays on the phone whatever its number.
constexpr int kPhoneSeeds = 1;
constexpr int kLongestStride = 4;
constexpr int kLongestHeadStartFrames = 90;
// Enough that no action or skip is ever refused: the phone's shop is not what is tried here.
constexpr char kBottomless[] = "1000000";
// Each seed's run is played in so many stretches side by side, so that none takes long. The story's last two
// steps cost as much as forty others, and make its last stretch alone: the monkey plays on through the
// credits into the menu and often into a new game, which the bot then plays through to the credits again.
constexpr int kStoryStretches = 11;
constexpr std::size_t kStoryEndSteps = 2;
constexpr int kBonusStretches = 4;

// Even seeds play on the simulated phone, whose Escape is the phone's back key.
Config ConfigFor(int seed) {
  Config config;
  if (seed % 2 == 0) {
    config.Set("platform", "android");
    config.Set("free_to_play", "true");
    config.Set("phone.consent", "true");
    config.Set("phone.energy_max", kBottomless);
    config.Set("phone.energy_start", kBottomless);
    config.Set("phone.coins_start", kBottomless);
  }
  return config;
}

template <Story kStory>
class MonkeyTestOf : public SeededStoryTest<kStory> {
 protected:
  using Base = SeededStoryTest<kStory>;
  using Base::run;

  explicit MonkeyTestOf(Config config = ConfigFor(Base::Seed()))
      : Base(std::move(config), kStory == Story::kMain ? kStoryEndSteps : 0) {}
  using Base::LastStep;
  using Base::stretch;

  // Monkey and bot take turns over the chapters. The bot has to get out of whatever the monkey left, so a
  // stuck lock or a lost item fails the turn in which it happened. Seeds differ in having many short turns
  // or fewer long ones; each turn's numbers come from the seed and its step.
  void ExpectMonkeyLeavesAStoryThatCanBeFinished(int chapters) {
    const int seed = Base::Seed();
    const int events_in_all = kEventsPerChapter * chapters;
    const std::vector<std::string> steps = ChapterSteps(LastStep(), kStory);
    const std::size_t count = steps.size();
    const int stride = 1 + seed % kLongestStride;
    const auto is_turn = [&](std::size_t index) {
      return (static_cast<int>(index) + seed / kLongestStride) % stride == 0 || index + 1 == count;
    };
    // The monkey's events are spread evenly over the steps, each turn making up for the steps without one.
    const auto events_by = [&](std::size_t index) {
      return events_in_all / kSeeds * static_cast<int>(index + 1) / static_cast<int>(count);
    };

    // The turns before the stretch are counted as played.
    int events = 0;
    for (std::size_t index = 0; index < stretch.begin; ++index) {
      if (is_turn(index)) events = events_by(index);
    }
    for (std::size_t index = stretch.begin; index < stretch.end; ++index) {
      const std::string& step = steps[index];
      SCOPED_TRACE("on the way to " + step);
      if (is_turn(index)) {
        Random turn(StepSeed(seed, index));
        int head_start = turn.Int(0, kLongestHeadStartFrames);
        Monkey monkey(run, turn.Next());
        run.PlayTo(step, {.interrupt = [&] { return --head_start < 0; }});
        for (; events < events_by(index); ++events) monkey.Act();
        run.EnterStory();
      }
      // Past the chapter's last step the monkey may go on through the credits into the menu and beyond.
      if (!run.IsDone(step)) {
        ASSERT_NO_THROW(run.PlayTo(step));
      }
      ASSERT_THAT(run.Problems(), testing::IsEmpty());
    }
    Base::ExpectStretchFinished();
  }
};
using MonkeyTest = MonkeyTestOf<Story::kMain>;
using BonusMonkeyTest = MonkeyTestOf<Story::kBonus>;

TEST_P(MonkeyTest, LeavesAStoryThatCanBeFinished) { ExpectMonkeyLeavesAStoryThatCanBeFinished(kChapters); }
TEST_P(BonusMonkeyTest, LeavesTheBonusChapterThatCanBeFinished) {
  ExpectMonkeyLeavesAStoryThatCanBeFinished(1);
}

// On the phone with a purse that runs dry and a shop that sells nothing: the monkey spends what it finds,
// and after each of its turns the bot waits its way on. The monkey's long turns give the purse time to
// refill, so a stretch may meet few refusals: they are counted, not required.
template <Story kStory>
class PhoneMonkeyTestOf : public MonkeyTestOf<kStory> {
 protected:
  PhoneMonkeyTestOf() : MonkeyTestOf<kStory>(SmallPurseWithoutAShop(MonkeyTestOf<kStory>::Seed())) {}
};
using PhoneMonkeyTest = PhoneMonkeyTestOf<Story::kMain>;
using BonusPhoneMonkeyTest = PhoneMonkeyTestOf<Story::kBonus>;

TEST_P(PhoneMonkeyTest, LeavesAStoryThatCanBeFinished) {
  ExpectMonkeyLeavesAStoryThatCanBeFinished(kChapters);
  ReportThePurse();
}
TEST_P(BonusPhoneMonkeyTest, LeavesTheBonusChapterThatCanBeFinished) {
  ExpectMonkeyLeavesAStoryThatCanBeFinished(1);
  ReportThePurse();
}

INSTANTIATE_TEST_SUITE_P(WholeStory, MonkeyTest, SeededTest::Seeds(kSeeds, kStoryStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusMonkeyTest, SeededTest::Seeds(kSeeds, kBonusStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(PhoneStory, PhoneMonkeyTest, SeededTest::Seeds(kPhoneSeeds, kStoryStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(PhoneBonusChapter, BonusPhoneMonkeyTest,
                         SeededTest::Seeds(kPhoneSeeds, kBonusStretches), SeededTest::NameOf);

}  // namespace
}  // namespace sb
