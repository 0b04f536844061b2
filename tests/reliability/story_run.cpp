#include "tests/reliability/story_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "levels/level/walkthrough.h"
#include "levels/make_game.h"

namespace sb {
namespace {

constexpr char kPlayer[] = "Tester";

}  // namespace

std::vector<std::string> ChapterSteps(const std::string& last_step) {
  std::vector<std::string> steps = StoryWalkthrough();
  steps.erase(std::ranges::find(steps, last_step) + 1, steps.end());
  return steps;
}

StoryRun::StoryRun(std::uint64_t seed, const Path& data_dir, Config config)
    : options_{.data_dir = data_dir.empty() ? scratch_.path() / "player" : data_dir,
               .seed = seed,
               .config = std::move(config)} {
  std::filesystem::create_directories(options_.data_dir);
  if (std::getenv("SNOWBOUND_TRACE")) options_.log_sink = [](auto line) { std::cerr << line << '\n'; };
  Start();
}

void StoryRun::Start() {
  driver_ = std::make_unique<Driver>(MakeGame, options_);
  EnterStory();
}

void StoryRun::Restart() {
  driver_->Restart();
  EnterStory();
}

// A driver saves as it ends, so the files are put back as they were before that.
void StoryRun::CutPower() {
  const Path kept = scratch_.path() / "kept";
  std::filesystem::copy(options_.data_dir, kept, std::filesystem::copy_options::recursive);
  earlier_problems_ = Problems();
  driver_.reset();
  std::filesystem::remove_all(options_.data_dir);
  std::filesystem::rename(kept, options_.data_dir);
  Start();
}

void StoryRun::EnterStory() {
  const auto await_level = [this] {
    play().WaitUntil([this] { return !play().GetEngine().IsLevelSwitchPending(); }, "the next level");
  };
  await_level();
  if (InMenu() && !ResumeStory(level())) BeginStory(level(), kPlayer);
  await_level();
}

bool StoryRun::IsDone(const std::string& step) const {
  return level().profile_state.Of(ProgressType::kStd).IsDone(step);
}

std::vector<std::string> StoryRun::DoneSteps(const std::string& last_step) const {
  std::vector<std::string> steps = ChapterSteps(last_step);
  std::erase_if(steps, [this](const std::string& step) { return !IsDone(step); });
  return steps;
}

bool StoryRun::InMenu() const { return level().common.is_inmenunow; }

std::string StoryRun::OpenCutScene() const {
  for (const char* dialog : kCutScenes) {
    if (play()[dialog].Input()) return dialog;
  }
  return "";
}

std::vector<std::string> StoryRun::Problems() const {
  std::vector<std::string> problems = earlier_problems_;
  for (const std::string& problem : driver_->Problems()) problems.push_back(problem);
  return problems;
}

}  // namespace sb
