/*
 * Drives the run from timer to timer: BotStep hands over to the player loop or the step loop, as
 * the settings say, and a scene timer made by After calls it again. Start and Stop bracket that
 * chain, and what Start changes in the log sink, the drag switch and the clock is put back by
 * GiveGameBack. The log is captured between the two, so Stop has to take its report out before
 * GiveGameBack drops the capture.
 */
#include "game/devtools/bot/bot_run.h"

#include <exception>
#include <utility>

#include "engine/input/script_drags.h"
#include "game/hubs.h"
#include "game/services/tutorial_answers.h"

namespace sb {
namespace {

constexpr char kTimerPrefix[] = "tmr_cheater_bot_";

}  // namespace

// Members are built in the order in which the header declares them, so `settings` and `memory` are
// ready before the first part receives `*this`. The parts further down are not, so a part's
// constructor must not reach for them.
BotRun::BotRun(const Context& context, BotSettings run_settings, BotMemory& level_memory)
    : Service(context),
      settings(std::move(run_settings)),
      memory(level_memory),
      survey(context, *this),
      graph(context, *this),
      locks(context, *this),
      clicks(context, *this),
      items(context, *this),
      travel(context, *this),
      hints(context, *this),
      detours(context, *this),
      moves(context, *this),
      purse(context, *this),
      step_loop_(context, *this),
      player_loop_(context, *this) {}

// A level may end under a running bot. The drag switch goes with the level; the clock stays.
BotRun::~BotRun() {
  if (IsRunning()) engine.SetSpeed(1);
}

void BotRun::Start() {
  // Comes first, so that what is logged while the map is made is captured too.
  capture_.emplace(engine.log);
  interface.InventoryAutoHideSet(false, /*force=*/true);
  if (!settings.as_player) {
    auto* chapter = modules.Find<TutorialHost>("level");
    if (chapter && !game.tutorial_progress.empty()) chapter->TutorialDisable();
    ScriptDrags::Of(engine.GetInput()).suspended = true;
  }
  graph.BotMakeGateConnections();
  // Has to be set before the first step, because BotStep turns away when the run is not running.
  state_ = TestBot::State::kRunning;
  engine.SetSpeed(settings.speed);
  common.LogTrace("BotStart", engine.Speed(), common.GetCurrentRoom());
  BotStep();
}

void BotRun::Stop(const std::string& failure) {
  // Also makes a second call harmless: `capture_` is empty after the first one and could not be
  // read below.
  if (!IsRunning()) return;
  if (!failure.empty()) BotLog(failure);
  const bool had_errors = capture_->HasErrors();
  const std::string report = capture_->Report();
  const bool is_finished =
      settings.goal.empty() ? survey.IsAtCredits() || survey.FirstOpenStep().empty() : IsGoalReached();
  failure_ = failure;
  state_ = failure.empty() && is_finished ? TestBot::State::kFinished : TestBot::State::kStopped;

  GiveGameBack();
  engine.log.Trace(report);
  // The exit code is 0 only for a finished run without captured errors; a run that reaches its
  // goal but logged an error still quits with 1.
  if (settings.start > 0) engine.RequestQuit(had_errors || state_ != TestBot::State::kFinished ? 1 : 0);
}

void BotRun::GiveGameBack() {
  // Puts the former sink back before anything else is logged, so the report, which Stop writes
  // after this, is not captured in its turn.
  capture_.reset();
  BotLog("BotStop");
  if (profile_state.bot) profile_state.bot = BotRecord{};
  locks.CancelGuard();
  if (!settings.as_player) BotMakeScreenshot();
  ScriptDrags::Of(engine.GetInput()).suspended = false;
  engine.SetSpeed(1);
}

bool BotRun::IsGoalReached() const { return cmn.ActiveProgress().IsDone(settings.goal); }

void BotRun::BotStep() {
  if (!IsRunning()) return BotLog("BotStep: ERROR: Лишний запуск бота?");
  // Stays false when the step throws, since the rethrow skips the line that sets it again.
  // IsBrokenOff reads this.
  step_ended_ = false;
  try {
    settings.as_player ? player_loop_.Step() : step_loop_.Step();
  } catch (const std::exception& error) {
    // Nothing schedules the next step now. Only someone at the keyboard can start the bot again, so a run
    // that nobody watches ends here, as failed, instead of waiting for ever.
    if (settings.as_player || settings.start > 0) Stop(std::string("a bot step broke off: ") + error.what());
    throw;
  }
  step_ended_ = true;
}

void BotRun::BotStepWait(float periods) {
  After(settings.step_wait * periods, [this] { BotStep(); });
}

void BotRun::After(float seconds, Callback callback, const std::string& timer_name) {
  std::string name = timer_name;
  // Runs only when no name was given, and takes the first free number: with timers 1 and 2 in the
  // scene the new one gets 3.
  for (int number = 1; name.empty(); ++number) {
    if (std::string free = kTimerPrefix + std::to_string(number); !scene[free].Exists()) name = free;
  }
  // A player is not frozen by a pause, and has to get out of it.
  const Obj timer = scene.Create(name, ObjectKind::kTimer, settings.as_player ? kInterfaceLayer : kLevelRoot);
  // The timer is deleted first, which frees its name for a timer that the callback makes. The weak
  // pointer lets a timer outlast the run without calling into it, and the lock keeps the run alive
  // during the callback. The run must be owned by a shared_ptr, or the lock fails and no callback
  // is made.
  timer.StartTimer(seconds, [timer, run = weak_from_this(), callback = std::move(callback)] {
    timer.Delete();
    if (const auto alive = run.lock()) callback();
  });
}

void BotRun::BotLog(const std::string& text) const { engine.log.Trace("BotLog: " + text); }

void BotRun::BotMakeScreenshot() {
  engine.SaveScreenshot(settings.screenshot_folder + "/bot_" + common.GetCurrentRoom() + "_" +
                        std::to_string(++memory.screenshots) + ".png");
}

}  // namespace sb
