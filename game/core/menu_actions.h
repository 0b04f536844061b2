#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// What the main menu's buttons do, and the way to the system dialogs.
class MenuActions : public Service {
 public:
  using Service::Service;

  // Both do nothing in a level without `SystemDialogs`. Every dialog grows from the centre of the field.
  void DialogWindowShow(const std::string& dialog, const std::string& param = "");
  void DialogWindowHide(const std::string& dialog);

  void button_click_sound();

  void MenuPlay();
  void MenuOptions();
  void MenuQuit();
  // The sender "game" is a chapter that has ended: it loads the credits screen first.
  void MenuCredits(const std::string& sender = "");
  void MenuExtra();
  void MenuAchievements();
  void MenuProfile();
  void MenuShop();
  void MenuSneakPeak();

 private:
  bool credits_loaded_ = false;
};

}  // namespace sb
