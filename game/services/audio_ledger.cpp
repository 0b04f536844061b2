/*
 * Keeps one list of paths per channel beside the audio engine, so that sounds can later be stopped
 * by channel as well as by path. PlayAudio adds to a list and StopAudio removes from it; the group
 * stops work through StopLedgerExcept, which calls StopAudio for each path not spared. Ducking is
 * separate: VolumeFadingOn stores three volumes before lowering them, and VolumeFadingOff writes
 * them back.
 */
#include "game/services/audio_ledger.h"

#include <algorithm>

namespace sb {
namespace {

constexpr float kStopFade = 0.5f;
constexpr float kTooQuietToDuck = 0.15f;

// The first row applies whose `lead` the voices do not have over the music. The ambience is ducked
// with it unless the voices have that lead over the ambience.
struct Ducking {
  float lead;
  float voice;
  float music;
};
constexpr Ducking kDuckings[] = {{0.3f, 0.7f, 0.15f}, {0.9f, 0.8f, 0.2f}};
constexpr float kDuckedAmbience = 0.6f;

constexpr std::pair<const char*, AudioChannel> kPathEndings[] = {
    {"env", AudioChannel::kEnv}, {"mus", AudioChannel::kSoundtrack}, {"voc", AudioChannel::kVoice}};

std::string FileOf(const std::string& path) { return "assets/" + path; }

bool Lists(const std::vector<std::string>& paths, const std::string& path) {
  return std::ranges::find(paths, path) != paths.end();
}

}  // namespace

void AudioLedger::PlayAudio(AudioChannel kind, const std::string& path, bool loop, float fade_in) {
  // This check comes before the music is stopped, so asking again for the loop that is playing
  // leaves it unbroken.
  if (loop && Lists(LedgerOf(kind), path)) return;
  // The old music must go before the new path is listed, or the new track would be stopped with
  // it.
  if (kind == AudioChannel::kSoundtrack) StopAllMus();
  engine.audio.Play(kind, FileOf(path),
                    {.loop = loop, .stream = kind != AudioChannel::kSfx, .fade_in = fade_in});
  // Effects are not listed, so the check for a running loop never holds one back.
  if (kind != AudioChannel::kSfx) LedgerOf(kind).push_back(path);
}

void AudioLedger::EnvPlay(const std::vector<std::string>& paths, float fade_in) {
  StopLedgerExcept(AudioChannel::kEnv, paths);
  for (const std::string& path : paths) PlayAudio(AudioChannel::kEnv, path, true, fade_in);
}

void AudioLedger::StopAllEnv(const std::string& spared) { StopLedgerExcept(AudioChannel::kEnv, {spared}); }
void AudioLedger::StopAllMus(const std::string& spared) {
  StopLedgerExcept(AudioChannel::kSoundtrack, {spared});
}
void AudioLedger::StopAllVoc(const std::string& spared) { StopLedgerExcept(AudioChannel::kVoice, {spared}); }

void AudioLedger::StopAudio(AudioChannel kind, const std::string& path, float fade_out) {
  // Removes every copy of the path, since a sound that is not a loop may be listed more than once.
  std::erase(LedgerOf(kind), path);
  engine.audio.Stop(FileOf(path), fade_out);
}

void AudioLedger::StopSound(const std::string& path, float fade_out) {
  // A path with none of the endings stays an effect: "door_env" is ambience, "door" an effect.
  AudioChannel kind = AudioChannel::kSfx;
  for (const auto& [ending, channel] : kPathEndings) {
    if (path.ends_with(ending)) kind = channel;
  }
  StopAudio(kind, path, fade_out);
}

void AudioLedger::VolumeFadingOn(std::optional<AudioChannel> channel, float level) {
  Audio& audio = engine.audio;
  const DuckedVolumes before{audio.Volume(AudioChannel::kSoundtrack), audio.Volume(AudioChannel::kVoice),
                             audio.Volume(AudioChannel::kEnv)};
  // Stored before the early return, so VolumeFadingOff has current values even when nothing is
  // ducked.
  volumes_before_ducking_ = before;
  if (before.music <= kTooQuietToDuck || before.voice <= kTooQuietToDuck) return;

  for (const Ducking& ducking : kDuckings) {
    // With voice 1.0 and music 0.5 the lead is 0.5: enough for the first row, too little for the
    // second, which sets voice 0.8 and music 0.2.
    if (before.voice - before.music >= ducking.lead) continue;
    audio.SetVolume(AudioChannel::kVoice, ducking.voice);
    audio.SetVolume(AudioChannel::kSoundtrack, ducking.music);
    if (before.voice - before.ambience < ducking.lead) audio.SetVolume(AudioChannel::kEnv, kDuckedAmbience);
    break;
  }
  // Comes last so that it overrides the row's volume for that channel.
  if (channel) audio.SetVolume(*channel, std::min(level, before.music));
}

void AudioLedger::VolumeFadingOff() {
  if (!volumes_before_ducking_) return;
  engine.audio.SetVolume(AudioChannel::kVoice, volumes_before_ducking_->voice);
  engine.audio.SetVolume(AudioChannel::kEnv, volumes_before_ducking_->ambience);
  engine.audio.SetVolume(AudioChannel::kSoundtrack, volumes_before_ducking_->music);
}

std::vector<std::string>& AudioLedger::LedgerOf(AudioChannel kind) {
  return audio_ledgers_[static_cast<std::size_t>(kind)];
}

void AudioLedger::StopLedgerExcept(AudioChannel kind, const std::vector<std::string>& spared) {
  // A copy, because StopAudio erases from the list during the loop.
  const std::vector<std::string> listed = LedgerOf(kind);
  for (const std::string& path : listed) {
    if (!Lists(spared, path)) StopAudio(kind, path, kStopFade);
  }
}

}  // namespace sb
