#include "tests/reliability/monkey.h"

#include "tests/reliability/seeded_test.h"
#include "tests/reliability/story_facts.h"

namespace sb {
namespace {

constexpr int kEventsPerChapter = 100'000;
constexpr int kChapters = 3;
constexpr int kSeeds = 8;
constexpr int kLongestStride = 4;
constexpr int kLongestHeadStartFrames = 90;
// Enough that no action or skip is ever refused: the phone's shop is not what is tried here.
constexpr char kBottomless[] = "1000000";
constexpr char kBonusChapterEnd[] = "clk_outroext";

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

  MonkeyTestOf() : Base(ConfigFor(testing::TestWithParam<int>::GetParam())) {}
  std::string LastStep() const override { return kStory == Story::kBonus ? kBonusChapterEnd : kStoryEnd; }

  // Monkey and bot take turns over the chapters. The bot has to get out of whatever the monkey left, so a
  // stuck lock or a lost item fails the turn in which it happened. Seeds differ in having many short turns
  // or fewer long ones.
  void ExpectMonkeyLeavesAStoryThatCanBeFinished(int chapters) {
    const int seed = Base::Seed();
    const int events_in_all = kEventsPerChapter * chapters;
    const std::vector<std::string> steps = ChapterSteps(LastStep(), kStory);
    const int count = static_cast<int>(steps.size());
    const int stride = 1 + seed % kLongestStride;
    Monkey monkey(run, seed);
    Random random(~seed);

    int events = 0;
    for (int index = 0; index < count; ++index) {
      const std::string& step = steps[index];
      SCOPED_TRACE("on the way to " + step);
      const bool is_last = index + 1 == count;
      if ((index + seed / kLongestStride) % stride == 0 || is_last) {
        int head_start = random.Int(0, kLongestHeadStartFrames);
        run.PlayTo(step, {.interrupt = [&] { return --head_start < 0; }});
        for (; events < events_in_all / kSeeds * (index + 1) / count; ++events) monkey.Act();
        run.EnterStory();
      }
      // Past the chapter's last step the monkey may go on through the credits into the menu and beyond.
      if (!run.IsDone(step)) {
        ASSERT_NO_THROW(run.PlayTo(step));
      }
      ASSERT_THAT(run.Problems(), testing::IsEmpty());
    }
    Base::ExpectChapterFinished();
  }
};
using MonkeyTest = MonkeyTestOf<Story::kMain>;
using BonusMonkeyTest = MonkeyTestOf<Story::kBonus>;

TEST_P(MonkeyTest, LeavesAStoryThatCanBeFinished) { ExpectMonkeyLeavesAStoryThatCanBeFinished(kChapters); }
TEST_P(BonusMonkeyTest, LeavesTheBonusChapterThatCanBeFinished) {
  ExpectMonkeyLeavesAStoryThatCanBeFinished(1);
}

INSTANTIATE_TEST_SUITE_P(WholeStory, MonkeyTest, SeededTest::Seeds(kSeeds), SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusMonkeyTest, SeededTest::Seeds(kSeeds), SeededTest::NameOf);

}  // namespace
}  // namespace sb
