#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Plays sounds and remembers the ambience, music and voices that it started, so that a loop is not
// started twice and music replaces music. It also ducks the other channels under a conversation.
// A path is a sound's name below "assets/", without extension.
class AudioLedger : public Service {
 public:
  using Service::Service;

  void PlayAudio(AudioChannel kind, const std::string& path, bool loop = false, float fade_in = 0);
  // Makes these loops the only ambience.
  void EnvPlay(const std::vector<std::string>& paths, float fade_in = 0);
  void StopAllEnv(const std::string& spared = "");
  void StopAllMus(const std::string& spared = "");
  void StopAllVoc(const std::string& spared = "");
  void StopAudio(AudioChannel kind, const std::string& path, float fade_out = 0);
  // The path's ending ("env", "mus" or "voc") gives the kind.
  void StopSound(const std::string& path, float fade_out = 0);

  // A channel that is named gets `level`, but never more than the music had.
  void VolumeFadingOn(std::optional<AudioChannel> channel = {}, float level = 0);
  void VolumeFadingOff();

 private:
  struct DuckedVolumes {
    float music;
    float voice;
    float ambience;
  };

  std::vector<std::string>& LedgerOf(AudioChannel kind);
  void StopLedgerExcept(AudioChannel kind, const std::vector<std::string>& spared);

  std::array<std::vector<std::string>, kAudioChannelCount> audio_ledgers_;
  std::optional<DuckedVolumes> volumes_before_ducking_;
};

}  // namespace sb
