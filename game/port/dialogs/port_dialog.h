#pragma once

#include <deque>
#include <string>

#include "engine/base/message_bus.h"
#include "engine/math/geometry.h"
#include "game/core/optional_modules.h"
#include "game/port/panels/port_module.h"

namespace sb {

// `port_dialog`: the phone dialogs and the means to open them by name. The game never calls it; the phone
// asks for a dialog by name and this module opens it in the common window stack. System notices share one
// window and come one at a time: a notice asked for while another is on screen waits its turn.
class PortDialog : public PortModule, public LegalDialogs {
 public:
  static constexpr char kName[] = "port_dialog";
  static constexpr char kPath[] = "assets/levels/common/port/dialog/mod_port_dialog";
  static constexpr char kWindowsHub[] = "port_windows_hub";
  static constexpr float ANIM_TIME = 0.3f;
  // Between the close of a system notice and the next one: the window's own closing takes 0.3 s.
  static constexpr float DIALOG_HIDE_ANIM_TIME = 0.35f;

  using PortModule::PortModule;

  void Init() override;
  void Destroy() override;
  void Show(const std::string& argument) override;
  void Hide() override;

  // Installs the dialogs once per level and takes the windows off the screen until the stack shows them.
  void JustInit();
  void MouseDown() { Hide(); }
  void EventAnimEnd(const std::string& event_id);

  // The reader with the terms of use or the privacy policy, and the phone's support.
  void TermsDown() override;
  void PolicyDown() override;
  void SupportDown() override;

  // The closing half of the notices' queue: the next one follows, or none is on screen any more.
  void SystemDialogClosed();
  // Ends the notice on screen without consulting the queue.
  void ClearSystemShown() { system_is_show_ = false; }
  bool IsSystemShown() const { return system_is_show_; }
  bool IsShown() const { return show_; }

  // Sizes the frame "grd_<dialog>" to at least 500 by 300.
  void SetDialogBackSize(const std::string& dialog, float width, float height) const;
  void SetDecoratedDialogBackSize(const std::string& dialog, float width, float height) const {
    SetDialogBackSize(dialog, width, height);
  }
  static Vec2 BackSize(float width, float height);
  // The drawn size of an object, also of one that waits in storage.
  Vec2 GetObjectDrawSize(const std::string& object) const;
  void FrameGridSet(float width, float height) const;

 private:
  void InitDialogs();

  std::deque<std::string> system_dialog_queue_;
  bool system_is_show_ = false;
  bool initialized_ = false;
  bool show_ = false;
  Subscription sign_in_;
};

}  // namespace sb
