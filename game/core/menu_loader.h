#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Loads the menu level, and at the first start runs the checks that stand between the intro and the main
// menu: forced full screen, sound device, current player. A notice holds the chain until it is closed.
class MenuLoader : public Service {
 public:
  using Service::Service;

  void MenuLoad(const std::optional<std::string>& from_game, const std::vector<std::string>& screens);
  bool IsMenuFromGame() const { return from_game_; }

  void CheckForceFullScreen();
  void SoundDeviceCheck();
  bool IsSoundDeviceChecked() const { return sound_device_checked_; }

  // The frame-rate check ends a second after a player's record is loaded. It never shows anything.
  void StartFpsCheck();
  void FpsCheck();
  bool IsFpsCheckDone() const { return fps_check_done_; }

  bool is_inmenunow = false;
  bool is_enabled_show_window = true;  // System notices may be shown.

 private:
  void ArmStartUpChecks();

  bool from_game_ = false;
  bool start_up_checks_begun_ = false;
  bool sound_device_checked_ = false;
  bool fps_check_done_ = false;
};

}  // namespace sb
