#pragma once

#include <array>
#include <string>

#include "game/core/game_mode.h"
#include "game/interface/windows/dialog_window.h"

namespace sb {

// The names of the modes that a player can choose, in the order of `GameMode`.
inline constexpr std::array<const char*, 4> gamemode_types = {"casual", "advanced", "hardcore", "custom"};
inline std::string GameModeName(GameMode mode) { return gamemode_types.at(static_cast<std::size_t>(mode)); }

// Lets the player pick a game mode: before a new game ("newgame"), where its one button starts the game, or
// from the options ("options"), where it can be cancelled.
class GameModeDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "gamemode";
  using DialogWindow::DialogWindow;

  void Open(const std::string& sender) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  void CheckDown(const std::string& mode);

 private:
  GameMode lit_ = GameMode::kCasual;
};

}  // namespace sb
