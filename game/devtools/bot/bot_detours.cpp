/*
 * Acts on the game outside the walkthrough: works the map, quits to the menu, clicks objects and
 * takes screenshots, within the limits in the settings. The counts behind those limits live in
 * this part for one run. The number of forced quits goes into the player's record instead, since
 * the quit ends the level and the run with it.
 */
#include "game/devtools/bot/bot_detours.h"

#include "game/devtools/bot/bot_objects.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"

namespace sb {

bool BotDetours::BotTryMapClose() {
  return scene["int_map_impl"].Parent() == "int_map" &&
         bot.clicks.BotTryObjClick(bot_objects::kMapClose,
                                   {.error_text = "бот пытался кликнуть по кнопке закрытия карты"});
}

bool BotDetours::BotTryMapOpen(const std::string& step) {
  const float wanted = bot.settings.map_open;
  if (wanted <= 0) return false;
  // An open map is closed before the count is looked at. With `map_open` at 2 and clicks that
  // land, one step and place gives open, close, open, close, then false.
  if (BotTryMapClose()) return true;
  float& openings = map_openings_[{step, bot.survey.BotGetCurrentPlace()}];
  if (openings >= wanted) return false;
  const bool clicked =
      bot.clicks.BotTryObjClick("obj_int_button_map", {.error_text = "бот пытался кликнуть по кнопке карты"});
  // A failed click uses up the whole allowance, so the map is not tried again for this step and
  // place.
  openings = clicked ? openings + 1 : wanted;
  return clicked;
}

bool BotDetours::BotTryForceQuit(const std::string& step) {
  const ForcedRestart last = profile_state.bot.value_or(BotRecord{}).force_quit.value_or(ForcedRestart{});
  const int quits = last.prg == step ? last.count : 0;
  if (quits >= bot.settings.force_quit) return false;
  // Must be stored before the level switch, because the next run reads the count and the chapter
  // to return to from here.
  profile_state.bot = BotRecord{ForcedRestart{step, quits + 1, profile_state.Current().common.chapter}};
  engine.SetLevelPaused(true);
  common.LevelSwitch("menu", "game");
  return true;
}

bool BotDetours::BotTryHoDialogClick(const std::string& step) {
  const Obj own_root = scene["obj_int_dialog_ho_impl_root"];
  const Obj root = own_root.Exists() ? own_root : scene["obj_int_dialog_ho_root"];
  if (!scene["int_dialog_ho"].Input() || !root.Input()) return false;
  const bool clicked = bot.clicks.BotTryObjClick(root.Name());
  bot.BotLog((clicked ? "BotStep: бот пытается кликнуть по диалогу хо "
                      : "BotStep: не удалось кликнуть по диалогу хо ") +
             step);
  return clicked;
}

bool BotDetours::BotTryUsePlaceClick(const std::string& place) {
  const bool clicked = use_place_clicks_ < bot.settings.use_place_clicks && bot.clicks.BotTryObjClick(place);
  // The count runs across places, and a refusal resets it: at a limit of 3, three clicks are
  // followed by one false answer, then clicking may begin again.
  use_place_clicks_ = clicked ? use_place_clicks_ + 1 : 0;
  return clicked;
}

bool BotDetours::BotTryTouch() {
  if (bot.settings.all_objs_touch <= 0) return false;
  for (const std::string& object : bot.survey.BotToucherGetObjs()) {
    if (touches_[object] >= bot.settings.all_objs_touch) continue;
    if (!bot.clicks.BotTryObjClick(object, {.error_text = "BotTryTouch Error: >> " + object})) continue;
    ++touches_[object];
    return true;
  }
  return false;
}

bool BotDetours::BotTryMakeScreenshot() {
  const float period = bot.settings.screenshot_steps_wait;
  if (period <= 0 || ++decisions_since_screenshot_ != period) return false;
  decisions_since_screenshot_ = 0;
  bot.BotMakeScreenshot();
  return true;
}

}  // namespace sb
