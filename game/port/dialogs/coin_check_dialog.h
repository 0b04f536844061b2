#pragma once

#include <array>
#include <map>
#include <string>

#include "game/port/dialogs/port_dialog_window.h"

namespace sb {

// `coincheck`: asks before a hint, skip or reset is paid with coins. Its box opens unticked; ticked by
// the player, it turns the question off for later presses. Only "ok" pays and goes on.
class CoinCheckDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "coincheck";
  static constexpr char kTick[] = "spr_dialog_coincheck_checkbox_check";
  // What it may ask about: the HUD buttons that cost coins.
  static constexpr std::array kActions = {"hint", "skip", "reset"};

  using PortDialogWindow::PortDialogWindow;

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

 private:
  void Confirm();

  bool dont_ask_again_ = false;
  std::map<std::string, int> cost_table_;
};

}  // namespace sb
