#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

enum class WinSound { kMute, kPlay };

// Puts the interface into mini-game mode and back: the inventory bar and the hint button give way to the
// info, reset and skip buttons. It serves whole mini-game rooms and the puzzles inside zones alike.
// A mini-game's name is what follows "win_" in its win step.
class MiniGames : public Service {
 public:
  using Service::Service;

  // True at the mini-game's first start. `slow_skip` stretches the skip button's recharge by the game mode.
  bool MiniGameShow(const std::string& name, bool slow_skip = false);
  // True when the mini-game was started and is not done, so a winner hides before it marks its step.
  // Does nothing while no mini-game is in play. The name is a copy because callers pass `cmn.current_mg`.
  bool MiniGameHide(std::string name, WinSound sound = WinSound::kMute);
  // Hides the mini-game whose room is on screen, as won.
  bool MiniGameHide();
  // The inventory bar, put away for a game whose HUD never came up, comes back.
  void GiveBackInventory();
  void UpdateInfoText();

 private:
  // The gate back to the location, pushed down so that it does not reach into the puzzle.
  struct MovedGate {
    std::string name;
    float input_y = 0;
  };

  void MoveBackGate(const std::string& name);
  void RestoreBackGate();
  float GetSkipTimer(const std::string& name) const;
  void SetSkipTimer(const std::string& name, float fraction);

  std::optional<MovedGate> moved_gate_;
};

}  // namespace sb
