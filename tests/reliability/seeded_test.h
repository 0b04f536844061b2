#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "tests/reliability/story_run.h"

namespace sb {

// A test that plays the whole chapter once for each seed, and is named after it: ".../seed3". The environment
// variable SNOWBOUND_SEED_BASE is added to every seed, to try others than the usual ones. A failure
// leaves a picture of the screen in the working folder.
class SeededTest : public testing::TestWithParam<int> {
 public:
  static std::string NameOf(const testing::TestParamInfo<int>& info) {
    return "seed" + std::to_string(info.param);
  }
  static auto Seeds(int count) {
    const char* text = std::getenv("SNOWBOUND_SEED_BASE");
    const int base = text ? std::atoi(text) : 0;
    return testing::Range(base + 1, base + count + 1);
  }

 protected:
  static int Seed() { return GetParam(); }

  void TearDown() override {
    const Path suite = testing::UnitTest::GetInstance()->current_test_suite()->name();
    if (HasFailure()) run.play().Shot(suite.filename().string() + std::to_string(Seed()) + ".png");
  }

  // Nothing was left out, left over or complained of.
  void ExpectChapterFinished() const {
    EXPECT_EQ(run.DoneSteps(), ChapterSteps());
    EXPECT_THAT(run.play().Items(),
                testing::UnorderedElementsAre("inv_awl", "inv_blueball", "inv_burntgarland2"));
    EXPECT_THAT(run.Problems(), testing::IsEmpty());
  }

  StoryRun run{static_cast<std::uint64_t>(Seed())};
};

}  // namespace sb
