/*
 * Builds the desktop's services for the engine in one object and joins them: the folder lock
 * guards the disk, and profiles are saved through that guarded disk. A simulated phone is also
 * given the guarded disk.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdlib>

namespace sb {
namespace {

std::string CurrentDesktop() {
  const char* name = std::getenv("XDG_CURRENT_DESKTOP");
  return name ? name : "";
}

// A simulated phone shows the game on a modern phone's screen, 19.5 by 9, in the window.
constexpr float kPhoneAspect = 19.5f / 9;

bool IsSimulatedPhone(const Config& config) { return config.IsPhone() && config.IsFreeToPlay(); }

}  // namespace

// Members are built in the order of the class, not of this list, and several keep to it because
// they take an earlier one, as profiles_ takes profile_files_.
SdlPlatform::SdlPlatform(const UserFolders& folders, const Config& config)
    : data_lock_(folders.data),
      assets_(FindAssetRoot()),
      fonts_(assets_.Root()),
      display_(fonts_, assets_.Root(), IsSimulatedPhone(config) ? std::optional(kPhoneAspect) : std::nullopt),
      audio_(assets_.Root()),
      held_disk_(disk_, data_lock_, folders.data),
      profile_files_(held_disk_, folders),
      profiles_(profile_files_),
      desktop_(assets_.Root(), folders, CurrentDesktop(), LaunchDetached),
      phone_(MakeSimulatedPhone(config, held_disk_, folders.data)) {}

void ShowStartFailure(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Snowbound", text.c_str(), nullptr);
}

}  // namespace sb
