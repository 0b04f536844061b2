#include <set>

#include "tests/reliability/seeded_test.h"
#include "tests/reliability/story_facts.h"

namespace sb {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr int kShares = 4;
constexpr int kMomentSeeds = 4;
constexpr int kRestartsPerPowerCut = 6;
constexpr int kLongestMoveFrames = 150;
constexpr float kLongestWatchSeconds = 6;

// Over the whole story, and the handing over from each chapter to the next.
class RestartAfterStepTest : public SeededTest {
 protected:
  std::string LastStep() const override { return kStoryEnd; }
};

// The seeds share the steps among them, so that several steps are played live between two restarts.
TEST_P(RestartAfterStepTest, ChangesNothing) {
  int index = Seed();
  for (const std::string& step : ChapterSteps(LastStep())) {
    SCOPED_TRACE("at " + step);
    ASSERT_NO_THROW(run.PlayTo(step));
    // After the story's last step the credits mark it won, and a restart rightly begins afresh.
    if (index++ % kShares == 0 && step != kStoryEnd) {
      EXPECT_THAT(ChangesByRestart(run), IsEmpty());
    }
  }
  ExpectChapterFinished();
}

class RestartInMidStepTest : public SeededTest {
 protected:
  std::string LastStep() const override { return kStoryEnd; }

  // Plays until some moment inside the step: within its cut-scene, just after its win, or while it is busy.
  // Answers the kind of moment, or "" when the step was over first.
  std::string PlayInto(const std::string& step) {
    const bool is_win = step.starts_with("win_");
    int frames = random.Int(1, kLongestMoveFrames);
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

  Random random{static_cast<std::uint64_t>(Seed())};
};

TEST_P(RestartInMidStepTest, LosesNothing) {
  std::set<std::string> moments;
  std::vector<std::string> autosaved;
  for (const std::string& step : ChapterSteps(LastStep())) {
    SCOPED_TRACE("inside " + step);
    const std::vector<std::string> done_before = run.DoneSteps(LastStep());
    const std::string room_before = run.play().Room();
    if (const std::string moment = step == kStoryEnd ? "" : PlayInto(step); !moment.empty()) {
      moments.insert(moment);
      const std::vector<std::string> done = run.DoneSteps(LastStep());
      const bool quits = random.Int(1, kRestartsPerPowerCut) > 1;
      SCOPED_TRACE(quits ? "quitting" : "cutting the power");
      quits ? run.Restart() : run.CutPower();
      EXPECT_THAT(run.DoneSteps(LastStep()), IsSupersetOf(quits ? done : autosaved));
    }
    ASSERT_NO_THROW(run.PlayTo(step));
    if (run.play().Room() != room_before) autosaved = done_before;  // Every change of rooms saves.
  }
  ExpectChapterFinished();
  EXPECT_THAT(moments, IsSupersetOf({"clip", "win", kCutScenes[0], kCutScenes[1], kCutScenes[2]}));
}

INSTANTIATE_TEST_SUITE_P(WholeStory, RestartAfterStepTest, SeededTest::Seeds(kShares), SeededTest::NameOf);
INSTANTIATE_TEST_SUITE_P(WholeStory, RestartInMidStepTest, SeededTest::Seeds(kMomentSeeds),
                         SeededTest::NameOf);

}  // namespace
}  // namespace sb
