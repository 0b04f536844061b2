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
      simulated_(options.bridge ? nullptr : MakeSimulatedPhone(options.config, held_disk_, folders.data)),
      bridge(options.bridge ? *options.bridge
             : simulated_   ? static_cast<PhoneBridge&>(*simulated_)
                            : desktop_bridge_) {}

Platform HeadlessPlatform::Services() {
  return {assets, display, fonts, audio, *profiles, desktop, bridge, memory};
}

void HeadlessPlatform::ReopenProfiles() { profiles.emplace(held_disk_, folders); }

}  // namespace sb
