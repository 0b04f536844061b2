#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/reliability/seeded_test.h"
#include "tests/reliability/small_purse.h"
#include "tests/reliability/story_facts.h"

namespace sb {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kShares = 4;
constexpr int kMomentSeeds = 4;
constexpr int kRestartsPerPowerCut = 6;
constexpr int kLongestMoveFrames = 150;
// A won puzzle hands the game back within a few frames when nothing is said after it.
constexpr int kLongestAfterWinFrames = 10;
constexpr float kLongestWatchSeconds = 6;
// Each seed's run is played in so many stretches side by side, so that none takes long.
constexpr int kStoryStretches = 7;
constexpr int kBonusStretches = 2;
// On the phone, one seed, whose refusals and the bot's answers to them are drawn anew at every step.
constexpr int kPhoneSeeds = 1;
constexpr int kPhoneStoryStretches = 7;
constexpr int kPhoneBonusStretches = 2;

template <Story kStory>
class RestartTest : public SeededStoryTest<kStory> {
 protected:
  using SeededStoryTest<kStory>::SeededStoryTest;
  // After the story's last step the credits mark it won, and a restart rightly begins afresh.
  static bool IsEnd(const std::string& step) { return step == kStoryEnd || step == kBonusChapterEnd; }
};

// Over the whole story, and the handing over from each chapter to the next; and over the bonus chapter.
template <Story kStory>
class RestartAfterStep : public RestartTest<kStory> {
 protected:
  using RestartTest<kStory>::RestartTest;

  // The seeds share the steps among them, so that several steps are played live between two restarts.
  void ExpectRestartsChangeNothing() {
    const std::vector<std::string> steps = ChapterSteps(this->LastStep(), kStory);
    for (std::size_t index = this->stretch.begin; index < this->stretch.end; ++index) {
      const std::string& step = steps[index];
      SCOPED_TRACE("at " + step);
      ASSERT_NO_THROW(this->run.PlayTo(step));
      const bool restarts = (this->Seed() + index) % kShares == 0 && !this->IsEnd(step);
      if (restarts) {
        EXPECT_THAT(ChangesByRestart(this->run), IsEmpty());
      }
    }
    this->ExpectStretchFinished();
  }
};
using RestartAfterStepTest = RestartAfterStep<Story::kMain>;
using BonusRestartAfterStepTest = RestartAfterStep<Story::kBonus>;

TEST_P(RestartAfterStepTest, ChangesNothing) { ExpectRestartsChangeNothing(); }
TEST_P(BonusRestartAfterStepTest, ChangesNothing) { ExpectRestartsChangeNothing(); }

// The same on the phone, whose purse runs dry every few actions: what a refusal left, and what the bot's
// waits and purchases changed, a restart keeps.
template <Story kStory>
class PhoneRestartAfterStep : public RestartAfterStep<kStory> {
 protected:
  PhoneRestartAfterStep() : RestartAfterStep<kStory>(SmallPurse(RestartAfterStep<kStory>::Seed())) {}
};
using PhoneRestartAfterStepTest = PhoneRestartAfterStep<Story::kMain>;
using BonusPhoneRestartAfterStepTest = PhoneRestartAfterStep<Story::kBonus>;

TEST_P(PhoneRestartAfterStepTest, ChangesNothing) {
  ExpectRestartsChangeNothing();
  ExpectThePurseRanDry();
}
TEST_P(BonusPhoneRestartAfterStepTest, ChangesNothing) {
  ExpectRestartsChangeNothing();
  ExpectThePurseRanDry();
}

// The kinds of moment that a run of a seed must meet: most in each of its stretches, a rare one in the
// stretch that holds its step.
struct KindsOfMoment {
  std::vector<std::string> in_every_stretch;
  std::vector<std::pair<int, std::string>> in_one_stretch;  // The stretch, counted from 1, and the kind.

  std::vector<std::string> Of(int stretch) const {
    std::vector<std::string> kinds = in_every_stretch;
    for (const auto& [where, kind] : in_one_stretch) {
      if (where == stretch) kinds.push_back(kind);
    }
    return kinds;
  }
};

template <Story kStory>
class RestartInMidStep : public RestartTest<kStory> {
 protected:
  using RestartTest<kStory>::run;

  // Plays until some moment inside the step: within its cut-scene, just after its win, or while it is busy.
  // Answers the kind of moment, or "" when the step was over first.
  std::string PlayInto(const std::string& step) {
    const bool is_win = step.starts_with("win_");
    int frames = random.Int(1, is_win ? kLongestAfterWinFrames : kLongestMoveFrames);
    const auto is_time = [&] {
      const bool counts = is_win ? run.IsDone(step) : !run.play().GetGame().IsSettled();
      return !run.OpenCutScene().empty() || (counts && --frames == 0);
    };
    if (run.PlayTo(step, {.interrupt = is_time})) return "";
    const std::string cut_scene = run.OpenCutScene();
    if (cut_scene.empty()) return is_win ? "win" : "clip";
    run.play().Wait(random.Real(0, kLongestWatchSeconds));
    return cut_scene;
  }

  // Every kind of moment comes up somewhere in the story: in each stretch, those of `kinds_of_moment` that
  // belong to it.
  void ExpectNothingLostInMidStep(const KindsOfMoment& kinds_of_moment) {
    std::set<std::string> moments;
    const std::string last = this->LastStep();
    // The save that the stretch began from.
    std::vector<std::string> autosaved = run.DoneSteps(last);
    const std::vector<std::string> steps = ChapterSteps(last, kStory);
    for (std::size_t index = this->stretch.begin; index < this->stretch.end; ++index) {
      const std::string& step = steps[index];
      SCOPED_TRACE("inside " + step);
      random = Random(StepSeed(this->Seed(), index));
      const std::vector<std::string> done_before = run.DoneSteps(last);
      const std::string room_before = run.play().Room();
      const bool stops = !this->IsEnd(step);
      if (const std::string moment = stops ? PlayInto(step) : ""; !moment.empty()) {
        moments.insert(moment);
        const std::vector<std::string> done = run.DoneSteps(last);
        const bool quits = random.Int(1, kRestartsPerPowerCut) > 1;
        SCOPED_TRACE(quits ? "quitting" : "cutting the power");
        quits ? run.Restart() : run.CutPower();
        EXPECT_THAT(run.DoneSteps(last), IsSupersetOf(quits ? done : autosaved));
      }
      ASSERT_NO_THROW(run.PlayTo(step));
      if (run.play().Room() != room_before) autosaved = done_before;  // Every change of rooms saves.
    }
    this->ExpectStretchFinished();
    EXPECT_THAT(moments, IsSupersetOf(kinds_of_moment.Of(this->GetParam().stretch)));
  }

  Random random{0};
};
using RestartInMidStepTest = RestartInMidStep<Story::kMain>;
using BonusRestartInMidStepTest = RestartInMidStep<Story::kBonus>;

// The story's one flashback comes in its first stretch, and so does its first film.
TEST_P(RestartInMidStepTest, LosesNothing) {
  ExpectNothingLostInMidStep({.in_every_stretch = {"clip", "win", kCutScenes[0]},
                              .in_one_stretch = {{1, kCutScenes[1]}, {1, kCutScenes[2]}}});
}
// The bonus chapter has no flashback of its own, and its films come near its end.
TEST_P(BonusRestartInMidStepTest, LosesNothing) {
  ExpectNothingLostInMidStep({.in_every_stretch = {"clip", "win", kCutScenes[0]},
                              .in_one_stretch = {{kBonusStretches, kCutScenes[2]}}});
}

INSTANTIATE_TEST_SUITE_P(WholeStory, RestartAfterStepTest, SeededTest::Seeds(kShares, kStoryStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(WholeStory, RestartInMidStepTest, SeededTest::Seeds(kMomentSeeds, kStoryStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusRestartAfterStepTest, SeededTest::Seeds(kShares, kBonusStretches),
                         SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(PhoneStory, PhoneRestartAfterStepTest,
                         SeededTest::Seeds(kPhoneSeeds, kPhoneStoryStretches), SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(PhoneBonusChapter, BonusPhoneRestartAfterStepTest,
                         SeededTest::Seeds(kPhoneSeeds, kPhoneBonusStretches), SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(BonusChapter, BonusRestartInMidStepTest,
                         SeededTest::Seeds(kMomentSeeds, kBonusStretches), SeededTest::NameOf);

}  // namespace
}  // namespace sb
