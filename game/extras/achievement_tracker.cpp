#include "game/extras/achievement_tracker.h"

namespace sb {

void AchievementTracker::StartAchievementTracker() {}

void AchievementTracker::StartHoAchievements(const std::string& /*scene_name*/) {}

void AchievementTracker::StopHoAchievements() {}

void AchievementTracker::ShowHoAchievements() {}

void AchievementTracker::CountHintHoAchievement() {}

void AchievementTracker::TaskHoWithoutHintFailed() {}

void AchievementTracker::CountSkipMgAchievement() {}

void AchievementTracker::StartMgAchievements(const std::string& /*mini_game*/) {}

void AchievementTracker::ShowMgAchievements() {}

void AchievementTracker::SaveAchievementsTimers(const std::string& /*place*/) {}

void AchievementTracker::CountTaskHoAchievement() {}

}  // namespace sb
