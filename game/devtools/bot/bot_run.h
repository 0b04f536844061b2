#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/optional_modules.h"
#include "game/devtools/bot/bot_clicks.h"
#include "game/devtools/bot/bot_detours.h"
#include "game/devtools/bot/bot_hints.h"
#include "game/devtools/bot/bot_items.h"
#include "game/devtools/bot/bot_locks.h"
#include "game/devtools/bot/bot_memory.h"
#include "game/devtools/bot/bot_purse.h"
#include "game/devtools/bot/bot_settings.h"
#include "game/devtools/bot/bot_survey.h"
#include "game/devtools/bot/bot_travel.h"
#include "game/devtools/bot/gate_graph.h"
#include "game/devtools/bot/log_capture.h"
#include "game/devtools/bot/player_loop.h"
#include "game/devtools/bot/step_loop.h"
#include "game/devtools/bot/step_moves.h"

namespace sb {

// One run of the test bot, from its start to its stop: a chain of bot steps, each of which takes one decision
// and schedules the next. Everything that a start must clear is a member of it, and its timers die with it.
class BotRun : public Service, public std::enable_shared_from_this<BotRun> {
 public:
  BotRun(const Context& context, BotSettings run_settings, BotMemory& level_memory);
  ~BotRun();

  // Takes the game over and makes the first bot step.
  void Start();
  // Gives the game back and writes the report. `failure` is also logged.
  void Stop(const std::string& failure = "");
  TestBot::State GetState() const { return state_; }
  bool IsRunning() const { return state_ == TestBot::State::kRunning; }
  const std::string& Failure() const { return failure_; }
  // The last bot step ended in a script error, so no other is scheduled.
  bool IsBrokenOff() const { return !step_ended_; }
  bool IsGoalReached() const;

  void BotStep();
  void BotStepWait(float periods = 1);
  void After(float seconds, Callback callback, const std::string& timer_name = "");
  void BotLog(const std::string& text) const;
  void BotMakeScreenshot();

  const BotSettings settings;
  BotMemory& memory;
  BotSurvey survey;
  GateGraph graph;
  BotLocks locks;
  BotClicks clicks;
  BotItems items;
  BotTravel travel;
  BotHints hints;
  BotDetours detours;
  StepMoves moves;
  BotPurse purse;

 private:
  void GiveGameBack();

  StepLoop step_loop_;
  PlayerLoop player_loop_;
  std::optional<LogCapture> capture_;
  TestBot::State state_ = TestBot::State::kIdle;
  std::string failure_;
  bool step_ended_ = true;
};

}  // namespace sb
