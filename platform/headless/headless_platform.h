#pragma once

#include <optional>

#include "engine/platform/phone_bridge.h"
#include "engine/platform/platform.h"
#include "platform/files/asset_folder.h"
#include "platform/files/data_folder_lock.h"
#include "platform/files/desktop_services.h"
#include "platform/files/file_profile_store.h"
#include "platform/files/held_folder_file_system.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/silent_audio.h"
#include "platform/media/font_book.h"
#include "platform/phone/simulated_phone.h"
#include "platform/system/system_memory.h"

namespace sb {

struct HeadlessOptions {
  Path data_dir;  // Empty for a temporary folder that goes with the platform.
  Vec2 screen_size{kWideFieldWidth, kFieldSize.y};
  PhoneBridge* bridge = nullptr;  // Null for the desktop's, or the simulated phone that `config` asks for.
  Config config;
  SimulatedPhone::Calendar phone_calendar;  // Empty for the system's; a test moves its own on.
};

// The real assets, fonts and profile store, with no window and no sound device. Its parts are open, so that a
// test can arrange them and look at them. It holds its data folder as the game does: a second platform on the
// same folder throws DataFolderInUse.
//
//   HeadlessPlatform platform;
//   Engine engine(platform.Services(), Config(), seed);
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  Platform Services();
  // Forgets what the profile store and the simulated phone hold in memory, as a new process would, and
  // reads them again from disk. No engine may be using them.
  void Reopen();

 private:
  std::optional<TemporaryFolder> temporary_;
  DiskFileSystem disk_;
  PhoneBridge desktop_bridge_;

 public:
  const UserFolders folders;

 private:
  DataFolderLock data_lock_;
  HeldFolderFileSystem held_disk_;  // What the game saves goes through it, never to the disk straight.

 public:
  AssetFolder assets;
  FontBook fonts;
  HeadlessDisplay display;
  SilentAudio audio;
  std::optional<FileProfileStore> profiles;
  std::vector<DesktopServices::Command> launched;  // The programs that would have been started.
  DesktopServices desktop;
  SystemMemory memory;

 private:
  std::unique_ptr<SimulatedPhone> OpenPhone();

  const HeadlessOptions options_;
  std::unique_ptr<SimulatedPhone> simulated_;

 public:
  // The test's own, else the simulated phone, else the desktop's.
  PhoneBridge& Bridge() {
    if (options_.bridge) return *options_.bridge;
    return simulated_ ? *simulated_ : desktop_bridge_;
  }
  // The phone that the configuration asked for; null on a desktop or with a bridge of the test's own.
  SimulatedPhone* Phone() const { return simulated_.get(); }
};

}  // namespace sb
