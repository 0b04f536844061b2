#include "tests/reliability/save_points.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "levels/make_game.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/reliability/monkey.h"

namespace sb {
namespace {

constexpr char kPlayer[] = "Tester";
// The bonus chapter as far as the bot can play it.
constexpr char kBonusPlayableThrough[] = "use_travelerskitext";
// Some of the story, so that a mode's save has something to lose.
constexpr std::array kStoryStepsBeforeModes = {"get_valve", "get_goldenclip", "use_valve"};
constexpr int kFramesPerMonkeyEvent = 20;

// The step after `step` in the main story's walkthrough: the first of the next chapter, for a chapter's end.
std::string StepAfter(const std::string& step) {
  const std::vector<std::string> steps = ChapterSteps("");
  return *(std::ranges::find(steps, step) + 1);
}

// The step before the story's end, whose credits would mark it won and end it.
std::string StepBefore(const std::string& step) {
  const std::vector<std::string> steps = ChapterSteps("");
  return *(std::ranges::find(steps, step) - 1);
}

bool IsMode(Way way) { return way != Way::kStory && way != Way::kBonus && way != Way::kPhone; }

Config ConfigOf(Way way) {
  Config config;
  if (way != Way::kPhone) return config;
  config.Set("platform", "android");
  config.Set("free_to_play", "true");
  return config;
}

Story StoryOf(Way way) { return way == Way::kBonus ? Story::kBonus : Story::kMain; }

// A save point of a chapter, played on by the bot from where its save left it.
class ChapterRun : public PointRun {
 public:
  ChapterRun(const SavePoint& point, std::uint64_t seed, const Path& folder)
      : point_(point), run_(seed, folder, ConfigOf(point.way), StoryOf(point.way)) {}

  void PlayOn(int frames) override {
    run_.PlayTo(point_.toward, {.interrupt = [&] { return --frames <= 0; }});
  }
  const Context& level() const override { return run_.level(); }
  std::vector<std::string> Problems() const override { return run_.Problems(); }

  // Saved as each step is done, when someone is told.
  void PlayThrough(const std::string& last_step, const std::function<void(const std::string&)>& on_step) {
    for (const std::string& step : ChapterSteps(last_step, StoryOf(point_.way))) {
      run_.PlayTo(step);
      if (!on_step) continue;
      run_.level().common.SaveProfiles();
      on_step(step);
    }
  }

 private:
  const SavePoint& point_;
  StoryRun run_;
};

// A mode is entered the way the extras hub leads into it; a player who wanders out of it is led back in.
class ModeRun : public PointRun, public MonkeyHost {
 public:
  ModeRun(const SavePoint& point, std::uint64_t seed, const Path& folder)
      : way_(point.way),
        driver_(MakeGame, {.data_dir = folder, .seed = seed, .log_sink = TraceSink()}),
        monkey_(*this, seed) {
    BackIntoPlay();
  }

  void PlayOn(int frames) override {
    for (; frames > 0; frames -= kFramesPerMonkeyEvent) monkey_.Act();
  }
  const Context& level() const override { return LevelOf(driver_); }
  std::vector<std::string> Problems() const override { return driver_.Problems(); }

  Driver& play() const override { return driver_; }
  bool InMenu() const override { return level().common.is_inmenunow; }
  // The menu is not the mode's: there the monkey might delete the player, whose save is under test.
  int MenuPatience() const override { return 1; }
  void Restart() override {
    driver_.Restart();
    BackIntoPlay();
  }
  // A replay whose board was saved solved wins at once and goes back to the hub, where the player would
  // press Play again.
  void BackIntoPlay() override {
    constexpr int kLaunches = 2;
    for (int launch = 0; launch < kLaunches; ++launch) {
      AwaitLevel();
      if (!InMenu()) level().common.LevelSwitch("menu", "game");
      AwaitLevel();
      Launch();
      AwaitLevel();
      if (!InMenu()) return;
    }
    throw PlayError("the mode did not start");
  }

  // A player who has won both stories and done a little of the first.
  static void MakePlayer(const Context& menu) {
    menu.engine.platform.profiles.AddPlayer(kPlayer);
    menu.common.ProfileSet(kPlayer, /*skip_check=*/true);
    for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt})
      menu.profile_state.Of(type).common.gamewin = true;
    for (const char* step : kStoryStepsBeforeModes)
      menu.profile_state.Of(ProgressType::kStd).steps[step].done = true;
    menu.common.SaveProfiles();
  }

 private:
  void Launch() {
    const Context& menu = level();
    if (!menu.common.LoadProfile()) throw PlayError("there is no player to lead into the mode");
    auto* hub = menu.modules.Find<Extra>();
    if (!hub) throw PlayError("the menu has no extras hub");
    switch (way_) {
      case Way::kReplayedGame:
        return hub->PlayMg();
      case Way::kReplayedScene:
        return hub->PlayHo();
      case Way::kSecretGame:
        return hub->PlaySg();
      default:
        return hub->PlayExp();
    }
  }
  static Log::Sink TraceSink() {
    if (!std::getenv("SNOWBOUND_TRACE")) return {};
    return [](auto line) { std::cerr << line << '\n'; };
  }
  void AwaitLevel() {
    driver_.WaitUntil([this] { return !driver_.GetEngine().IsLevelSwitchPending(); }, "the next level");
    driver_.Settle();
  }

  Way way_;
  mutable Driver driver_;
  Monkey monkey_;
};

}  // namespace

const std::vector<SavePoint>& SavePoints() {
  static const std::vector<SavePoint> points = {
      {"chapter 1", Way::kStory, "", kChapterOneEnd},
      {"chapter 2", Way::kStory, StepAfter(kChapterOneEnd), kChapterTwoEnd},
      {"chapter 3", Way::kStory, StepAfter(kChapterTwoEnd), StepBefore(kStoryEnd)},
      {"bonus chapter", Way::kBonus, "", kBonusPlayableThrough},
      {"replayed mini-game", Way::kReplayedGame, "", ""},
      {"replayed scene", Way::kReplayedScene, "", ""},
      {"secret game", Way::kSecretGame, "", ""},
      {"expedition", Way::kExpedition, "", ""},
      {"phone", Way::kPhone, "", kChapterOneEnd},
  };
  return points;
}

int PointRun::StoryStepsDone() const {
  int done = 0;
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt}) {
    for (const auto& entry : level().profile_state.Of(type).steps) done += entry.second.done ? 1 : 0;
  }
  return done;
}

std::unique_ptr<PointRun> StartAt(const SavePoint& point, std::uint64_t seed, const Path& folder) {
  if (IsMode(point.way)) return std::make_unique<ModeRun>(point, seed, folder);
  return std::make_unique<ChapterRun>(point, seed, folder);
}

void WriteSave(const SavePoint& point, const Path& folder) {
  if (!IsMode(point.way)) {
    ChapterRun run(point, 1, folder);
    if (!point.from_step.empty()) run.PlayThrough(point.from_step, {});
    run.level().common.SaveProfiles();
    return;
  }
  {
    Driver menu(MakeGame, {.data_dir = folder});
    menu.WaitUntil([&] { return !menu.GetEngine().IsLevelSwitchPending(); }, "the menu");
    ModeRun::MakePlayer(LevelOf(menu));
  }
  ModeRun run(point, 1, folder);
  run.level().common.SaveProfiles();
}

void PlayAlong(const SavePoint& point, const Path& folder,
               const std::function<void(const std::string& step)>& on_step) {
  ChapterRun run(point, 1, folder);
  run.PlayThrough(point.toward, on_step);
}

}  // namespace sb
