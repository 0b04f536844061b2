#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/context.h"

namespace sb {

// In place of a sound name: stop everything of that kind. (An empty name plays and stops nothing.)
inline constexpr std::nullptr_t kSoundOff = nullptr;

// As a fade: play over a running copy, with no fade-in.
inline constexpr float kPlayOver = -1;

struct SfxOptions {
  // The fade-in. From 0 up, a running copy is stopped first; none or negative plays over it.
  std::optional<float> fade;
  bool stream = false;
  bool loop = false;
};

// Effects, video sounds and voice lines, by their name below "assets/audio/" without the extension.
class SoundEffects : public Service {
 public:
  using Service::Service;

  void SoundSfx(const std::string& name, const SfxOptions& options = {});
  void SoundSfx(std::nullptr_t off, float fade_out = 0.5);
  void SoundSfxStop(const std::string& name, float fade_out = 0.25);
  void SoundSfxPause(const std::string& name, bool paused);
  bool SoundIsPlaying(const std::string& name) const;
  // True at most once per interval and name.
  bool SoundSfxTick(const std::string& name, float interval = 0);
  // Plays over running copies, at most once per interval; answers whether it played.
  // With a range, a random number from it is appended to the name.
  bool SoundSfxGame(const std::string& name, float interval = kGameSoundInterval);
  bool SoundSfxGame(const std::string& name, int lowest, int highest);
  bool SoundSfxGame(const std::string& name, float interval, int lowest, int highest);
  void PlayGetSound();

  // The sound of a story video replaces the music; switching it off brings the rotation back.
  void SoundVid(const std::string& name, std::optional<float> fade_in = {});
  void SoundVid(std::nullptr_t off, float fade_out = 0.5);

  // One line at a time.
  void SoundVoice(const std::string& name, float fade_in = 0);
  void SoundVoice(std::nullptr_t off, float fade_out = 0.5);

  // Logs a missing file, for level designers only.
  void SoundFileCheck(const std::string& name);

 private:
  static constexpr float kGameSoundInterval = 0.04;

  std::map<std::string, bool> effects_;  // False once stopped by name.
  std::set<std::string> voices_;
};

// What the audio player calls the sound of that name.
std::string SoundFile(const std::string& name);

}  // namespace sb
