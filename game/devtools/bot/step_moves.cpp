/*
 * Plays one step by the type of its hint row: picks up, applies, clicks or wins, and passes the
 * result to `Conclude`. Success goes through `AfterAction`, which waits for the next bot step
 * unless a forced quit takes over; failure is logged and goes to `BotStepSkip`, which completes
 * the step by other means or stops the run. Using an item and closing a win dialog finish later,
 * in callbacks, so those paths schedule nothing at once. `zone_skipped_for` in the bot's memory
 * keeps a zone's skip from being repeated for the same step.
 */
#include "game/devtools/bot/step_moves.h"

#include <utility>

#include "engine/input/keys.h"
#include "game/devtools/bot/bot_objects.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr float kPuzzlePeriods = 2;
constexpr float kWinDialogTime = 2;
constexpr int kReadySkipKey = 'S';

bool LiesIn(const HintEntry& row, const std::string& kind) {
  // For the kind "mg" this accepts a `zz` that starts with "mg_" or a gate that starts with
  // "gmg_"; the underscore keeps longer words with the same beginning out.
  return row.zz.starts_with(kind + "_") || row.zz_gate.starts_with("g" + kind + "_");
}

bool RunAction(Module* module, const std::string& action) { return module && module->RunAction(action); }

}  // namespace

void StepMoves::Play(const std::string& step, const HintEntry& row) {
  switch (row.type) {
    case HintType::kGet:
      return Conclude(bot.clicks.BotTryObjClick(row.get_obj), step,
                      "не удалось подобрать предмет для прогресса ");
    case HintType::kUse:
      return Use(step, row);
    case HintType::kClick:
      // A click row can also stand for a puzzle; the "win_" prefix of the step decides that, not
      // the row's type.
      if (step.starts_with("win_")) return WinByClick(step, row);
      return Conclude(bot.clicks.BotTryObjClick(row.use_place), step,
                      "не удалось кликнуть по зоне клика для прогресса ");
    case HintType::kWin:
      return Win(step, row);
    case HintType::kNone:
      return Conclude(false, step, "unknown hint type for ");
  }
}

void StepMoves::BotStepSkip(const std::string& step) {
  const PlaceModule* place = room.CurrentModule();
  // The ways out go from the most specific to the bluntest: a handler for this step, forced
  // completion if the settings allow it, the place's own ending, and last a stop. The stop returns
  // early so that no wait is scheduled after it.
  if (bot.memory.stack_handlers.Execute(step)) return bot.BotStepWait();
  if (bot.settings.allow_skip) {
    cmn.SetEventDone(step);
    cmn.CallEventHandler(step);
    bot.BotLog("BotStepSkip: програмное выполнение прогресса " + step);
  } else if (place && place->DialogHo_Show_Custom) {
    Invoke(place->DialogHo_Show_Custom);
    bot.BotLog("BotStepSkip: програмное выполнение DialogHo_Show_Custom();");
  } else {
    return bot.Stop("BotStepSkip: бот не смог выполнить '" + step + "' и был остановлен");
  }
  bot.BotStepWait();
}

void StepMoves::Use(const std::string& step, const HintEntry& row) {
  // If the item is not on show yet, or the click on the place did something, the bot waits and the
  // step comes round again; the item is applied on a later call.
  if (!bot.items.BotInvObjShow(row.inv_obj) || bot.detours.BotTryUsePlaceClick(row.use_place)) {
    // On success nothing is scheduled here, as the callback does it. It captures `step` by value,
    // since the reference may be gone by the time it runs.
    bot.BotStepWait();
  } else if (!bot.items.BotTryObjUse(row.inv_obj, row.use_place, [this, step] { AfterAction(step, 1); })) {
    Conclude(false, step, "не удалось применить предмет для прогресса ");
  }
}

void StepMoves::WinByClick(const std::string& step, const HintEntry& row) {
  // The attempts stop at the first that works: skipping the current puzzle, an action named after
  // the step in the row's room, the same in the inventory module, and a click on the use place.
  // The skip button is tried only when all of them fail.
  const bool made = BotTrySkipMg(false) || RunAction(modules.Find(row.room), step) ||
                    RunAction(ld.GetInventoryModule(), step) ||
                    (!row.use_place.empty() && bot.clicks.BotTryObjClick(row.use_place));
  if (!made && scene[bot_objects::kSkipWidget].Input()) return PressSkipButton(step);
  Conclude(made, step, "не удалось открыть/скипнуть ммг ", kPuzzlePeriods);
}

void StepMoves::Win(const std::string& step, const HintEntry& row) {
  const PlaceModule* place = room.CurrentModule();
  const std::string zone_skip = common.GetCurrentSubRoom() + "_Skip";
  // A row with neither zone nor gate is taken for a puzzle in the room itself, so the skip is
  // forced even if `current_mg` is empty.
  if (row.zz.empty() && row.zz_gate.empty()) {
    bot.BotLog("BotStep: Mg in RM ? " + step);
    Conclude(BotTrySkipMg(true), step, "не удалось cкипнуть мг0 ", kPuzzlePeriods);
  } else if (LiesIn(row, "ho")) {
    common_impl.DialogHo_Show();
    CloseWinDialogSoon();
  } else if (LiesIn(row, "mg")) {
    // Forced only when the row names just a gate; with a zone given, `current_mg` must be set.
    Conclude(BotTrySkipMg(row.zz.empty()), step, "не удалось cкипнуть мг1 ", kPuzzlePeriods);
  } else if (scene[bot_objects::kSkipWidget].Input()) {
    PressSkipButton(step);
  } else if (!bot.survey.OpenMiniScene().empty()) {
    engine.GetInput().Key(keys::kSpace);
    CloseWinDialogSoon();
  } else if (place && place->HasAction(zone_skip)) {
    SkipZone(step, zone_skip);
  } else {
    const std::string message = "BotStep: неправильный тип хинта для ммг? " + step;
    interface.DialogShow(message);
    bot.Stop(message);
  }
}

void StepMoves::PressSkipButton(const std::string& step) {
  engine.GetInput().Key(kReadySkipKey);
  // Only the click decides success; the key press before it gives no answer.
  Conclude(bot.clicks.BotTryObjClick(bot_objects::kSkipButton), step, "не удалось скипнуть ммг ",
           kPuzzlePeriods);
}

void StepMoves::SkipZone(const std::string& step, const std::string& action) {
  // The first call for a step stores its name and runs the skip. If the same step comes back, the
  // skip did not finish it, and it is given up instead of being tried for ever.
  if (std::exchange(bot.memory.zone_skipped_for, step) == step) {
    return Conclude(false, step, "не удалось cкипнуть vмг ");
  }
  RunAction(room.CurrentModule(), action);
  bot.BotStepWait(kPuzzlePeriods);
}

void StepMoves::CloseWinDialogSoon() {
  // The bot's lock is held until the callback, which releases it before it clicks and then
  // schedules the next step. Without that last call the run would not go on.
  bot.locks.BotLock(true);
  bot.After(kWinDialogTime, [this] {
    bot.locks.BotLock(false);
    engine.GetInput().Click(kFieldCentre);
    bot.BotStepWait(kPuzzlePeriods);
  });
}

bool StepMoves::BotTrySkipMg(bool force) {
  if (cmn.current_mg.empty() && !force) return false;
  PlaceModule* host = interface.GetCurrentComplexInv().empty()
                          ? modules.Find<PlaceModule>(common.GetCurrentRoom())
                          : ld.GetInventoryModule();
  if (host) host->Skip();
  // True means that a module to skip was found, not that the puzzle is won; if it isn't, the step
  // simply comes back.
  return host != nullptr;
}

void StepMoves::Conclude(bool made, const std::string& step, const std::string& complaint, float periods) {
  // `periods` matters only after success; the skip uses its own wait.
  if (made) return AfterAction(step, periods);
  bot.BotLog("BotStep: " + complaint + step);
  BotStepSkip(step);
}

void StepMoves::AfterAction(const std::string& step, float periods) {
  if (!bot.detours.BotTryForceQuit(step)) bot.BotStepWait(periods);
}

}  // namespace sb
