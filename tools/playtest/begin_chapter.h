#pragma once

#include <string>

#include "engine/platform/profile_store.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "tools/playtest/play_to.h"

// All in the header, because the driver's library does not link the game.
namespace sb {

// The word that `begin` takes for the bonus chapter.
inline constexpr char kBonusChapterWord[] = "ext";

// Runs the clock past a level switch, so that the next level is the one asked about.
inline void PassLevelSwitch(Driver& driver) {
  while (driver.GetEngine().IsLevelSwitchPending()) driver.Step();
}

// And then until the new level is at rest.
inline void SettleAfterSwitch(Driver& driver) {
  PassLevelSwitch(driver);
  driver.Settle();
}

// Makes the player, adding it if need be, with the main story won, which is what the play choice asks before
// it offers the bonus chapter. Then starts the bonus chapter from the main menu as a player would, through
// the pointer, and waits until its first room shows and, if `settle`, until its opening film is over. Throws
// `PlayError` when the chapter has no room to show.
inline void BeginBonusChapter(Driver& driver, const std::string& player, bool settle = true) {
  {
    const Context& level = LevelOf(driver);
    level.engine.platform.profiles.AddPlayer(player);
    level.common.ProfileSet(player, /*skip_check=*/true);
    level.profile_state.Of(ProgressType::kStd).common.gamewin = true;
    level.common.SaveProfiles();
    level.common.LevelSwitch("menu", "game");
  }
  SettleAfterSwitch(driver);

  // The main menu tells a player who has just won the story that there is more.
  if (const auto* dialogs = LevelOf(driver).modules.Find<SystemDialogs>();
      dialogs && dialogs->IsShown("common")) {
    driver.Click("dialog_common_button_center");
    driver.Settle();
  }
  driver.Click("menu_but_play");
  driver.Settle();
  driver.Click("dialog_playchoice_ext_button_play");
  PassLevelSwitch(driver);
  if (settle) driver.Settle();

  const Context& chapter = LevelOf(driver);
  if (chapter.common.is_inmenunow || chapter.cmn.ActiveProgressType() != ProgressType::kExt)
    throw PlayError("the bonus chapter did not start");
  if (!chapter.scene[driver.Room()].Exists()) throw PlayError("the bonus chapter has no room to start in");
}

}  // namespace sb
