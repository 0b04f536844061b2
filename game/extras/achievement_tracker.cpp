/*
 * Passes the events of hidden-object scenes and mini-games on to a set of trackers for conditions
 * on time, finds, hints and skips. InitAchievement builds the set and has to run before the other
 * calls, which use it without a check. A hidden-object scene goes from its start through finds and
 * hints to the stop, and ShowHoAchievements announces its time awards later. A mini-game has no
 * separate stop: ShowMgAchievements settles, announces and saves in one go.
 */
#include "game/extras/achievement_tracker.h"

#include <array>
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/extras/trackers.h"
#include "game/hubs.h"

namespace sb {

struct AchievementTracker::Trackers {
  explicit Trackers(const Context& level) : context(level) {}

  // Stands first because members are initialized in the order of declaration, and the trackers
  // below are built from it.
  const Context context;

  MinuteTracker ho_less_1min{context, "ho_less_1min"};
  QuickSceneTracker ho_less_3min{context};
  LingerTracker ho_more_10min{context, "ho_more_10min"};
  std::array<FindWindow, 3> find_windows{{{context, 3}, {context, 5}, {context, 10}}};
  UnaidedTracker ho_without_hint{context, "ho_without_hint", ach_ho_count};

  UnaidedTracker mg_without_skip{context, "mg_without_skip", ach_mg_count};
  MinuteTracker mg_less_1min{context, "mg_less_1min"};
};

AchievementTracker::AchievementTracker(const Context& context) : Service(context) {}

AchievementTracker::~AchievementTracker() = default;

void AchievementTracker::InitAchievement() {
  const Context& context = *this;
  // A fresh set replaces the old one, which is destroyed with whatever it was counting.
  trackers_ = std::make_unique<Trackers>(context);
}

void AchievementTracker::StartHoAchievements(const std::string& scene_name) {
  common.LogTrace("StartHoAchievements", scene_name);
  // The timed trackers get the full name, so scene "attic" becomes "ho_attic"; the hint tracker is
  // started without a place.
  const std::string place = "ho_" + scene_name;
  trackers_->ho_less_1min.Start(place);
  trackers_->ho_less_3min.Start(place);
  trackers_->ho_more_10min.Start(place);
  for (FindWindow& window : trackers_->find_windows) window.Start(place);
  trackers_->ho_without_hint.Start();
}

void AchievementTracker::CountTaskHoAchievement() {
  for (FindWindow& window : trackers_->find_windows) window.CountFind();
}

void AchievementTracker::CountHintHoAchievement() { trackers_->ho_without_hint.Fail(); }

void AchievementTracker::TaskHoWithoutHintFailed() { trackers_->ho_without_hint.RecordAidUsed(); }

void AchievementTracker::StopHoAchievements() {
  common.LogTrace("StopHoAchievements");
  trackers_->ho_less_1min.Win();
  trackers_->ho_less_3min.Win();
  trackers_->ho_more_10min.Stop();
  for (FindWindow& window : trackers_->find_windows) window.Stop();
  trackers_->ho_without_hint.Win();
}

void AchievementTracker::ShowHoAchievements() {
  common.LogTrace("ShowHoAchievements");
  trackers_->ho_less_1min.Show();
  trackers_->ho_less_3min.Show();
}

void AchievementTracker::StartMgAchievements(const std::string& mini_game) {
  common.LogTrace("StartMgAchievements", mini_game);
  trackers_->mg_without_skip.Start();
  trackers_->mg_less_1min.Start("mg_" + mini_game);
}

void AchievementTracker::CountSkipMgAchievement() {
  trackers_->mg_without_skip.Fail();
  trackers_->mg_less_1min.Fail();
  trackers_->mg_without_skip.RecordAidUsed();
}

void AchievementTracker::ShowMgAchievements() {
  common.LogTrace("ShowMgAchievements");
  if (port.inDevices()) {
    const std::string name = GetObjectName(room.GetCurrent());
    // Read and cleared in one step, so that a skip is reported for one mini-game and does not
    // carry over to the next.
    const bool was_skipped = std::exchange(port.skip_mg, false);
    engine.platform.bridge.SendAnalytics(
        "CompleteMiniGame", {{"name", name.empty() ? "empty" : name}, {"skip", was_skipped ? "yes" : "no"}});
  }
  trackers_->mg_without_skip.Win();
  // Announced and written at once when won, while the hidden-object timers wait for
  // ShowHoAchievements and SaveAchievementsTimers.
  if (trackers_->mg_less_1min.Win()) {
    trackers_->mg_less_1min.Show();
    trackers_->mg_less_1min.Save();
  }
}

// The totals of the hint and skip counts are in the record from the moment they change.
void AchievementTracker::SaveAchievementsTimers(const std::string& place) {
  // The prefix picks the trackers: "ho_attic" writes the hidden-object counts, "mg_attic" the
  // mini-game's, and a room of another kind writes nothing.
  const std::string kind = GetObjectPrefix(place.empty() ? room.GetCurrent() : place);
  if (kind == "ho") {
    trackers_->ho_less_1min.Save();
    trackers_->ho_less_3min.Save();
    trackers_->ho_more_10min.Save();
    for (const FindWindow& window : trackers_->find_windows) window.Save();
  } else if (kind == "mg") {
    trackers_->mg_less_1min.Save();
  }
}

void AchievementTracker::LastHoCheckAchievement() { trackers_->ho_without_hint.AwardAllIfFlawless(); }

void AchievementTracker::LastMgCheckAchievement() { trackers_->mg_without_skip.AwardAllIfFlawless(); }

}  // namespace sb
