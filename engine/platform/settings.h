#pragma once

#include <array>

#include "engine/audio/audio.h"

namespace sb {

// The options that all players of this installation share.
struct Settings {
  std::array<float, kAudioChannelCount> volumes{0.7f, 0.6f, 0.8f, 0.5f};  // By AudioChannel.
  float gamma = 0.5f;
  bool fullscreen = false;
  bool widescreen = true;
  bool system_cursor = false;
  bool performance_mode = false;
  bool notification_permission_asked = false;

  bool operator==(const Settings&) const = default;
};

}  // namespace sb
