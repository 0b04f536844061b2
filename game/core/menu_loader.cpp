/*
 * Opens the menu level on one of three screens and runs the first start's checks as a chain of
 * calls. `MenuLoad` hangs the chain on the opening of the main menu, `CheckForceFullScreen` passes
 * on to `SoundDeviceCheck`, and that ends in `ProfileSetCurrent`. A branch that shows a dialog
 * calls nothing further, so the chain has to be resumed from outside.
 */
#include "game/core/menu_loader.h"

#include <utility>

#include "engine/platform/display.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kMainMenu[] = "rm_menu";
constexpr char kFpsTimer[] = "tmr_common_fps";
constexpr float kFpsCheckDelay = 1;

}  // namespace

void MenuLoader::MenuLoad(const std::optional<std::string>& from_game,
                          const std::vector<std::string>& screens) {
  common.LoadProfile();
  // Only the presence of a value counts: an empty string still means that the player came from a
  // game.
  from_game_ = from_game.has_value();
  common.InitLevelModules("menu", screens);
  common.SelectDefaultCursor();
  is_inmenunow = true;
  is_enabled_show_window = false;

  // A replay's mark that is still in the record at the first start is stale, and must not skip the checks.
  const bool from_replay = std::exchange(profile_state.is_scr, false) && from_game_;
  std::string first_screen = kMainMenu;
  if (from_replay) {
    first_screen = "rm_extra";
    engine.log.Trace("MenuLoad rm_extra");
  } else if (!from_game_) {
    first_screen = "rm_intro";
    ArmStartUpChecks();
  }
  common.GotoRoom(first_screen, {.need_fade = false});
}

void MenuLoader::ArmStartUpChecks() {
  ld.ZRMeventAdd(PlaceEvent::kOpenBefore, kMainMenu, [this] {
    // The hook may run at every opening of the main menu; the flag lets the checks begin only
    // once.
    if (std::exchange(start_up_checks_begun_, true)) return;
    scene.Create(kFpsTimer, ObjectKind::kTimer, kTimerRoot);
    is_enabled_show_window = true;
    CheckForceFullScreen();
  });
}

void MenuLoader::CheckForceFullScreen() {
  engine.log.Trace("[ 2 ] Проверка на автоматическую смену фуллскрина.");
  if (engine.platform.display.IsFullscreenForced() && !from_game_) {
    common.DialogWindowShow("togglescreen");
  } else {
    SoundDeviceCheck();
  }
}

void MenuLoader::SoundDeviceCheck() {
  const bool missing = engine.audio.IsDeviceMissing();
  engine.log.Trace(std::string("[ 2 ] Проверка аудиоустройства.: ") + (missing ? "true" : "false"));
  sound_device_checked_ = true;
  if (missing && !from_game_) {
    is_enabled_show_window = false;
    common.DialogWindowShow("common", "noaudio");
  } else {
    common.ProfileSetCurrent();
  }
}

void MenuLoader::StartFpsCheck() {
  // The timer is created with the start-up checks and deleted by `FpsCheck`, so a call before or
  // after that span does nothing.
  if (const Obj timer = scene[kFpsTimer]; timer.Exists())
    timer.StartTimer(kFpsCheckDelay, [this] { FpsCheck(); });
}

void MenuLoader::FpsCheck() {
  scene[kFpsTimer].Delete();
  fps_check_done_ = true;
}

}  // namespace sb
