#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/profile_state.h"
#include "game/interface/dialogs/dialog_facade.h"

namespace sb {

// One tutorial box. Its key is also its step, and with "str_" in front its text.
struct TutorialRecord {
  std::string key;
  Vec2 pos = kFieldCentre;
  TutorialArrows arrows;

  // When it may show.
  std::vector<std::string> after;               // Steps that must be done.
  std::string before;                           // A step that must not be.
  std::string collectible;                      // An object that must still be there to pick up.
  bool dormant = false;                         // Never.
  bool unchecked = false;                       // Whatever the player has answered so far.
  bool CustomMode::*gamemode_custom = nullptr;  // In custom mode, only with this switch on.
  std::optional<GameMode> gamemodeoff;
  bool special = false;  // It teaches something unusual, so "skip" leaves it on.

  // How it shows.
  int edge = 0;       // 1 or -1: it keeps its distance from the right or left edge of a wide screen.
  std::string item;   // Its first arrow follows this item's slot.
  bool lock = false;  // Only its buttons answer it.
  bool lock_widgets = false;
};

}  // namespace sb
