/*
 * Each call of `Step` makes one decision about the chapter's next step, from the survey's answers
 * and the handlers, hints and history in `bot.memory`. The checks run in a fixed order, and the
 * first that acts ends the call: the credits, the goal, a locked game, things in the way, forced
 * handlers and hints, then a step that keeps coming back. Only then is the step travelled to and
 * played, by a handler, a touch or `StepMoves`. The outcome is a wait that brings the next call, a
 * hand-over to another part of the bot, or a stop. `previous_step` carries the last decided step
 * over to later calls.
 */
#include "game/devtools/bot/step_loop.h"

#include <utility>

#include "engine/input/keys.h"
#include "game/devtools/bot/bot_objects.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr int kBonusChapterKey = keys::kF1 + kBonusChapterJump - 1;  // Jump N is on function key N.
constexpr int kMostDragWaits = 3;
constexpr float kTouchPeriods = 1.5f;

}  // namespace

void StepLoop::Step() {
  if (bot.survey.IsAtCredits()) {
    return MeetEnd("BotStep: основной час закончился, переходим в бонус", "BotStep: игра кончилась");
  }
  if (bot.IsGoalReached()) return bot.Stop();
  if (bot.locks.BotIsGameLocked(BotLocks::Check::kCounted)) return MeetLock();
  if (bot.detours.BotTryMapClose() || AnswerTutorial()) return bot.BotStepWait();

  const std::string step = bot.survey.BotGetNextProgresName();
  // Both run before the repeat check, so a step that a handler or a hint can still move is not
  // given up as stuck.
  if (RunForceHandler(step) || bot.hints.BotTryHint(step)) return bot.BotStepWait();
  if (bot.survey.BotIsStepChainLocked(step)) {
    bot.BotLog(
        "BotStep: бот залип на прогрессе (BOT_GAME_PRG_REPIATS_COUNT), последний выполненный прогресс " +
        PreviousStep("FIRST_STEP"));
    return bot.moves.BotStepSkip(step);
  }
  if (WaitForDraggedObject()) return bot.BotStepWait();

  // Reached when nothing is dragged or the waits are used up, so the next carried object gets its
  // full count again.
  drag_waits_ = 0;
  if (step.empty()) {
    common.LogTrace(bot.settings.auto_bonus, ToString(profile_state.currentprogress));
    return MeetEnd("BotStep: прогресс для следующего шага не найден, переходим в бонус",
                   "прогресс для следующего шага не найден");
  }
  Decide(step);
  // Stored after `Decide`, and not on the early returns above, so the lock handlers and the log
  // lines name the last step that was really decided.
  bot.memory.previous_step = step;
}

void StepLoop::MeetLock() {
  // A short lock is waited out. A long one is first offered to the handler of the previous step,
  // the last one decided before the lock, and the run stops only if that handler does not act.
  if (!bot.locks.IsLockedTooLong()) return bot.locks.BotStepWaitLock();
  if (bot.memory.lock_handlers.Execute(bot.memory.previous_step)) return bot.BotStepWait();
  bot.Stop("BotStep: Игра заблокированна (BOT_GAME_LOCK_CHECK_MAX), последний выполненный прогресс " +
           PreviousStep("FIRST_STEP"));
}

void StepLoop::MeetEnd(const std::string& bonus_line, const std::string& stop_line) {
  // The bonus follows only from the standard progress, so the end of the bonus chapter itself
  // stops the run.
  const bool goes_on = bot.memory.bonus_enabled && bot.settings.auto_bonus &&
                       profile_state.currentprogress == ProgressType::kStd;
  bot.BotLog((goes_on ? bonus_line : stop_line) + ", последний удачный шаг выполнен для прогресса '" +
             PreviousStep("nil") + "'");
  goes_on ? engine.GetInput().Key(kBonusChapterKey) : bot.Stop();
}

bool StepLoop::AnswerTutorial() {
  // Both objects must take input before the right button is pressed.
  if (!scene["int_tutorial_impl"].Input() || !scene["int_tutorial"].Input()) return false;
  scene["obj_int_tutorial_buttons_right"].Call(Event::kPress);
  bot.BotLog("BotStep: int_tutorial_impl calling event_mdown");
  return true;
}

bool StepLoop::RunForceHandler(const std::string& step) {
  if (!bot.memory.force_handlers.Execute(step)) return false;
  bot.BotLog("BotStep: ожидание ExecuteForceHandler для прогресса " + step);
  return true;
}

bool StepLoop::WaitForDraggedObject() {
  // With a limit of 3, two calls just wait and the third also clicks off the field. If the object
  // is still carried on the fourth call, this returns false and the step is decided regardless, so
  // a drag can't hold the run for ever.
  if (drag_waits_ >= kMostDragWaits || !bot.survey.BotIsAnyObjDraging()) return false;
  if (++drag_waits_ == kMostDragWaits) {
    bot.BotLog(std::string("BotTryObjClick >> ") + kDragCarrier +
               " >> в руках бота предмет? предидущий прогресс >> '" + PreviousStep("FALSE") + "'");
    bot.clicks.ClickAt(bot_objects::kOffField);  // A release alone would leave a carried item on the pointer.
  }
  return true;
}

// A step with a configured clicker is left to whatever that names.
bool StepLoop::ExecuteActionHandler(const std::string& step) {
  const std::string clicker = engine.config.Text("bot.clicker." + step);
  if (clicker.empty()) return bot.memory.action_handlers.Execute(step);
  // `insert` reports true only for a new name, so a step that is repeated logs its clicker once.
  if (bot.memory.logged_clickers.insert(step).second) {
    bot.BotLog("ExecuteActionHandler from config >> " + step);
    bot.BotLog(clicker);
  }
  return true;
}

void StepLoop::Decide(const std::string& step) {
  if (bot.detours.BotTryHoDialogClick(step) || bot.detours.BotTryMapOpen(step)) return bot.BotStepWait();
  // The row is copied because `row` points into the hint table; the copy lasts until `PlayRow`
  // returns, whatever the moves do to the table meanwhile.
  if (const HintEntry* row = common_impl.FindHint(step)) return PlayRow(step, HintEntry(*row));
  if (step.starts_with("opn_")) return OpenRoom(step);
  bot.BotLog("BotStep: не найден хинт для " + step);
  // `PassOver` is asked only when `no_hint_skip` is on; if it declines, the step is given up the
  // usual way.
  bot.settings.no_hint_skip&& bot.survey.PassOver(step) ? bot.BotStepWait() : bot.moves.BotStepSkip(step);
}

void StepLoop::PlayRow(const std::string& step, const HintEntry& row) {
  // Travel comes first, since the check for a puzzle looks at the room the bot stands in. While
  // the bot is under way nothing below runs, the screenshot included.
  if (TravelTo(bot.survey.PlaceOf(step, row), step) || BotStopOnMg(step)) return;
  if (ExecuteActionHandler(step)) {
    bot.BotStepWait();
  } else if (bot.detours.BotTryTouch()) {
    bot.BotStepWait(kTouchPeriods);
  } else {
    // No wait follows here, because `StepMoves` schedules its own; a second one would double the
    // bot's steps.
    bot.moves.Play(step, row);
  }
  bot.detours.BotTryMakeScreenshot();
}

void StepLoop::OpenRoom(const std::string& step) {
  const std::string target = bot.survey.RoomOpenedBy(step);
  if (TravelTo(target, step)) return bot.memory.stalled_room.clear();
  // The bot stands in the target, yet the step is still open. The first time the target is
  // remembered and the bot waits; if the next visit finds the same name in `stalled_room`, the
  // step is given up. Any travel in between clears the memory.
  if (std::exchange(bot.memory.stalled_room, target) != target) return bot.BotStepWait();
  bot.BotLog("BotStep: не удается пройти в " + target + " (" + step + ")");
  bot.moves.BotStepSkip(step);
}

bool StepLoop::TravelTo(const std::string& place, const std::string& step) {
  const BotTravel::Progress progress = bot.travel.BotTryGoTo(place);
  if (progress == BotTravel::Progress::kUnderWay) bot.BotStepWait();
  if (progress == BotTravel::Progress::kNoRoute) bot.moves.BotStepSkip(step);
  // True also when there is no route: the step has then been skipped already, and the caller must
  // not play it.
  return progress != BotTravel::Progress::kArrived;
}

bool StepLoop::BotStopOnMg(const std::string& step) {
  // Rooms whose names begin with "ho" don't stop the run, even for a "win" step.
  if (!bot.settings.stop_on_mg || !step.starts_with("win") || room.GetCurrent().starts_with("ho"))
    return false;
  const std::string message = "Бот остановлен для ручного прохождения МГ";
  bot.Stop(message);
  interface.DialogShow(message);
  return true;
}

std::string StepLoop::PreviousStep(const std::string& when_none) const {
  return bot.memory.previous_step.empty() ? when_none : bot.memory.previous_step;
}

}  // namespace sb
