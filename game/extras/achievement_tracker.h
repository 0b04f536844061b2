#pragma once

#include <memory>
#include <string>

#include "game/context.h"

namespace sb {

// Follows the stories' hidden-object scenes and mini-games for the achievements that depend on time, hints
// and skips. Places are named without their "ho_" or "mg_".
class AchievementTracker : public Service {
 public:
  explicit AchievementTracker(const Context& context);
  ~AchievementTracker();

  static constexpr int ach_mg_count = 22;  // Mini-games and puzzles inside locations.
  static constexpr int ach_ho_count = 13;

  // At every level start: nothing is being tracked. The player's record is not touched.
  void InitAchievement();

  void StartHoAchievements(const std::string& scene_name);  // At every entry.
  void CountTaskHoAchievement();                            // At every find.
  void CountHintHoAchievement();
  void TaskHoWithoutHintFailed();
  void StopHoAchievements();  // At the win.
  void ShowHoAchievements();  // After the win dialog: announces what the stop held back.

  void StartMgAchievements(const std::string& mini_game);  // At every showing.
  void CountSkipMgAchievement();
  void ShowMgAchievements();  // At the win.

  // Writes the running counts of a "ho_" or "mg_" place, by default the room on screen, into the record.
  void SaveAchievementsTimers(const std::string& place = "");

  // Award the all-scenes and the all-mini-games flag, when their memory exists and holds no failure.
  void LastHoCheckAchievement();
  void LastMgCheckAchievement();

 private:
  struct Trackers;
  std::unique_ptr<Trackers> trackers_;
};

}  // namespace sb
