#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/interface/windows/dialog_window.h"
#include "game/interface/windows/options_sliders.h"

namespace sb {

// The settings, with the ways to the game mode and the credits. The form "menu" has one button. The form
// "game" pauses the level and also leads back to the main menu. The form "gamemode" only refreshes the open
// window after a change of mode. Changes act at once, and closing saves them.
class OptionsDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "options";
  using DialogWindow::DialogWindow;

  void Init() override;
  void Open(const std::string& form) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  // The switches are "fullscreen", "widescreen", "cursor" and "perfmode".
  void CheckSet(const std::vector<std::string>& switches) const;
  void CheckDown(const std::string& name);

 private:
  std::string VersionText() const;
  void DisableWideScreen() const;
  void ShowLinks() const;
  void FitToPhone() const;
  void SetVideoPaused(bool paused) const;
  void ShowShopPanels(bool shown) const;
  void OptionsQuit();
  void OptionsQuitCancel();

  OptionsSliders sliders_{*this};
  std::string form_;
  // Where each part of the window is drawn, before a phone closes up its rows.
  std::map<std::string, float> drawn_y_;
};

}  // namespace sb
