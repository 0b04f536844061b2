/*
 * Plays one player's game over several starts of the process. Each start builds or restarts a
 * Driver and then goes through EnterStory, which leads from the menu into the run's own story.
 * Since `options_` outlives the drivers, the seed, the data folder and the log sink stay the same
 * from one to the next. Through that sink Count reads the debug log line by line and keeps the
 * purse's tallies, while CutPower carries over the problems of the driver that it drops.
 */
#include "tests/reliability/story_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "levels/level/walkthrough.h"
#include "levels/levelext/walkthrough.h"
#include "levels/make_game.h"
#include "tools/playtest/begin_chapter.h"

namespace sb {
namespace {

constexpr char kPlayer[] = "Tester";
// What the debug log says at each refusal of a check that charges, and where the bot gets past one.
constexpr std::string_view kRefused = ": refused";
// Such a line also ends with `kRefused`, so Count has to rule it out: "[PHONE] check a: refused"
// adds one to the refusals, "[PHONE] check a only: refused" adds none.
constexpr std::string_view kCheckOnly = " only: refused";
constexpr std::string_view kPhoneCheck = "[PHONE] check ";
constexpr std::string_view kWait = "BotLog: waits for the energy to refill";
constexpr std::string_view kPurchase = "CallPurchaseItem->itemName:";

}  // namespace

std::vector<std::string> ChapterSteps(const std::string& last_step, Story story) {
  std::vector<std::string> steps = story == Story::kBonus ? BonusWalkthrough() : StoryWalkthrough();
  if (const auto last = std::ranges::find(steps, last_step); last != steps.end())
    steps.erase(last + 1, steps.end());
  return steps;
}

// The folder's path is read in this list, so `scratch_` must stay declared before `options_`.
StoryRun::StoryRun(std::uint64_t seed, const Path& data_dir, Config config, Story story)
    : story_(story),
      options_{.data_dir = data_dir.empty() ? scratch_.path() / "player" : data_dir,
               .seed = seed,
               .config = std::move(config)} {
  std::filesystem::create_directories(options_.data_dir);
  const bool traces = std::getenv("SNOWBOUND_TRACE") != nullptr;
  // Set before Start, so that the lines of the first start are counted too. It holds `this`, so a
  // run must stay where it was made.
  options_.log_sink = [this, traces](std::string_view line) {
    Count(line);
    if (traces) std::cerr << line << '\n';
  };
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
  // The copy is taken while the driver still lives, and its problems are read before it goes. Its
  // last save then falls into the folder that is removed, and the rename leaves `kept` free for
  // the next cut.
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
  // The menu offers a player who has won the main story both stories, and the monkey may have chosen the
  // other one: a run goes back to its own, as the play choice would.
  const ProgressType own = story_ == Story::kBonus ? ProgressType::kExt : ProgressType::kStd;
  if (!InMenu() && level().cmn.ActiveProgressType() != own) {
    level().common.LevelSwitch("menu", "game");
    await_level();
  }
  if (InMenu()) level().profile_state.currentprogress = own;
  if (InMenu() && !ResumeStory(level())) {
    story_ == Story::kBonus ? BeginBonusChapter(play(), kPlayer) : BeginStory(level(), kPlayer);
  }
  await_level();
}

void StoryRun::Count(std::string_view line) {
  if (line.starts_with(kPhoneCheck) && line.ends_with(kRefused) && !line.ends_with(kCheckOnly))
    ++purse_.refused;
  if (line == kWait) ++purse_.waits;
  if (line.starts_with(kPurchase)) ++purse_.purchases;
}

bool StoryRun::IsDone(const std::string& step) const {
  return level()
      .profile_state.Of(story_ == Story::kBonus ? ProgressType::kExt : ProgressType::kStd)
      .IsDone(step);
}

std::vector<std::string> StoryRun::DoneSteps(const std::string& last_step) const {
  const bool is_bonus = story_ == Story::kBonus;
  // For the bonus chapter an empty `last_step` is handed on as it is: it matches no step, so the
  // whole list stays.
  std::vector<std::string> steps =
      ChapterSteps(last_step.empty() && !is_bonus ? kChapterOneEnd : last_step, story_);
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
  // CutPower stores this whole list back, so the problems add up over several cuts.
  std::vector<std::string> problems = earlier_problems_;
  for (const std::string& problem : driver_->Problems()) problems.push_back(problem);
  return problems;
}

}  // namespace sb
