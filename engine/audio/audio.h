#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace sb {

class AudioDevice;
class Log;

enum class AudioChannel { kSfx, kEnv, kVoice, kSoundtrack };
inline constexpr int kAudioChannelCount = 4;

struct SoundOptions {
  bool loop = false;
  bool stream = false;
  float fade_in = 0;
  Callback on_end;  // When it has played out; not when it is stopped. A missing file ends at the next update.
};

// Plays sounds by file ("assets/audio/reserved/aud_click.ogg"; "//" collapses and ".ogg" may be left off).
// Copies of one file overlap. Fades and ends follow the game clock, so they happen without a device too.
// A missing file is reported as a problem, except a voice line ("_voc"): speech is text only.
class Audio {
 public:
  Audio(AudioDevice& device, Log& log);
  ~Audio();

  void Play(AudioChannel channel, const std::string& file, SoundOptions options = {});
  void Stop(const std::string& file, float fade_out = 0);
  void StopChannel(AudioChannel channel, float fade_out = 0);
  void StopAll();
  void SetPaused(const std::string& file, bool paused);
  void SetAllPaused(bool paused);

  // A sound that is fading out no longer counts.
  bool IsPlaying(const std::string& file) const;
  bool FileExists(const std::string& file) const;
  float Duration(const std::string& file) const;
  bool IsDeviceMissing() const;

  // The live volume from 0 to 1. The player's own choice is in `Settings`.
  float Volume(AudioChannel channel) const { return volumes_[static_cast<std::size_t>(channel)]; }
  void SetVolume(AudioChannel channel, float volume);

  // Answers the end callbacks that came due, for the engine to call.
  std::vector<Callback> Update(float seconds);

 private:
  struct Sound;
  void FadeOut(Sound& sound, float seconds);
  void Apply(const Sound& sound);

  AudioDevice& device_;
  Log& log_;
  std::vector<Sound> sounds_;
  std::array<float, kAudioChannelCount> volumes_{1, 1, 1, 1};
};

}  // namespace sb
