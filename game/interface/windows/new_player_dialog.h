#pragma once

#include <string>

#include "game/interface/windows/dialog_window.h"

namespace sb {

// Asks for a new player's name, on the real keyboard or its own. The form "new" cannot be cancelled, since
// there is no player without it; "add" can.
class NewPlayerDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "addprofile";
  using DialogWindow::DialogWindow;

  void Init() override;
  void Open(const std::string& form) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

  // Creates the player.
  void Down();
  // `key` is a small letter, a digit or "space".
  void ButtonTap(const std::string& key);
  void BackspaceTap();

  bool is_fromdialogprofile = false;  // The player list lies beneath, and is refreshed by a creation.

 private:
  void ButtonFadeOn(const std::string& key);
  void DropSuggestedName();
  void SetName(const std::string& name) const;
  std::string TypedName() const;

  bool newprofileclick_ = false;  // The field still holds the suggested name, which the next key replaces.
  Subscription typing_;
};

}  // namespace sb
