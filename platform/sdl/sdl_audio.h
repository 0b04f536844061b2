#pragma once

#include <mutex>

#include "engine/platform/audio_device.h"
#include "platform/media/mixer.h"
#include "platform/media/sound_library.h"
#include "platform/sdl/sdl_system.h"

namespace sb {

// The mixer on the sound device. Every sound is decoded as it plays, on the device's thread, so starting a
// long track costs no more than starting a click. Without a device it takes every call and plays nothing.
class SdlAudio : public AudioDevice {
 public:
  explicit SdlAudio(const std::filesystem::path& asset_root);
  ~SdlAudio() override;

  bool IsMissing() const override { return device_ == 0; }
  std::optional<float> Duration(const std::string& file) override { return sounds_.Duration(file); }
  Voice Start(const std::string& file, bool loop, bool stream, float gain) override;
  void SetGain(Voice voice, float gain) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;

  // Holds all sound where it is, while the game's clock stands still.
  void SetSuspended(bool suspended);

 private:
  static void Fill(void* self, Uint8* bytes, int count);

  SdlSystem system_;
  SoundLibrary sounds_;
  std::mutex mutex_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace sb
