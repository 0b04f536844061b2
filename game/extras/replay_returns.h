#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

class Log;
struct Progress;

// The way back from every replay level to the extras hub, and the folder rule of replayed modules. Every
// level has these, since the replay level calls them and the hub's screen is not loaded there. They change
// only the player's record in memory, which reaches the menu level unchanged, and save nothing.
class ReplayReturns : public Service {
 public:
  using Service::Service;

  // "ext" for a module of the bonus chapter ("ho_frostext"), "" for one of the main story.
  static std::string rm2prg(const std::string& room);
  // The folder of a replayable module, "level" or "levelext"; nothing for any other name.
  static std::optional<std::string> ReplayFolder(const std::string& room);

  // Ends a replay of one scene or mini-game. Unless `no_clear_progress`, a won replay (or any, with
  // `force`) forgets its win and its opening, so that the next replay starts fresh.
  void go_back(bool no_clear_progress, bool force);
  // Back to the extras hub, clearing nothing.
  void ReturnToExtras();
  // The same way back, taken by whatever next leads from the game to the menu: a notice still to be read.
  void MarkReturnToExtras();
  // Makes the replay of `module` (or of its name without a prefix) new again once it is won, or always
  // with `force`: its win and its opening are forgotten.
  static void ForgetWin(Progress& replays, const std::string& module, bool force = false);
};

// The secret game's run in the record of "sgm".
struct SecretGameRun {
  static constexpr char kStartRoom[] = "rm_entrypointsgm";
  static constexpr char kFirstQuest[] = "1perroom";

  // A new run: started, first quest, no time, no failed awards.
  static void Begin(Progress& sgm);
  // Neither started nor won, back in the first room, every take undone.
  static void Reset(Progress& sgm);
  // Whether a started run can be resumed where it stands.
  static bool CanResume(const Progress& sgm);
  static std::string CurrentRoom(const Progress& sgm);
};

}  // namespace sb
