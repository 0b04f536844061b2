#pragma once

#include <string>

#include "game/core/optional_modules.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// The screen that the player comes back to between games. Its gear opens a sub-menu with the version and
// the rarer buttons. A button is offered only when this build has what it leads to.
class Menu : public MenuScreen,
             public PlayerNameDisplay,
             public GameStarter,
             public BackKeyScreen,
             public PersonalDataListener {
 public:
  static constexpr char kName[] = "rm_menu";

  using MenuScreen::MenuScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  void DynamicStart(const Callback& func_end) override;
  void SetProfileText(const std::string& player) override;
  // Falls silent for the intro that follows the deletion of the player's personal data.
  void GDPRDeleteData() override;
  // The phone's back key: closes the sub-menu, or asks whether to quit.
  void AndroidBack() override;

  // Our games are shown from the gear's page: the back key from them opens it again over the menu.
  void BackFromOurGames();
  void openGearSubMenu();
  void closeGearSubMenu();
  void gearOverAngle();

  bool sub_menu_active = false;

 private:
  void BindButtons();
  void BindLegalButtons();
  void ButMouseOver(const std::string& part, bool over);
  // Clicks, and keeps the button enlarged and all input blocked for a moment before the action.
  void PressAndWait(const std::string& button, Callback action);
  void MoreGamesDown();
  std::string MoreGamesKey(const std::string& store) const;

  void OfferAvailableButtons();
  void ShowSubMenu(bool shown);
  void OpenGearPage();
  std::string VersionLine() const;
  void RequestFreeToPlayPanels(const std::string& request);

  bool AreStartUpChecksOver() const;
  void ShowCompletionNotice();

  bool is_gear_pausing_ = false;
  bool back_to_gear_page_ = false;
};

}  // namespace sb
