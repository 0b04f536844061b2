/*
 * Gives the phone dialogs their shared helpers, which build object names from the dialog's own
 * name and pass the work to PortDialog, the port's common code or the phone bridge. Scene objects
 * must therefore follow the "<kind>_dialog_<name>_<part>" pattern.
 */
#include "game/port/dialogs/port_dialog_window.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {

// Needs the PortDialog module to be present: the pointer is dereferenced unchecked.
PortDialog& PortDialogWindow::Dialogs() const { return *modules.Find<PortDialog>(); }

Obj PortDialogWindow::Piece(const std::string& kind, const std::string& part) const {
  return scene[kind + "_dialog_" + Name() + (part.empty() ? "" : "_" + part)];
}

void PortDialogWindow::BackTransparent() const { Piece("spr", "back").SetAlpha(0); }

void PortDialogWindow::AskForDialog(const std::string& dialog) const {
  engine.platform.bridge.OpenPanelWith("dialog", "show", dialog);
}

void PortDialogWindow::SizeFrame(float width, float height) const {
  Dialogs().SetDialogBackSize("dialog_" + Name(), width, height);
}

void PortDialogWindow::FitButton(const std::string& button, float least_width) const {
  port_common.SetButtonWidth("dialog_" + Name() + "_button_" + button, least_width);
}

void PortDialogWindow::FitButtonPair(const std::string& first, const std::string& second) const {
  // Measured through PortDialog, since a label may still be in storage. Set both texts first, or
  // the width follows the old ones.
  const float widest = std::max(Dialogs().GetObjectDrawSize(Piece("txt", "button_" + first).Name()).x,
                                Dialogs().GetObjectDrawSize(Piece("txt", "button_" + second).Name()).x);
  FitButton(first, widest);
  FitButton(second, widest);
}

void PortDialogWindow::ShowButton(const std::string& button, bool shown) const {
  SetEnabled(Piece("but", "button_" + button), shown);
}

}  // namespace sb
