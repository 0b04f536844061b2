#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/desktop.h"
#include "game/core/optional_modules.h"
#include "game/core/progress.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// The extras hub: a room of doors into the concept art, the soundtrack, the wallpapers, the bonus chapter,
// the replay lists and the three collection screens. Each tab is an overlay that fades in over the room;
// the room's own input is the busy flag of every fade. It is also the door into the replay levels, which
// hand the player back here.
class Extra : public MenuScreen, public ExtrasScreen {
 public:
  static constexpr char kName[] = "rm_extra";
  static constexpr int kTrackCount = 5;

  using MenuScreen::MenuScreen;

  void Init() override;
  void PreOpen() override;
  void Open() override;
  void PreClose() override;

  void UpdateExtraScr(int tab);
  void CloseExtraScr(int tab);
  void ActivateExtraScr(bool input, const std::string& object = "");
  void MgHoUpdate();
  // One step through a tab's pictures: 1 or -1, wrapping at both ends.
  void Browse(const std::string& tab, int step);

  void PlayExtraTrack(int track, bool is_button);
  void PauseExtraTrack(int track);

  void Saveart();
  void Setwallpaper();
  void Savemusic();
  void SetScreensaver();

  // The replays open once both stories are won. Each launch writes what the replay level needs into the
  // record in memory and switches level; nothing is saved.
  void PlayMg();
  void PlayHo();
  void PlaySg() override;
  void PlayExp();
  // The bonus chapter ("ext"); "scr" has no place to replay from here and only answers its lock.
  void PlayExtra(ProgressType type);

  // Seconds, or nothing for a time that is not shown.
  struct Times {
    std::optional<float> old_time;
    std::optional<float> new_time;
    std::optional<float> cur_time;
  };
  // The best-time window; `single` when only the new time is shown.
  void ShowTime(const Times& times, bool single);
  void HideTime();

  void ButtonMouseEnter(const std::string& name);
  void ButtonMouseLeave(const std::string& name);

  int Current(const std::string& tab) const;
  int CurrentTrack() const { return current_track_; }
  bool IsTrackPlaying() const { return is_playing_; }

 private:
  struct Door {
    std::string open_clip;
    std::string close_clip;
    std::string open_sound;
    std::string close_sound;
    bool hover = false;
  };

  void BindButton(const std::string& button, Callback press);
  void BindTab(int tab);
  void LayOutMusicRows();
  // A game or scene that draws a miniature of itself shows it on the replay list instead of its emblem.
  void ShowReplayPictures();
  // The name of the game or scene that the replay list shows, on the plate under its picture.
  void ShowReplayName(const std::string& tab);
  void ShowTrackIdle(int track);
  void OpenDoor(const std::string& key);
  void CloseDoor(const std::string& key);
  void Ask(const std::string& row);
  void RegisterRows();
  void RegisterLaunchRows();
  bool RepliesUnlocked() const;
  void LaunchReplay(const std::string& kind, const std::string& module);
  // After a won secret-game run: keeps the better time and shows the times once.
  void ShowPendingBestTime();
  // A failed save or set, in the words of the common dialog.
  void Report(const std::string& row, const std::string& where);
  // Saves a copy of `asset` on the desktop's shelf; only a failure is told.
  void SaveFile(const std::string& asset, const std::string& file_name, Desktop::Shelf shelf);
  void SetWallpaperOrSave(const std::string& name);
  // "soundtrack_<n>", the name under which a track is played and saved.
  static std::string Soundtrack(int track) { return "soundtrack_" + std::to_string(track); }
  static std::string SoundtrackAsset(int track) {
    return "assets/audio/reserved/aud_" + Soundtrack(track) + "_mus";
  }

  std::map<std::string, int> current_;
  int current_track_ = 1;
  bool is_playing_ = false;
  std::map<std::string, Door> doors_;
};

}  // namespace sb
