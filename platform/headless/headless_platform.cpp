/*
 * Wires the parts of the platform together in the order of their declaration: the folders, the
 * lock on the data folder, the file system that relies on that lock, then the store and the
 * simulated phone that save through it. Reopening rebuilds only the last two.
 */
#include "platform/headless/headless_platform.h"

namespace sb {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : folders(UserFolders::Below(options.data_dir.empty() ? temporary_.emplace().path() : options.data_dir)),
      data_lock_(folders.data),
      held_disk_(disk_, data_lock_, folders.data),
      assets(FindAssetRoot()),
      fonts(assets.Root()),
      display(fonts, assets.Root(), options.screen_size),
      audio(assets.Root()),
      profiles(std::in_place, held_disk_, folders),
      desktop(assets.Root(), folders, "GNOME",
              [this](const DesktopServices::Command& command) {
                launched.push_back(command);
                return true;
              }),
      options_(options),
      simulated_(OpenPhone()) {}

Platform HeadlessPlatform::Services() {
  return {assets, display, fonts, audio, *profiles, desktop, Bridge(), memory};
}

void HeadlessPlatform::Reopen() {
  profiles.emplace(held_disk_, folders);
  // Assignment alone would build the new phone while the old one still existed.
  simulated_.reset();
  simulated_ = OpenPhone();
}

std::unique_ptr<SimulatedPhone> HeadlessPlatform::OpenPhone() {
  if (options_.bridge) return nullptr;
  return MakeSimulatedPhone(options_.config, held_disk_, folders.data, options_.phone_calendar);
}

}  // namespace sb
