/*
 * Keeps a list of sounds and advances them by the seconds handed to Update, while the device only
 * renders the voices. Play appends an entry, Stop and StopChannel turn it into a fade or a blank
 * entry, and Update moves the levels, removes what has ended and hands back the end callbacks. The
 * gain that reaches the device is the entry's fade level times its channel's volume.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/audio_device.h"

namespace sb {
namespace {

std::string Normalized(std::string file) {
  // Searches from the start again after each erased slash, so "a///b" becomes "a//b" and then
  // "a/b".
  for (auto at = file.find("//"); at != file.npos; at = file.find("//")) file.erase(at, 1);
  return file.ends_with(".ogg") ? file : file + ".ogg";
}

}  // namespace

struct Audio::Sound {
  std::string file;
  AudioChannel channel = AudioChannel::kSfx;
  std::optional<AudioDevice::Voice> voice;  // Nothing when the file is missing.
  float remaining = 0;
  bool loop = false;
  bool paused = false;
  float level = 1;       // The fade's share of the channel's volume.
  float fade_speed = 0;  // Per second; below 0 the sound is on its way out.
  Callback on_end;

  bool IsLeaving() const { return fade_speed < 0; }
};

Audio::Audio(AudioDevice& device, Log& log) : device_(device), log_(log) {}

Audio::~Audio() { StopAll(); }

void Audio::Play(AudioChannel channel, const std::string& file, SoundOptions options) {
  Sound sound{.file = Normalized(file), .channel = channel, .on_end = std::move(options.on_end)};
  if (options.fade_in > 0) {
    sound.level = 0;
    sound.fade_speed = 1 / options.fade_in;
  }
  // Without a duration the entry keeps `remaining` at 0 and `loop` false, even when a loop was
  // asked for, so the next Update ends it and its on_end still comes due.
  if (const auto duration = device_.Duration(sound.file)) {
    sound.remaining = *duration;
    sound.loop = options.loop;
    sound.voice = device_.Start(sound.file, options.loop, options.stream, sound.level * Volume(channel));
  } else if (sound.file.find("_voc") == std::string::npos) {
    log_.ReportMissing(Missing::kSound, sound.file);
  }
  sounds_.push_back(std::move(sound));
}

void Audio::FadeOut(Sound& sound, float seconds) {
  sound.on_end = {};
  // Update skips paused sounds, so a fade on one would not move; it is stopped at once instead.
  const bool audible = sound.voice && sound.level > 0 && !sound.paused;
  if (seconds > 0 && audible) {
    // The steeper fade wins: at level 0.5 a fade of 2 seconds gives -0.25 per second, but one
    // already running at -1 stays.
    sound.fade_speed = std::min(sound.fade_speed, -sound.level / seconds);
    return;
  }
  if (sound.voice) device_.Stop(*sound.voice);
  // The entry is blanked, not erased, because the callers are looping over sounds_; level 0 with a
  // negative speed makes the next Update remove it.
  sound = Sound{.level = 0, .fade_speed = -1};
}

void Audio::Stop(const std::string& file, float fade_out) {
  const std::string name = Normalized(file);
  for (Sound& sound : sounds_) {
    if (sound.file == name) FadeOut(sound, fade_out);
  }
}

void Audio::StopChannel(AudioChannel channel, float fade_out) {
  for (Sound& sound : sounds_) {
    if (sound.channel == channel) FadeOut(sound, fade_out);
  }
}

void Audio::StopAll() {
  for (Sound& sound : sounds_) FadeOut(sound, 0);
  sounds_.clear();
}

void Audio::SetPaused(const std::string& file, bool paused) {
  const std::string name = Normalized(file);
  for (Sound& sound : sounds_) {
    if (sound.file != name) continue;
    sound.paused = paused;
    if (sound.voice) device_.SetPaused(*sound.voice, paused);
  }
}

// Only what plays now is held, so that the dialog which paused the game can still click.
void Audio::SetAllPaused(bool paused) {
  for (const Sound& sound : sounds_) SetPaused(sound.file, paused);
}

bool Audio::IsPlaying(const std::string& file) const {
  const std::string name = Normalized(file);
  return std::ranges::any_of(
      sounds_, [&](const Sound& sound) { return sound.file == name && sound.voice && !sound.IsLeaving(); });
}

bool Audio::FileExists(const std::string& file) const {
  return device_.Duration(Normalized(file)).has_value();
}
float Audio::Duration(const std::string& file) const {
  return device_.Duration(Normalized(file)).value_or(0);
}
bool Audio::IsDeviceMissing() const { return device_.IsMissing(); }

void Audio::SetVolume(AudioChannel channel, float volume) {
  volumes_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.f, 1.f);
  for (const Sound& sound : sounds_) Apply(sound);
}

void Audio::Apply(const Sound& sound) {
  if (sound.voice) device_.SetGain(*sound.voice, sound.level * Volume(sound.channel));
}

std::vector<Callback> Audio::Update(float seconds) {
  std::vector<Callback> due;
  std::erase_if(sounds_, [&](Sound& sound) {
    if (sound.paused) return false;
    const float level = std::clamp(sound.level + sound.fade_speed * seconds, 0.f, 1.f);
    if (std::exchange(sound.level, level) != level) Apply(sound);
    if (sound.IsLeaving() && sound.level == 0) {
      FadeOut(sound, 0);
      return true;
    }
    sound.remaining -= seconds;
    if (sound.loop || sound.remaining > 0) return false;
    // Callbacks are collected, not called here, because one that plays a sound would change
    // sounds_ in the middle of the erase.
    if (sound.on_end) due.push_back(std::move(sound.on_end));
    return true;
  });
  return due;
}

}  // namespace sb
