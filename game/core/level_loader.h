#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/progress.h"

namespace sb {

class PlaceModule;

// Loads a chapter's places, rebuilds the saved game and enters its first room.
class LevelLoader : public Service {
 public:
  using Service::Service;

  // `game` must be filled. For a replay the start room is the scene or mini-game to play. The debug key
  // is the level's start parameter.
  void LevelLoad(const std::string& level, ProgressType type, const std::string& start_room,
                 const std::optional<std::string>& debug_key = {});

  // Loads one place, parks it under the rooms' hub, gives it a record in `game.relations`, runs its `Init`.
  PlaceModule* InitPlaceModule(const std::string& level, const std::string& place);
  void InitLevelModules(const std::string& level, const std::vector<std::string>& places);
  void LoadLevelModules(const std::vector<std::string>& places);

  // Writes the hint and skip buttons' recharge into the record in memory.
  void SaveInterfaceTimers();
  // Writes every running timer and the inventory's pin into the record in memory; nothing in the menu.
  void ApplicationClose();

 private:
  void ReportDamagedPlace(const std::string& reason);
  void ApplyRecord(const std::string& level, ProgressType type, const std::optional<std::string>& debug_key);
  void ApplyDebugJump(const std::string& key, Progress& progress);
  void QueueSavedSteps(Progress& progress);
  void StartReplay(const std::string& place);

  bool has_damaged_place_ = false;
};

}  // namespace sb
