#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "game/core/game_mode.h"
#include "game/core/profile_state.h"
#include "game/core/progress.h"

namespace sb {

// Chooses the player, moves the record between memory and the profile store, and applies its game mode.
class Players : public Service {
 public:
  using Service::Service;

  // Makes the player current, reads the saved record unless the player is new, and saves.
  void ProfileSet(const std::string& player, bool skip_check = false);
  void ProfileSetIos(const std::string& player, bool skip_check = false) { ProfileSet(player, skip_check); }
  // `ProfileSet` for the player whom the store names as current, if any.
  void ProfileSetCurrent();
  // Checks the list and loads the current player's record, unless `own` already is that record.
  void ProfileCheck(std::optional<ProfileState> own = std::nullopt);
  // Replaces the record in memory by a new player's.
  void ProfileInit();
  static std::string ProfileNameTrim(const std::string& name);

  // Makes the current player's record the one in memory. If it is that already, memory is newer and stays.
  // False, leaving memory alone, when there is no player or the record is missing or broken.
  bool LoadProfile();
  // Writes the record in memory for the player it belongs to. A failure is sent as Event_Save_Failed.
  void SaveProfiles();
  // From now on the record in memory is the current player's, whatever is stored.
  void AdoptProfile();
  // Says, in the message box, what had to be taken from an earlier copy or put together again.
  void TellOfRepairs();

  // Starts a walkthrough afresh. Only `gamewin` is taken from the earlier record.
  void ProgressReset(ProgressType type, const ProgressCommon* earlier = nullptr);

  GameMode GetGameMode() const;
  // Shows or hides the inventory's "+" marks and announces the mode to the interface.
  void UpdateGameMode(GameMode mode);
};

// The game's own half of the operations above, on `common_impl`.
class PlayersImpl : public Service {
 public:
  using Service::Service;

  void ProfileInit();
  void ProgressReset(ProgressType type);
  void UpdateGameMode();
  // Stores the secret game's clock.
  void SaveInterfaceTimers();
};

}  // namespace sb
