/*
 * Gives the dialogs their common ground: it builds scene names from the dialog's name, switches
 * the standard buttons and hands hiding over to the system windows. Control makes the bare name
 * and Part puts a kind before it, so both follow one naming rule.
 */
#include "game/interface/windows/dialog_window.h"

#include <utility>

#include "game/interface/windows/system_windows.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {

DialogWindow::DialogWindow(const Context& context, SystemWindows& windows, std::string name)
    : Service(context), windows_(windows), name_(std::move(name)) {}

void DialogWindow::Close(const std::string& /*button*/) { Hide(); }

Obj DialogWindow::Part(const std::string& kind, const std::string& part) const {
  return scene[kind + "_" + Control(part).Name()];
}

Obj DialogWindow::Control(const std::string& part) const { return scene["dialog_" + name_ + "_" + part]; }

void DialogWindow::ButtonsSet(const ButtonLayout& layout) const {
  for (const auto& [part, shown] : {std::pair{"button_left", layout.left},
                                    {"button_center", layout.center},
                                    {"button_right", layout.right}}) {
    // A dialog may lack a button that it does not show, so a missing one is skipped unless the
    // layout asks for it.
    if (const Obj button = Control(part); shown || button.Exists()) SetEnabled(button, shown);
  }
}

void DialogWindow::Hide() const { windows_.Hide(name_); }

void DialogWindow::ReportOnPhones(const std::string& event, const PhoneBridge::Parameters& parameters) const {
  if (engine.config.IsPhone()) engine.platform.bridge.SendAnalytics(event, parameters);
}

}  // namespace sb
