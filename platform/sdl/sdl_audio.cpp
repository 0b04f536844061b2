/*
 * Opens a stereo device and lets SDL's audio thread pull sound from the mixer through Fill, while
 * the game's calls start, change and stop voices in the same mixer. One mutex keeps the two sides
 * apart. With no device, Start hands out voice 0.
 */
#include "platform/sdl/sdl_audio.h"

namespace sb {
namespace {

constexpr int kRate = 44100;
constexpr int kBlockSamples = 1024;
constexpr AudioDevice::Voice kNoVoice = 0;

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& asset_root)
    : system_(SDL_INIT_AUDIO), sounds_(asset_root), mixer_(kRate) {
  const SDL_AudioSpec wanted{.freq = kRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBlockSamples,
                             .callback = Fill,
                             .userdata = this};
  if (system_.IsRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // SDL opens a device paused, so nothing would sound without this call.
  SetSuspended(false);
}

SdlAudio::~SdlAudio() {
  // Closing ends the callbacks before the mixer and mutex they use are destroyed.
  if (!IsMissing()) SDL_CloseAudioDevice(device_);
}

AudioDevice::Voice SdlAudio::Start(const std::string& file, bool loop, bool /*stream*/, float gain) {
  // The file is opened before the lock is taken, so a slow disk does not hold up Fill.
  std::unique_ptr<SoundStream> sound = IsMissing() ? nullptr : sounds_.Open(file);
  if (!sound) return kNoVoice;
  const std::scoped_lock lock(mutex_);
  return mixer_.Start(std::move(sound), loop, gain);
}

void SdlAudio::SetGain(Voice voice, float gain) {
  const std::scoped_lock lock(mutex_);
  mixer_.SetGain(voice, gain);
}

void SdlAudio::SetPaused(Voice voice, bool paused) {
  const std::scoped_lock lock(mutex_);
  mixer_.SetPaused(voice, paused);
}

void SdlAudio::Stop(Voice voice) {
  const std::scoped_lock lock(mutex_);
  mixer_.Stop(voice);
}

void SdlAudio::SetSuspended(bool suspended) {
  if (!IsMissing()) SDL_PauseAudioDevice(device_, suspended);
}

void SdlAudio::Fill(void* self, Uint8* bytes, int count) {
  SdlAudio& audio = *static_cast<SdlAudio*>(self);
  const std::scoped_lock lock(audio.mutex_);
  // SDL counts in bytes and the mixer in stereo frames: 8192 bytes of float pairs are 1024 frames.
  audio.mixer_.Mix({reinterpret_cast<StereoSample*>(bytes), count / sizeof(StereoSample)});
}

}  // namespace sb
