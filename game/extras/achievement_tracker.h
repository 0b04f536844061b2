#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// Follows the player's play for the achievements.
class AchievementTracker : public Service {
 public:
  using Service::Service;

  static constexpr int ach_mg_count = 22;  // Mini-games and puzzles inside locations.
  static constexpr int ach_ho_count = 13;

  void StartAchievementTracker();

  void StartHoAchievements(const std::string& scene_name);
  void StopHoAchievements();
  void ShowHoAchievements();
  void CountHintHoAchievement();
  void TaskHoWithoutHintFailed();
  void CountSkipMgAchievement();
  void CountTaskHoAchievement();
  void SaveAchievementsTimers(const std::string& place = "");
  void StartMgAchievements(const std::string& mini_game);
  void ShowMgAchievements();
};

}  // namespace sb
