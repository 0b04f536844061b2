/*
 * Decides when achievements are won, from starts, finds and wins reported by its callers. Start
 * reads the time left over in the player's record and sets a countdown, whose end records a miss,
 * grants the award or clears the finds, depending on the tracker. Save writes the remaining time
 * back for the next Start. Minute and quick-scene wins keep their notice until Show, and the
 * tiered trackers share Score for counting.
 */
#include "game/extras/trackers.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kOneMinute = 60;
constexpr float kThreeMinutes = 180;
constexpr float kOverTenMinutes = 601;

template <class Item>
bool Has(const std::vector<Item>& list, const Item& item) {
  return std::ranges::find(list, item) != list.end();
}

}  // namespace

bool Tracker::IsWon() const {
  const auto& flags = profile_state.achievements.flag;
  return flags.contains(name_) && flags.at(name_);
}

TrackerMemory& Tracker::Memory() const { return profile_state.achievements.data[name_]; }

// Unlike Memory, this adds no entry to the record when there is none.
TrackerMemory Tracker::Recalled() const {
  const auto& data = profile_state.achievements.data;
  return data.contains(name_) ? data.at(name_) : TrackerMemory{};
}

float Tracker::SavedTimeOr(float full_length) const {
  const float saved = Recalled().time.value_or(0);
  return saved > 0 ? saved : full_length;
}

bool Tracker::HasMissed(const std::string& place) const {
  // Looking up the miss list creates it when absent; as_const then selects the read-only access to
  // its fields.
  return std::as_const(profile_state.achievements.data[name_ + "_miss"].extra)[GetObjectName(place)].Flag();
}

void Tracker::RecordMiss(const std::string& place) const {
  profile_state.achievements.data[name_ + "_miss"].extra.Set(GetObjectName(place), true);
}

void Tracker::Announce(std::optional<int> tier) const {
  interface.AchShow("achievement", {.text = name_, .count = tier});
}

void MinuteTracker::Start(const std::string& place) {
  countdown_.Stop();  // The count of a place left unfinished must not serve this one.
  if (IsWon() || HasMissed(place)) return;
  countdown_.Start(place, SavedTimeOr(kOneMinute), [this, place] { RecordMiss(place); });
}

bool MinuteTracker::Win() {
  // A false answer from Stop means no win is counted, so neither the flag nor the notice is set.
  if (!countdown_.Stop()) return false;
  profile_state.achievements.flag[name_] = true;
  is_notice_due_ = true;
  return true;
}

void MinuteTracker::Show() {
  if (std::exchange(is_notice_due_, false)) Announce();
}

void LingerTracker::Start(const std::string& place) {
  if (IsWon()) return;
  countdown_.Start(place, SavedTimeOr(kOverTenMinutes), [this] { interface.GetAchievement(name_); });
}

FindWindow::FindWindow(const Context& context, int need_count)
    : Tracker(context, "ho_complete_task_" + std::to_string(need_count)), need_count_(need_count) {}

void FindWindow::Start(const std::string& place) {
  window_.Stop();
  place_ = place;
  const float saved_time = SavedTimeOr(0);
  // A window saved while open goes on with its finds and remaining time; a saved time of 0 means
  // there is none to reopen.
  if (!IsWon() && saved_time > 0) Open(Recalled().counter.value_or(0), saved_time);
}

void FindWindow::CountFind() {
  if (place_.empty() || IsWon()) return;
  // The first find opens the window and is then counted in it. With a need of 3, finds one to
  // three must fall within 3 s; when the time runs out, the next find opens a new window.
  if (!window_.IsRunning()) Open(0, static_cast<float>(need_count_));
  if (++finds_ < need_count_) return;
  window_.Stop();
  interface.GetAchievement(name_);
}

void FindWindow::Stop() {
  window_.Stop();
  place_.clear();
}

void FindWindow::Save() const {
  if (IsWon()) return;
  // Finds are worth saving only with a running window; otherwise both values are 0.
  Memory() = {.time = window_.Remaining().value_or(0), .counter = window_.IsRunning() ? finds_ : 0};
}

void FindWindow::Open(int finds, float seconds) {
  finds_ = finds;
  window_.Start(place_, seconds, [this] { finds_ = 0; });
}

std::optional<int> TierTracker::Score() {
  AchievementsRecord& record = profile_state.achievements;
  const bool is_bonus = cmn.ActiveProgressType() == ProgressType::kExt;
  ChapterScore& chapter = (is_bonus ? record.counter_ext : record.counter_std)[name_];
  ++chapter.count;
  if (!Has(chapter.rooms, room.GetCurrent())) chapter.rooms.push_back(room.GetCurrent());

  const int total = Total() + 1;
  Memory() = {.counter = total};
  // With tiers 3, 5 and 10, a total of 4 answers nothing, and 5 answers 5 unless the best on
  // record is already 5 or more.
  if (!Has(tiers_, total) || total <= record.counter[name_]) return std::nullopt;
  record.counter[name_] = total;
  return total;
}

// The misses are kept with the player, or a restart would give a scene its three minutes afresh.
void QuickSceneTracker::Start(const std::string& place) {
  was_started_ = true;
  countdown_.Stop();
  if (HasMissed(place)) return;
  countdown_.Start(place, SavedTimeOr(kThreeMinutes), [this, place] { RecordMiss(place); });
}

void QuickSceneTracker::Win() {
  if (countdown_.Stop()) tier_due_ = Score();
}

void QuickSceneTracker::Show() {
  if (tier_due_) Announce(std::exchange(tier_due_, std::nullopt));
}

void QuickSceneTracker::Save() const {
  // This replaces the whole memory, so the total is written back along with the time, or the count
  // would be lost. A tracker never started leaves the record alone.
  if (was_started_) Memory() = {.time = countdown_.Remaining(), .counter = Total()};
}

void UnaidedTracker::Win() {
  // Disarming here lets each Start score at most once.
  if (!std::exchange(is_armed_, false)) return;
  if (const std::optional<int> tier = Score()) {
    Announce(tier);
  } else if (Total() == all_count_) {
    interface.GetAchievement(AllFlag());
  }
}

void UnaidedTracker::RecordAidUsed() const {
  profile_state.achievements.data[AllFlag()] = {.is_failed = true};
}

void UnaidedTracker::AwardAllIfFlawless() const {
  const auto& data = profile_state.achievements.data;
  // A missing entry does not count as flawless: it must exist and not be marked as failed.
  if (data.contains(AllFlag()) && !data.at(AllFlag()).is_failed) interface.GetAchievement(AllFlag());
}

}  // namespace sb
