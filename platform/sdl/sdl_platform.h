#pragma once

#include "engine/platform/phone_bridge.h"
#include "engine/platform/platform.h"
#include "platform/files/asset_folder.h"
#include "platform/files/background_profile_store.h"
#include "platform/files/data_folder_lock.h"
#include "platform/files/desktop_services.h"
#include "platform/files/file_profile_store.h"
#include "platform/files/held_folder_file_system.h"
#include "platform/phone/simulated_phone.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "platform/system/system_memory.h"

namespace sb {

// Everything the engine needs on a desktop. Throws when the assets or a display are missing, and
// DataFolderInUse before it opens a window when another copy of the game runs on the same data folder.
class SdlPlatform {
 public:
  // With `config` asking for a phone, the game runs on a simulated one in the window.
  SdlPlatform(const UserFolders& folders, const Config& config = {});

  Platform Services() { return {assets_, display_, fonts_, audio_, profiles_, desktop_, Bridge(), memory_}; }
  PhoneBridge& Bridge() { return phone_ ? static_cast<PhoneBridge&>(*phone_) : bridge_; }
  SimulatedPhone* Phone() const { return phone_.get(); }
  SdlDisplay& GetDisplay() { return display_; }
  SdlAudio& GetAudio() { return audio_; }

 private:
  SystemMemory memory_;  // First, before the threads of the rest.
  DataFolderLock data_lock_;
  AssetFolder assets_;
  FontBook fonts_;
  SdlDisplay display_;
  SdlAudio audio_;
  DiskFileSystem disk_;
  HeldFolderFileSystem held_disk_;  // What the game saves goes through it, never to the disk straight.
  FileProfileStore profile_files_;
  BackgroundProfileStore profiles_;
  DesktopServices desktop_;
  PhoneBridge bridge_;
  std::unique_ptr<SimulatedPhone> phone_;
};

// Tells the player in a box of the system's own, which needs no window of the game's: what stops the game,
// before its window opens or once it has closed. Without a screen to show it on, it shows nothing.
void ShowStartFailure(const std::string& text);

}  // namespace sb
