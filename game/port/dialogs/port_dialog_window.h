#pragma once

#include <string>

#include "game/interface/windows/dialog_window.h"

namespace sb {

class PortDialog;

// What the phone dialogs share: the module that holds them, the back that each stretches over the screen,
// and the phone's request for another dialog by name.
class PortDialogWindow : public DialogWindow {
 public:
  using DialogWindow::DialogWindow;

 protected:
  PortDialog& Dialogs() const;
  // "txt" and "title" give "txt_dialog_<name>_title"; an empty part gives "txt_dialog_<name>".
  Obj Piece(const std::string& kind, const std::string& part = "") const;
  // The back goes clear at once, before the window's closing.
  void BackTransparent() const;
  void AskForDialog(const std::string& dialog) const;
  void SizeFrame(float width, float height) const;
  void FitButton(const std::string& button, float least_width = 0) const;
  // Fits both buttons to the wider of their labels.
  void FitButtonPair(const std::string& first, const std::string& second) const;
  void ShowButton(const std::string& button, bool shown) const;
};

}  // namespace sb
