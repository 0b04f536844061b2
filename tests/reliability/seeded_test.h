#pragma once

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/names.h"
#include "platform/files/folders.h"
#include "tests/reliability/story_run.h"
#include "tests/reliability/stretch_start.h"

namespace sb {

// What the environment variable SNOWBOUND_SEED_BASE adds to every seed, to try others than the usual ones.
inline int SeedBase() {
  const char* text = std::getenv("SNOWBOUND_SEED_BASE");
  return text ? std::atoi(text) : 0;
}

// A seed's share of a run over the whole chapter: one of the stretches into which its steps are cut, so that
// they run side by side. Each stretch begins from a saved game in which the steps before it are done, as the
// bot leaves them, and draws whatever is random in a step from the seed and the step alone, so that the
// stretches together play every step with the same restarts, moments and monkey's turns as one run over all
// the steps would.
struct SeedStretch {
  int seed = 1;
  int stretch = 1;  // Counted from 1.
  int stretches = 1;
};

inline void PrintTo(const SeedStretch& param, std::ostream* out) {
  *out << "seed " << param.seed << ", stretch " << param.stretch << " of " << param.stretches;
}

// Where a step's random numbers begin, the same whichever stretch plays it.
inline std::uint64_t StepSeed(int seed, std::size_t index) {
  constexpr int kIndexBits = 32;
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << kIndexBits | index;
}

// The steps that a stretch plays, from `begin` up to `end`, as indices into the chapter's steps.
struct StepSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A test that plays the whole chapter for each seed, in stretches, and is named after both:
// ".../seed3_stretch2". The seed base is added to every seed. A failure leaves a picture of the screen in the
// working folder. Setting the environment variable SNOWBOUND_PLAYED_STARTS has the bot play the steps before
// the stretch from a new game and save them instead, to tell a fault of the written save from one of play.
template <Story kStory>
class SeededStoryTest : public testing::TestWithParam<SeedStretch> {
 public:
  // The configuration can make the game a phone. The chapter's `last_alone` last steps, where they cost as
  // much as a stretch, are the last stretch by themselves.
  explicit SeededStoryTest(Config config = {}, std::size_t last_alone = 0)
      : stretch(Stretch(ChapterSteps(LastStep(), kStory).size(), last_alone)),
        run(static_cast<std::uint64_t>(Seed()), StretchStart(), std::move(config), kStory) {
    if (IsPlayedStart()) PlayTheStepsBefore();
    if (!IsPlayedStart() && stretch.begin > 0 && !opens_a_chapter_) GoWhereTheLastStepWasDone();
    purse_at_stretch = run.Purse();
  }

  static std::string NameOf(const testing::TestParamInfo<SeedStretch>& info) {
    return "seed" + std::to_string(info.param.seed) + "_stretch" + std::to_string(info.param.stretch);
  }
  // Every one of `count` seeds, each in `stretches` stretches of about the same cost.
  static auto Seeds(int count, int stretches = 1) {
    std::vector<SeedStretch> params;
    const int base = SeedBase();
    for (int seed = base + 1; seed <= base + count; ++seed) {
      for (int stretch = 1; stretch <= stretches; ++stretch) params.push_back({seed, stretch, stretches});
    }
    return testing::ValuesIn(params);
  }

 protected:
  static int Seed() { return testing::TestWithParam<SeedStretch>::GetParam().seed; }

  // Which of the chapter's `count` steps this test plays. Later steps cost more, since the record that every
  // save and start goes through grows with them: taking a step's cost to rise evenly to twice the first's,
  // each stretch gets as much of the whole cost as the others, and the later ones fewer steps.
  static StepSpan Stretch(std::size_t count, std::size_t last_alone) {
    const SeedStretch& param = testing::TestWithParam<SeedStretch>::GetParam();
    if (last_alone > 0 && param.stretch == param.stretches) return {count - last_alone, count};
    const std::size_t shared_steps = count - last_alone;
    const int shared_stretches = last_alone > 0 ? param.stretches - 1 : param.stretches;
    const auto end_of = [&](int stretch) {
      const double cost = static_cast<double>(stretch) / shared_stretches;
      return static_cast<std::size_t>(
          std::lround(static_cast<double>(shared_steps) * (std::sqrt(1 + 3 * cost) - 1)));
    };
    return {end_of(param.stretch - 1), end_of(param.stretch)};
  }

  void TearDown() override {
    const Path suite = testing::UnitTest::GetInstance()->current_test_suite()->name();
    const SeedStretch& param = testing::TestWithParam<SeedStretch>::GetParam();
    if (HasFailure()) {
      run.play().Shot(fmt::format("{}{}_{}.png", suite.filename().string(), param.seed, param.stretch));
    }
  }

  // The last step that the test plays: the story's end, or the bonus chapter's. The stretches are cut from
  // its steps before the test begins.
  static std::string LastStep() { return kStory == Story::kBonus ? kBonusChapterEnd : kStoryEnd; }
  // What the chapter's end leaves in the bar for later; the story's end leaves nothing.
  static std::vector<std::string> LeftOver() {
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

  // At the end of a stretch, every step up to its last is done and nothing was complained of; the last
  // stretch finishes the chapter.
  void ExpectStretchFinished() const {
    const std::vector<std::string> steps = ChapterSteps(LastStep(), kStory);
    if (stretch.end == steps.size()) return ExpectChapterFinished();
    const std::string& last = steps[stretch.end - 1];
    EXPECT_EQ(run.DoneSteps(last), ChapterSteps(last, kStory));
    EXPECT_THAT(run.Problems(), testing::IsEmpty());
  }

  // On the phone: what the stretch's own steps met of the purse, written out and kept with the test's result.
  PurseCounts ReportThePurse() const {
    const PurseCounts met = run.Purse() - purse_at_stretch;
    std::cout << fmt::format("[ purse    ] {} checks refused, {} waits, {} purchases\n", met.refused,
                             met.waits, met.purchases);
    testing::Test::RecordProperty("refused", met.refused);
    testing::Test::RecordProperty("waits", met.waits);
    testing::Test::RecordProperty("purchases", met.purchases);
    return met;
  }
  // On the phone with a small purse: checks were refused in the stretch's own steps, and the bot got past
  // them, mostly by waiting for the refill. Its purchases are drawn at one refusal in several, so a stretch
  // may hold none.
  void ExpectThePurseRanDry() const {
    const PurseCounts met = ReportThePurse();
    EXPECT_GT(met.refused, 0) << "the purse never ran dry";
    EXPECT_GT(met.waits, 0) << "the bot never waited for the refill";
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

  // The stretch's own steps, as indices into the chapter's.
  const StepSpan stretch;

 private:
  static bool IsPlayedStart() { return std::getenv("SNOWBOUND_PLAYED_STARTS") != nullptr; }

  // The folder of the game, holding the save that the stretch begins from; none for the first stretch,
  // which begins a new game.
  Path StretchStart() {
    if (stretch.begin == 0 || IsPlayedStart()) return {};
    opens_a_chapter_ = WriteStretchStart(start_.path(), kStory == Story::kBonus, stretch.begin);
    return start_.path();
  }
  // The save stands in its chapter's first room; a bot that had played on would stand in the room of the
  // last step done there, rather than in a close-up. Late in the third chapter the way on from the chapter's
  // first room is not shown.
  void GoWhereTheLastStepWasDone() {
    const std::vector<std::string> steps = ChapterSteps(LastStep(), kStory);
    run.play().Settle();  // Past the level's own way into its saved room.
    for (std::size_t index = stretch.begin; index-- > 0;) {
      const HintEntry* row = run.level().common_impl.FindHint(steps[index]);
      if (!row || !row->room.starts_with("rm_")) continue;
      if (row->room == run.play().Room()) return;
      run.level().cmn.GotoRoom(row->room);
      return run.play().Settle();
    }
  }
  // As the game would have saved them at the last of them.
  void PlayTheStepsBefore() {
    const std::vector<std::string> steps = ChapterSteps(LastStep(), kStory);
    for (std::size_t index = 0; index < stretch.begin; ++index) run.PlayTo(steps[index]);
    run.level().common.SaveProfiles();
    run.Restart();
  }

  TemporaryFolder start_;
  bool opens_a_chapter_ = false;  // The stretch's first step is its chapter's.

 protected:
  StoryRun run;
  PurseCounts purse_at_stretch;  // What the run had met before the stretch's first step.
};

using SeededTest = SeededStoryTest<Story::kMain>;

}  // namespace sb
