#include "game/extras/achievement_tracker.h"

namespace sb {

void AchievementTracker::StartAchievementTracker() {}

void AchievementTracker::StartHoAchievements(const std::string& /*scene_name*/) {}

void AchievementTracker::StopHoAchievements() {}

void AchievementTracker::ShowHoAchievements() {}

void AchievementTracker::CountHintHoAchievement() {}

void AchievementTracker::TaskHoWithoutHintFailed() {}

void AchievementTracker::CountSkipMgAchievement() {}

}  // namespace sb
