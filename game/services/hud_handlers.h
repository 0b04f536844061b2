#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

class PlaceModule;

// Decides what a press on the HUD means in the present state of the game. The widgets only send messages.
class HudHandlers : public Service {
 public:
  using Service::Service;

  void ButtonSkip_Click(bool skip_ready);
  void ButtonReset_Click();
  void ButtonMap_Click();
  // "achievement", "puzzle" and "morphing" open their screens; other types change nothing.
  void PanelNotification_Click(const std::string& notification_type);
  void CheaterKeyPress(int key);

  // The text ids of the current mini-game's rules. Not every game has a long text.
  std::string GetInfoText() const;
  std::optional<std::string> GetInfoLongText() const;
  void ButtonInfo_Click();
  void ButtonInfoLong_Click();
  void ButtonInfoHint_Click();

  // The whole reaction to these four presses is the game core's.
  void ButtonMenu_Click() {}
  void ButtonGuide_Click() {}
  void ButtonLock_Click() {}
  void FrameSubroom_Click() {}

  Callback ButtonInfoHintFunc;  // What the information panel's long-text button does.
  bool is_in_map = false;       // The map is shown or fading in.

 private:
  // The inventory module while a compound item is open, else the room's.
  PlaceModule* FindPuzzleHost() const;
  // A puzzle on screen that would take a reset or a skip now: none while the general lock is held.
  bool TakesPuzzleButton(const PlaceModule* puzzle) const;
  std::string PuzzleNameAt(const std::string& place) const;
  // Loads it once a level. False when the program has no such screen.
  bool LoadMenuScreen(const std::string& screen);
};

}  // namespace sb
