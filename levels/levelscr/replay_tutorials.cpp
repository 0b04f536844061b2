/*
 * Runs the replay level's tutorial boxes from one table. TutorInit binds a click to each row and
 * adds its step to the level's progress lists. OfferTutorial shows a box and keeps its step in
 * tutorial_current; the click leads to AnswerTutorial, which marks the step done and offers the
 * row's next one after a short delay. TutorInit has to run first, since OfferTutorial ignores a
 * step that has no entry in tutorials_.
 */
#include <algorithm>
#include <array>

#include "game/hubs.h"
#include "levels/levelscr/replay_level.h"

namespace sb {
namespace {

constexpr char kOpening[] = "tutorial_opnscr";
constexpr float kNextDelay = 0.3f;

struct ReplayTutorial {
  const char* step;
  const char* next;  // Offered a moment after this one is answered.
  Vec2 pos;
};
constexpr std::array<ReplayTutorial, 5> kTutorials{{
    {kOpening, "tutorial_counterscr", {512, 300}},
    {"tutorial_counterscr", "tutorial_timerscr", {500, 300}},
    {"tutorial_timerscr", "tutorial_achscr", {500, 325}},
    {"tutorial_achscr", "", {500, 390}},
    {"tutorial_prgbar", "", {512, 420}},
}};

const ReplayTutorial* FindTutorial(const std::string& step) {
  const auto* found =
      std::ranges::find_if(kTutorials, [&](const ReplayTutorial& each) { return each.step == step; });
  return found == kTutorials.end() ? nullptr : found;
}

}  // namespace

void ReplayLevel::TutorInit() {
  tutorials_.clear();
  tutorial_current.clear();
  for (const ReplayTutorial& tutorial : kTutorials) {
    const std::string step = tutorial.step;
    tutorials_[step].click = [this, step] { AnswerTutorial(step); };
    game.tutorial_progress.push_back(step);
    game.progress_names.push_back(step);
  }
}

// An answered or disabled box leaves tutorial_current empty, which matches no entry, so the result
// is null.
const TutorialHost::Answers* ReplayLevel::CurrentTutorial() const {
  const auto found = tutorials_.find(tutorial_current);
  return found == tutorials_.end() ? nullptr : &found->second;
}

void ReplayLevel::TutorialDisable() {
  tutorial_current.clear();
  for (const ReplayTutorial& tutorial : kTutorials) cmn.SetEventDone(tutorial.step);
}

bool ReplayLevel::TutorialGameModeCheck(const std::string& tutorial) {
  if (profile_state.gamemode == GameMode::kCustom && !profile_state.gamemode_custom.tutorial)
    cmn.SetEventDone(tutorial);
  // The first box opens the way for all the others.
  const bool opened = tutorial == kOpening || ld.CheckRequirements(kOpening);
  // tutorial_prgbar follows no other row, yet it too waits until tutorial_opnscr is done.
  return !ld.CheckRequirements(tutorial) && opened;
}

void ReplayLevel::OfferTutorial(const std::string& tutorial) {
  const ReplayTutorial* found = FindTutorial(tutorial);
  if (!found || !tutorials_.contains(tutorial) || !TutorialGameModeCheck(tutorial)) return;
  tutorial_current = tutorial;
  interface.TutorialShow("str_" + tutorial, {.pos = found->pos});
}

void ReplayLevel::AnswerTutorial(const std::string& tutorial) {
  tutorial_current.clear();
  interface.TutorialHide();
  // Marked before the next offer, whose check needs tutorial_opnscr done.
  cmn.SetEventDone(tutorial);
  // The lookup can't fail, as clicks are bound only to steps of kTutorials. An empty next, as for
  // tutorial_achscr, ends the chain.
  const std::string next = FindTutorial(tutorial)->next;
  if (!next.empty()) ld.StartTimer(kNextDelay, [this, next] { OfferTutorial(next); });
}

}  // namespace sb
