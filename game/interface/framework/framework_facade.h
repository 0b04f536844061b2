#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

using PopupParams = std::array<std::string, kTextParamCount>;

struct WindowOptions {
  // The module that owns the window's contents. It is loaded first unless it is there already.
  std::string module_path;
  std::string module_name;
  Callback on_open;  // Fills the window; runs also when the window is open already.
  Vec2 start = kFieldCentre;
  Vec2 end = kFieldCentre;
};

// The facades of the lock overlay, the window stack, the popup and the zone frame, with the shared
// hover fade and the scene's zoom switch.
class FrameworkFacade : public Service {
 public:
  using Service::Service;

  static constexpr float MOUSE_OVER_ANIM_TIME = 0.3f;

  // Scripts take locks through `common_impl`.
  void LockAdd();
  void LockShow();
  void LockHide();
  void LockShowRm();
  void LockHideRm();
  void LockShowTask();
  void LockHideTask();
  void LockShowCustom(const std::string& name);
  void LockHideCustom(const std::string& name);
  // Whether any layer of the lock overlay is on.
  bool IsInputLocked() const;

  void WindowShow(const std::string& window, const WindowOptions& options = {});
  void WindowHide(const std::string& window);

  // The tooltip grows out of the pointer, or out of `from` where a screen keeps a place for it.
  void PopupShow(const std::string& text_id, const PopupParams& params = {},
                 std::optional<Vec2> from = std::nullopt);
  void PopupHide();
  void PopupHide(const std::string& text_id);

  void ConstructFrameSubroom(float width = 0, float height = 0, bool round = false);
  // The key lists are those that animate the zone; scale keys carry both axes.
  void ShowFrameSubroom(const Keys& alpha, const Keys& position, const Keys& scale);
  void HideFrameSubroom(const Keys& alpha, const Keys& position, const Keys& scale);
  void BlockSubroomClose(bool block);

  void BtnProvideAdd(float layer);
  void BtnProvideShow();
  void BtnProvideHide();

  // Set the cursor and fade `focus`, by default "spr_<sender without its prefix>_focus".
  void ButtonMouseEnterAnim(const std::string& sender, const std::string& focus = "");
  void ButtonMouseLeaveAnim(const std::string& sender, const std::string& focus = "");

  void EnableZoom(bool zoom);
  void EnableHoZoom(const std::string& object, bool zoom, bool object_only = false);

  // These reach the cheat panel when it is loaded.
  void CheaterStep();
  void CheaterUpdateRoom(const std::string& room_name);
  void CheaterUpdateSubroom(const std::string& zone);
};

}  // namespace sb
