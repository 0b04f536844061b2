#pragma once

#include <set>
#include <string>

#include "game/interface/windows/dialog_window.h"

namespace sb {

// Says that full screen or wide screen could not be changed. At the first start it is the first of the
// start-up checks, and closing it carries them on.
class ToggleScreenNotice : public DialogWindow {
 public:
  static constexpr char kName[] = "togglescreen";
  using DialogWindow::DialogWindow;

  // "wide", or anything else for full screen.
  void Open(const std::string& kind) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  std::set<std::string> is_changed;  // The switches that the options dialog is changing right now.
};

}  // namespace sb
