#pragma once

#include <vector>

#include "engine/platform/audio_device.h"
#include "platform/media/sound_library.h"

namespace sb {

// Knows how long every sound is and plays none. It notes what it was asked to start, for tests to look at.
class SilentAudio : public AudioDevice {
 public:
  explicit SilentAudio(const std::filesystem::path& asset_root) : sounds_(asset_root) {}

  bool IsMissing() const override { return is_missing; }
  std::optional<float> Duration(const std::string& file) override { return sounds_.Duration(file); }
  Voice Start(const std::string& file, bool /*loop*/, bool /*stream*/, float /*gain*/) override {
    started.push_back(file);
    return static_cast<Voice>(started.size());
  }
  void SetGain(Voice /*voice*/, float /*gain*/) override {}
  void SetPaused(Voice /*voice*/, bool /*paused*/) override {}
  void Stop(Voice /*voice*/) override {}

  // Off by default, or every run would begin with the notice about a missing sound device.
  bool is_missing = false;
  std::vector<std::string> started;

 private:
  SoundLibrary sounds_;
};

}  // namespace sb
