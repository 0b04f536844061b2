#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/core/names.h"
#include "tests/reliability/story_run.h"

namespace sb {

// What the environment variable SNOWBOUND_SEED_BASE adds to every seed, to try others than the usual ones.
inline int SeedBase() {
  const char* text = std::getenv("SNOWBOUND_SEED_BASE");
  return text ? std::atoi(text) : 0;
}

// A test that plays the whole chapter once for each seed, and is named after it: ".../seed3". The seed base
// is added to every seed. A failure leaves a picture of the screen in the working folder.
template <Story kStory>
class SeededStoryTest : public testing::TestWithParam<int> {
 public:
  // The configuration can make the game a phone.
  explicit SeededStoryTest(Config config = {})
      : run(static_cast<std::uint64_t>(Seed()), {}, std::move(config), kStory) {}

  static std::string NameOf(const testing::TestParamInfo<int>& info) {
    return "seed" + std::to_string(info.param);
  }
  static auto Seeds(int count) {
    const int base = SeedBase();
    return testing::Range(base + 1, base + count + 1);
  }

 protected:
  static int Seed() { return testing::TestWithParam<int>::GetParam(); }

  void TearDown() override {
    const Path suite = testing::UnitTest::GetInstance()->current_test_suite()->name();
    if (HasFailure()) run.play().Shot(suite.filename().string() + std::to_string(Seed()) + ".png");
  }

  // The last step that the test plays.
  virtual std::string LastStep() const { return kChapterOneEnd; }
  // What the chapter's end leaves in the bar for later; the story's end leaves nothing.
  virtual std::vector<std::string> LeftOver() const {
    if (LastStep() == kChapterOneEnd) return {"inv_awl", "inv_blueball", "inv_burntgarland2"};
    if (LastStep() == kChapterTwoEnd) return {"inv_fakesnow", "inv_fountainpen"};
    return {};
  }

  // Nothing was left out, left over or complained of. The chapter ends in the next one's first place, where
  // play may have wandered on and picked something up. What is left over is kept for a later chapter.
  void ExpectChapterFinished() const {
    EXPECT_EQ(run.DoneSteps(LastStep()), ChapterSteps(LastStep(), kStory));
    std::vector<std::string> items = run.play().Items();
    std::erase_if(items, [this](const std::string& item) { return IsFromTheNextChapter(item); });
    EXPECT_THAT(items, testing::UnorderedElementsAreArray(LeftOver()));
    EXPECT_THAT(run.Problems(), testing::IsEmpty());
  }

  // Taken by a step of the walkthrough that comes after the chapter's, as a piece of a set or whole.
  bool IsFromTheNextChapter(const std::string& item) const {
    const std::vector<std::string> walkthrough = ChapterSteps("", kStory);
    const auto later =
        walkthrough.begin() + static_cast<std::ptrdiff_t>(ChapterSteps(LastStep(), kStory).size());
    return std::any_of(later, walkthrough.end(), [&](const std::string& step) {
      if (!step.starts_with("get_") || !run.IsDone(step)) return false;
      std::string taken = "inv_" + GetObjectName(step);
      if (item == taken) return true;
      while (!taken.empty() && std::isdigit(static_cast<unsigned char>(taken.back()))) taken.pop_back();
      return item == taken;
    });
  }

  StoryRun run;
};

using SeededTest = SeededStoryTest<Story::kMain>;

}  // namespace sb
