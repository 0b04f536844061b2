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

class MonkeyTest : public SeededTest {
 protected:
  MonkeyTest() : SeededTest(ConfigFor(GetParam())) {}
  std::string LastStep() const override { return kStoryEnd; }
};

// Monkey and bot take turns over the whole story. The bot has to get out of whatever the monkey left, so a
// stuck lock or a lost item fails the turn in which it happened. Seeds differ in having many short turns or
// fewer long ones.
TEST_P(MonkeyTest, LeavesAStoryThatCanBeFinished) {
  constexpr int kEvents = kEventsPerChapter * kChapters;
  const std::vector<std::string> steps = ChapterSteps(LastStep());
  const int count = static_cast<int>(steps.size());
  const int stride = 1 + Seed() % kLongestStride;
  Monkey monkey(run, Seed());
  Random random(~Seed());

  int events = 0;
  for (int index = 0; index < count; ++index) {
    const std::string& step = steps[index];
    SCOPED_TRACE("on the way to " + step);
    const bool is_last = index + 1 == count;
    if ((index + Seed() / kLongestStride) % stride == 0 || is_last) {
      int head_start = random.Int(0, kLongestHeadStartFrames);
      run.PlayTo(step, {.interrupt = [&] { return --head_start < 0; }});
      for (; events < kEvents / kSeeds * (index + 1) / count; ++events) monkey.Act();
      run.EnterStory();
    }
    // Past the story's last step the monkey may go on through the credits into the bonus chapter.
    if (!run.IsDone(step)) {
      ASSERT_NO_THROW(run.PlayTo(step));
    }
    ASSERT_THAT(run.Problems(), testing::IsEmpty());
  }
  ExpectChapterFinished();
}

INSTANTIATE_TEST_SUITE_P(WholeStory, MonkeyTest, SeededTest::Seeds(kSeeds), SeededTest::NameOf);

}  // namespace
}  // namespace sb
