/*
 * Carries out the main menu's buttons: they open a dialog, go to a menu room or switch to a level.
 * Dialogs go through the `SystemDialogs` module, looked up afresh at each call.
 */
#include "game/core/menu_actions.h"

#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {

void MenuActions::DialogWindowShow(const std::string& dialog, const std::string& param) {
  // Without that module the request is dropped silently.
  if (auto* dialogs = modules.Find<SystemDialogs>()) dialogs->Show(dialog, param);
}

void MenuActions::DialogWindowHide(const std::string& dialog) {
  if (auto* dialogs = modules.Find<SystemDialogs>()) dialogs->Hide(dialog);
}

void MenuActions::button_click_sound() { ld.SoundSfx("reserved/aud_click_menu"); }

void MenuActions::MenuPlay() {
  // The choice rests on the standard story's record, even when another progress is the current
  // one.
  const ProgressCommon& story = profile_state.Of(ProgressType::kStd).common;
  if (story.gamestart || story.gamewin) {
    DialogWindowShow("playchoice");
  } else if (!engine.config.IsFreeToPlay()) {
    DialogWindowShow("gamemode", "newgame");
  } else {
    if (auto* dialogs = modules.Find<SystemDialogs>(); dialogs && dialogs->IsShown("playchoice"))
      dialogs->Hide("playchoice");
    if (engine.config.IsPhone()) engine.platform.bridge.SendAnalytics("play", {});
    // From here on it is the current progress that counts: its chapter is the level that is
    // loaded.
    ProgressCommon& chosen = profile_state.Current().common;
    // Marked before the switch; if the current progress is the standard one, the next press of
    // Play offers the choice dialog instead.
    chosen.gamestart = true;
    common.LevelSwitch(chosen.chapter);
  }
}

void MenuActions::MenuOptions() { DialogWindowShow("options", "menu"); }
void MenuActions::MenuQuit() { DialogWindowShow("common", "quit"); }
void MenuActions::MenuProfile() { DialogWindowShow("profile"); }
void MenuActions::MenuExtra() { common.GotoRoom("rm_extra"); }
void MenuActions::MenuAchievements() { common.GotoRoom("rm_achievements"); }
void MenuActions::MenuShop() { common.GotoRoom("rm_shop"); }
void MenuActions::MenuSneakPeak() { common.GotoRoom("rm_sequel"); }

void MenuActions::MenuCredits(const std::string& sender) {
  // The flag is only touched when the sender is "game", because `&&` stops early otherwise. The
  // first such call loads the credits place, and later ones reuse it.
  if (sender == "game" && !std::exchange(credits_loaded_, true)) common.InitPlaceModule("menu", "rm_credits");
  // An open zone would cover the credits and keep them frozen, with its close button hidden for good.
  subroom.CloseAll();
  common.GotoRoom("rm_credits", {.need_fade = false, .dontsave = true});
}

}  // namespace sb
