#pragma once

#include <string>

#include "game/interface/windows/dialog_window.h"
#include "game/interface/windows/slider.h"

namespace sb {

// Edits the switches and the two recharge times of the custom mode. Each change goes into the record at once.
class CustomModeDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "gamemode_custom";
  using DialogWindow::DialogWindow;

  void Init() override;
  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  void CheckDown(const std::string& name, bool show_only = false);

 private:
  Slider SliderOf(const std::string& name) const;
  void ShowSeconds(const std::string& slider, int seconds) const;
};

}  // namespace sb
