#pragma once

#include <string>

#include "game/core/optional_modules.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// Four other games of the studio: the first two in a carousel, and all of them in a showcase below it.
// A game's store page is the configuration value "moregames.<game>.mac_ce" or "moregames.<game>.win_ce".
class MoreGames : public MenuScreen, public BackKeyScreen {
 public:
  static constexpr char kName[] = "rm_moregames";

  using MenuScreen::MenuScreen;

  void Init() override;
  void PreOpen() override;
  // The phone's back key leads to the gear's page of the main menu, where these games were opened.
  void AndroidBack() override;

  // Moves the carousel by one slot: -1 or 1.
  void Next(int step);

 private:
  void BindButton(const std::string& object, const std::string& name, Callback on_press);
  void PrepareSpot(int row);
  void SelectGame(int row);
  void SetPos();
  std::string LinkKey(int row) const;
  void ChangeURL(int row);

  // Both count from 1. The carousel's slot n shows row n.
  int current_ = 1;
  int selected_game_ = 1;
};

}  // namespace sb
