/*
 * Works the hint in two ways. `BotTryHint` presses the real button and logs an error when the
 * answer points at too little, while `Peek` runs the hint's own code and returns the targets. Both
 * gather what is broadcast as `Command_Effect_ShowHoHint` along with the names in
 * `common_impl.show_hint.targets`, so the subscription has to be in place before the hint runs.
 */
#include "game/devtools/bot/bot_hints.h"

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_hint.h"
#include "game/interface/hud/int_button_hint.h"
#include "game/places/place_module.h"

namespace sb {

bool BotHints::BotTryHint(const std::string& step) {
  auto* button = modules.Find<IntButtonHint>();
  if (!bot.settings.hint_on_step || !button || !scene[IntButtonHint::kName].Input()) return false;
  // A window over the button, such as a search's win, is answered first: a press would not reach the button.
  const bool covered = !engine.GetInput().FindHitPoint(IntButtonHint::kName);
  if (covered && !scene[IntDialogHint::kName].Input()) return false;
  if (scene[IntDialogHint::kName].Input()) {
    bot.clicks.BotTryObjClick("obj_int_dialog_hint_teleport");
    return true;
  }
  const std::string place = bot.survey.BotGetCurrentPlace();
  // Just the latest pair is remembered, so coming back to an earlier place presses the hint there
  // again.
  if (place == last_place_ && step == last_step_) return false;
  last_place_ = place;
  last_step_ = step;

  common_impl.DeleteHintFx();
  std::size_t sparkles = 0;
  const Subscription heard = engine.bus.Subscribe<Command_Effect_ShowHoHint>(
      [&](const Command_Effect_ShowHoHint& command) { sparkles += command.hint.size(); });
  const int answered_presses = profile_state.hint_counter;
  button->Reload();
  button->MouseDown();

  // The hint ignores a press that follows another too soon, and that is no fault of the step.
  const bool answered = profile_state.hint_counter > answered_presses;
  // A step named "use..." needs two targets, listed or broadcast: one listed and none broadcast
  // gives 1 < 2 and logs the error.
  const std::size_t expected = step.starts_with("use") ? 2 : 1;
  if (answered && bot.survey.BotIsInPrgPlace(step) &&
      common_impl.show_hint.targets.size() + sparkles < expected) {
    engine.log.Trace("\n\nERROR: " + step + " >> HINT OBJ NOT FOUND\n\n");
  }

  // Zero takes the picture at once, a positive delay takes it later, and a negative one takes
  // none.
  if (const float delay = bot.settings.hint_screenshot_time; delay == 0) {
    bot.BotMakeScreenshot();
  } else if (delay > 0) {
    bot.After(delay, [this] { bot.BotMakeScreenshot(); });
  }
  return true;
}

std::vector<HoHintTarget> BotHints::Peek(const std::string& step) {
  std::vector<HoHintTarget> targets;
  // Each broadcast replaces the list, so the last one heard stands; the listed targets are
  // appended after it.
  const Subscription heard = engine.bus.Subscribe<Command_Effect_ShowHoHint>(
      [&](const Command_Effect_ShowHoHint& command) { targets = command.hint; });
  common_impl.DeleteHintFx();

  const HintEntry* row = common_impl.FindHint(step);
  const PlaceModule* place = room.CurrentModule();
  // The step's own hint row comes first, then the place's hint; the two panels are asked when
  // neither has one.
  if (row && row->customhint) {
    Invoke(row->customhint);
  } else if (place && place->clk_hint) {
    Invoke(place->clk_hint);
  } else {
    interface.TaskPanelHoHintShow();
    interface.ItemPanelHoHintShow();
  }
  for (const std::string& object : common_impl.show_hint.targets) {
    targets.push_back({object, scene[object].PosIn()});
  }
  return targets;
}

}  // namespace sb
