/*
 * Plays effects, video sounds and voice lines through the audio player and remembers names it
 * started, so that a whole kind can be stopped at once. Video sounds and game sounds pass through
 * the named `SoundSfx`, which records them in `effects_`; voice lines are kept apart in `voices_`.
 * Rate limits rest on named timers of `ld`.
 */
#include "game/toolkit/sound_effects.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kItemTakenSound[] = "reserved/aud_get_inv_sfx";

}  // namespace

std::string SoundFile(const std::string& name) { return "assets/audio/" + name + ".ogg"; }

void SoundEffects::SoundSfx(const std::string& name, const SfxOptions& options) {
  if (name.empty()) return;
  // A fade or streaming keeps a "_mus" name here as an effect; without either it goes to the music
  // instead.
  if (name.ends_with("_mus") && !options.fade && !options.stream) {
    engine.log.Trace("WARNING: SoundTheme run as SFX >> " + name);
    return ld.SoundTheme(name);
  }

  SoundFileCheck(name);
  bool& started = effects_[name];
  // `started` means not stopped by name since; the copy may have ended on its own. With a fade of
  // 0 it is stopped and restarted, with `kPlayOver` it runs on beneath the new one.
  if (started && options.fade && *options.fade >= 0) engine.audio.Stop(SoundFile(name));
  started = true;
  engine.audio.Play(
      AudioChannel::kSfx, SoundFile(name),
      {.loop = options.loop, .stream = options.stream, .fade_in = std::max(0.f, options.fade.value_or(0))});
}

void SoundEffects::SoundSfx(std::nullptr_t, float fade_out) {
  for (const auto& [name, started] : effects_) engine.audio.Stop(SoundFile(name), fade_out);
  effects_.clear();
}

void SoundEffects::SoundSfxStop(const std::string& name, float fade_out) {
  if (name.empty()) return;
  effects_[name] = false;
  engine.audio.Stop(SoundFile(name), fade_out);
}

void SoundEffects::SoundSfxPause(const std::string& name, bool paused) {
  engine.audio.SetPaused(SoundFile(name), paused);
}

bool SoundEffects::SoundIsPlaying(const std::string& name) const {
  return engine.audio.IsPlaying(SoundFile(name));
}

bool SoundEffects::SoundSfxTick(const std::string& name, float interval) {
  return ld.OncePer("tmr_sound_tick_" + name, interval);
}

bool SoundEffects::SoundSfxGame(const std::string& name, float interval) {
  if (!SoundSfxTick(name, interval)) return false;
  SoundSfx(name, {.fade = kPlayOver});
  return true;
}

bool SoundEffects::SoundSfxGame(const std::string& name, int lowest, int highest) {
  return SoundSfxGame(name, kGameSoundInterval, lowest, highest);
}

bool SoundEffects::SoundSfxGame(const std::string& name, float interval, int lowest, int highest) {
  // The timer bears the bare name, so all numbered variants share one interval: "aud_step" with 1
  // to 3 may play "aud_step2", and "aud_step3" then has to wait too.
  if (!SoundSfxTick(name, interval)) return false;
  SoundSfx(name + std::to_string(engine.random.Int(lowest, highest)), {.fade = kPlayOver});
  return true;
}

void SoundEffects::PlayGetSound() {
  if (!ld.OncePer("tmr_play_get_sound")) return;
  SoundFileCheck(kItemTakenSound);
  // Goes to the player directly and is not entered in `effects_`, so switching all effects off
  // does not reach it.
  engine.audio.Play(AudioChannel::kSfx, SoundFile(kItemTakenSound));
}

void SoundEffects::SoundVid(const std::string& name, std::optional<float> fade_in) {
  ld.SoundTheme(kSoundOff);
  SoundSfx(ReplacePrefix(name, "vid_", "aud_"), {.fade = fade_in, .stream = true});
}

void SoundEffects::SoundVid(std::nullptr_t, float fade_out) {
  ld.SoundTheme(kSoundOff);
  ld.SoundBackTheme(true);
  SoundSfx(kSoundOff, fade_out);
}

void SoundEffects::SoundVoice(const std::string& name, float fade_in) {
  // An empty name leaves the running line alone, as the return comes before the stop.
  if (name.empty()) return;
  SoundVoice(kSoundOff);
  SoundFileCheck(name);
  engine.audio.Play(AudioChannel::kVoice, SoundFile(name), {.stream = true, .fade_in = fade_in});
  voices_.insert(name);
}

void SoundEffects::SoundVoice(std::nullptr_t, float fade_out) {
  for (const std::string& name : voices_) engine.audio.Stop(SoundFile(name), fade_out);
  voices_.clear();
}

void SoundEffects::SoundFileCheck(const std::string& name) {
  if (engine.config.Flag("test_mode") && ld.IsLdCheater() && !engine.audio.FileExists(SoundFile(name))) {
    common.LogTrace("ERROR: aud file not exist", name);
  }
}

}  // namespace sb
