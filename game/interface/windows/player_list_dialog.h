#pragma once

#include <string>

#include "game/interface/windows/dialog_window.h"

namespace sb {

// The list of players: choose one, add one or delete one. A selection takes effect only with the left button.
class PlayerListDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "profile";
  static constexpr int profiles_count = 7;
  using DialogWindow::DialogWindow;

  void Init() override;
  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  void NameDown(int row);
  void OkDown();
  void NewDown();
  void DeleteDown();

  int current = 1;  // The selected row, counted from 1.

 private:
  void FillRow(int row, const std::string& player) const;
  std::string SelectedPlayer() const;
  void AskForPlayer(const std::string& form);
  void DelProfile();
};

}  // namespace sb
