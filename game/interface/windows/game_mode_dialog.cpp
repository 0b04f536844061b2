/*
 * Keeps the player's choice in `lit_` while the dialog is open, and writes it to the profile on
 * closing unless the right button was pressed. Open lights the stored mode, a press on a check
 * lights another, and Close then goes back to the options, starts the chapter or, for the back
 * key, just ends.
 */
#include "game/interface/windows/game_mode_dialog.h"

#include "game/hubs.h"
#include "game/interface/windows/custom_mode_dialog.h"
#include "game/interface/windows/game_start.h"
#include "game/interface/windows/options_dialog.h"
#include "game/interface/windows/play_choice_dialog.h"
#include "game/interface/windows/system_windows.h"

namespace sb {

void GameModeDialog::Open(const std::string& sender) {
  ButtonsSet(sender == "options" ? kLeftAndRight : kCenterOnly);
  CheckDown(GameModeName(profile_state.gamemode));
}

// An unknown name puts out every light but leaves `lit_` as it was.
void GameModeDialog::CheckDown(const std::string& mode) {
  for (std::size_t i = 0; i < gamemode_types.size(); ++i) {
    const std::string name = gamemode_types[i];
    const bool lit = name == mode;
    Part("spr", name + "_check_light").SetAlpha(lit ? 1 : 0);
    Part("anm", name + "_check_light").SetAlpha(lit ? 1 : 0).SetActive(lit);
    // The cast relies on the order of the table: "hardcore" at index 2 becomes the mode with the
    // value 2.
    if (lit) lit_ = static_cast<GameMode>(i);
  }
}

void GameModeDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  if (button != "check") return Close(button);
  CheckDown(param);
  if (lit_ == GameMode::kCustom) common.DialogWindowShow(CustomModeDialog::kName);
}

void GameModeDialog::Close(const std::string& button) {
  Hide();
  // The profile keeps its mode here, though edits made in the custom dialog are already stored.
  if (button == kRightButton) return;
  profile_state.gamemode = lit_;
  common.UpdateGameMode(lit_);
  ReportOnPhones("ChangeDifficulty", {{"difficulty", GameModeName(lit_)}});

  if (button == kLeftButton) {
    windows_.Get<OptionsDialog>().Open(kName);
  } else if (button == kCenterButton) {
    engine.SetCursor(CURSOR_NULL);
    windows_.Hide(PlayChoiceDialog::kName);
    StartCurrentChapter(*this);
  }
}

}  // namespace sb
