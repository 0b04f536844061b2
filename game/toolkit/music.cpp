/*
 * Plays one music track at a time and decides what follows it. SoundTheme cross-fades to a track
 * and, if it does not loop, starts a timer for the track's length that hands the music back. The
 * hand-back goes to the next theme of an active scene list, or else to a random background
 * rotation if that is allowed. The methods share `track_`, `rotation_on_` and each list's
 * `current`, and stopping the music clears the first two.
 */
#include "game/toolkit/music.h"

#include <string_view>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kThemeTimer[] = "tmr_sound_theme";
constexpr float kCrossFade = 2;
constexpr int kRotationTracks = 7;

struct Track {
  std::string_view name;
  float seconds;
};

constexpr float kUnlistedTrackSeconds = 120;
constexpr Track kTracks[] = {
    {"aud_track1_mus_env", 102},
    {"aud_track2_mus_env", 122},
    {"aud_track3_mus_env", 78},
    {"aud_track4_mus_env", 91},
    {"aud_track5_mus_env", 83},
    {"aud_track6_mus_env", 96},
    {"aud_track7_mus_env", 131},
    {"aud_maintheme_mus", 171},
    {"aud_ho_mus", 140},
    {"aud_mg_mus", 135},
    {"aud_flashback_mus", 163},
    {"aud_intrigue_mus", 46},
    {"aud_cristmas_magic_mus", 42},
    {"aud_scary_mus", 79},
    {"aud_start_theme_mus", 60},
    {"aud_dialog_theme_mus", 137},
    {"aud_kitchenfire_mus", 49.23},
};

float TrackSeconds(std::string_view name) {
  for (const Track& track : kTracks) {
    if (track.name == name) return track.seconds;
  }
  return kUnlistedTrackSeconds;
}

}  // namespace

void Music::SoundTheme(const std::string& name, bool loop) {
  if (name.empty()) return;
  ld.CancelTimer(kThemeTimer);
  // A name without a sound file falls back to the "reserved/" folder, and `track_` keeps the
  // resolved name for later comparisons and stops.
  const std::string track = engine.audio.FileExists(SoundFile(name)) ? name : "reserved/" + name;
  if (track == track_) return;

  if (!track_.empty()) engine.audio.Stop(SoundFile(track_), kCrossFade);
  track_ = track;
  ld.SoundFileCheck(track);
  engine.audio.Play(AudioChannel::kSoundtrack, SoundFile(track), {.loop = loop, .fade_in = kCrossFade});
  if (loop) return;
  if (const Callback hand_back = MusicHandBack()) ld.StartTimer(kThemeTimer, TrackSeconds(track), hand_back);
}

void Music::SoundTheme(std::nullptr_t) {
  ld.CancelTimer(kThemeTimer);
  if (!track_.empty()) engine.audio.Stop(SoundFile(track_), kCrossFade);
  track_.clear();
  rotation_on_ = false;
}

// The choice is made when a track starts, not when it ends. An empty callback means that no timer
// is set.
Callback Music::MusicHandBack() {
  for (SceneMusic* music : {&ho_music_, &mg_music_}) {
    if (music->current) return [this, music] { PlayNextSceneTheme(*music); };
  }
  if (!rotation_allowed_) return {};
  return [this] {
    // Without this, SoundBackTheme would take the rotation as already running and change nothing.
    rotation_on_ = false;
    SoundBackTheme(true);
  };
}

bool Music::SoundHoTheme(bool play) { return SwitchSceneMusic(ho_music_, play); }

bool Music::SoundMgTheme(bool play) { return SwitchSceneMusic(mg_music_, play); }

bool Music::SwitchSceneMusic(SceneMusic& music, bool play) {
  if (!play) {
    music.current.reset();
    SoundTheme(kSoundOff);
    SoundBackTheme(true);
  } else if (!music.current || music.themes.size() > 1) {
    PlayNextSceneTheme(music);
  }
  return true;
}

void Music::PlayNextSceneTheme(SceneMusic& music) {
  const bool only_theme = music.themes.size() == 1;
  // The list must not be empty. Three themes run 0, 1, 2 and then 0 again. `current` is set before
  // the theme starts, so that MusicHandBack finds this list and keeps it going.
  music.current = music.current ? (*music.current + 1) % music.themes.size() : 0;
  if (!only_theme) SoundTheme(kSoundOff);
  SoundTheme(music.themes[*music.current], only_theme);
}

std::optional<bool> Music::SoundBackTheme(bool play) {
  // No value means that the rotation may not play now, false that nothing had to change, and true
  // that it was switched.
  if (!rotation_allowed_ || ho_music_.current || mg_music_.current) return std::nullopt;
  if (play == rotation_on_) return false;

  SoundTheme(kSoundOff);
  if (!play) return true;
  int number = engine.random.Int(1, kRotationTracks);
  // A repeat of the last track moves on by one, and 7 wraps round to 1.
  if (number == last_rotation_track_) number = number % kRotationTracks + 1;
  last_rotation_track_ = number;
  // Set after the stop above, which clears it.
  rotation_on_ = true;
  SoundTheme("aud_track" + std::to_string(number) + "_mus_env");
  return true;
}

// Changes flags only; no sound starts or stops here. Allowing the rotation marks it as not
// running, so that the next SoundBackTheme(true) can draw a track.
void Music::SoundBackThemeOn(bool allowed) {
  rotation_allowed_ = allowed;
  rotation_on_ = !allowed;
}

}  // namespace sb
