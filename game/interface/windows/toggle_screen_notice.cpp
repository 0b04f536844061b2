#include "game/interface/windows/toggle_screen_notice.h"

#include "game/hubs.h"

namespace sb {

void ToggleScreenNotice::Open(const std::string& kind) {
  scene["txt_dialog_togglescreen"].SetText(kind == "wide" ? "str_dialog_widescreen"
                                                          : "str_dialog_fullscreen");
}

void ToggleScreenNotice::Close(const std::string& /*button*/) {
  Hide();
  // A menu that was entered from a chapter has no checks to carry on.
  if (common.is_inmenunow && !common.IsMenuFromGame() && !common.IsSoundDeviceChecked())
    common.SoundDeviceCheck();
}

void ToggleScreenNotice::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == kCenterButton) Close(button);
}

}  // namespace sb
