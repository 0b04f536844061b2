#pragma once

#include "engine/platform/phone_bridge.h"
#include "engine/platform/platform.h"
#include "platform/files/asset_folder.h"
#include "platform/files/background_profile_store.h"
#include "platform/files/desktop_services.h"
#include "platform/files/file_profile_store.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"

namespace sb {

// Everything the engine needs on a desktop. Throws when the assets or a display are missing.
class SdlPlatform {
 public:
  explicit SdlPlatform(const UserFolders& folders);

  Platform Services() { return {assets_, display_, fonts_, audio_, profiles_, desktop_, bridge_}; }
  SdlDisplay& GetDisplay() { return display_; }
  SdlAudio& GetAudio() { return audio_; }

 private:
  AssetFolder assets_;
  FontBook fonts_;
  SdlDisplay display_;
  SdlAudio audio_;
  DiskFileSystem disk_;
  FileProfileStore profile_files_;
  BackgroundProfileStore profiles_;
  DesktopServices desktop_;
  PhoneBridge bridge_;
};

}  // namespace sb
