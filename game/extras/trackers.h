#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/achievements_record.h"
#include "game/extras/countdown.h"

// The rules of the single achievements. A `place` is a "ho_" or "mg_" name. `Start` is called at every entry,
// and a tracker that was never started ignores everything else.
namespace sb {

// What every tracker has: its achievement's name and its share of the player's record.
class Tracker : public Service {
 public:
  Tracker(const Context& context, std::string name) : Service(context), name_(std::move(name)) {}

 protected:
  bool IsWon() const;
  TrackerMemory& Memory() const;  // Makes it when absent.
  TrackerMemory Recalled() const;
  // What was left of the count when the game was last quit, else `full_length`.
  float SavedTimeOr(float full_length) const;
  void Announce(std::optional<int> tier = std::nullopt) const;
  // Places whose count ran out, kept as "<name>_miss": they are never tracked again.
  bool HasMissed(const std::string& place) const;
  void RecordMiss(const std::string& place) const;

  const std::string name_;
};

// A flag for winning within a minute. A place whose minute has run out is never tracked again.
class MinuteTracker : public Tracker {
 public:
  using Tracker::Tracker;

  void Start(const std::string& place);
  void Fail() { countdown_.Stop(); }
  // Sets the flag, and holds the notice back until `Show`.
  bool Win();
  void Show();
  void Save() const { Memory() = {.time = countdown_.Remaining()}; }

 private:
  Countdown countdown_{*this, name_};
  bool is_notice_due_ = false;
};

// A flag for staying ten minutes in a scene.
class LingerTracker : public Tracker {
 public:
  using Tracker::Tracker;

  void Start(const std::string& place);
  void Stop() { countdown_.Stop(); }
  void Save() const { Memory() = {.time = countdown_.Remaining()}; }

 private:
  Countdown countdown_{*this, name_};
};

// A flag for N finds within N seconds of the first of them.
class FindWindow : public Tracker {
 public:
  FindWindow(const Context& context, int need_count);

  void Start(const std::string& place);
  void CountFind();
  void Stop();
  void Save() const;

 private:
  void Open(int finds, float seconds);

  const int need_count_;
  Countdown window_{*this, name_};
  std::string place_;  // Empty outside a scene.
  int finds_ = 0;      // Of the open window.
};

// An achievement that counts successes over both stories, and is won tier by tier.
class TierTracker : public Tracker {
 public:
  TierTracker(const Context& context, std::string name, std::vector<int> tiers)
      : Tracker(context, std::move(name)), tiers_(std::move(tiers)) {}

 protected:
  int Total() const { return Recalled().counter.value_or(0); }
  // Counts a success in the room on screen. Answers the tier that it reaches, if that is a new best.
  std::optional<int> Score();

 private:
  std::vector<int> tiers_;
};

// Counts the scenes won within three minutes. One whose time has run out stays failed for good.
class QuickSceneTracker : public TierTracker {
 public:
  explicit QuickSceneTracker(const Context& context) : TierTracker(context, "ho_less_3min", {3, 5, 10}) {}

  void Start(const std::string& place);
  // Scores, and holds a tier's notice back until `Show`.
  void Win();
  void Show();
  void Save() const;

 private:
  Countdown countdown_{*this, name_};
  std::optional<int> tier_due_;
  bool was_started_ = false;
};

// Counts the wins with no hint, or no skip, since the place was entered. The flag "<name>_all" is for
// `all_count` of them.
class UnaidedTracker : public TierTracker {
 public:
  UnaidedTracker(const Context& context, std::string name, int all_count)
      : TierTracker(context, std::move(name), {1, 3, 5, 10}), all_count_(all_count) {}

  void Start() { is_armed_ = true; }
  void Fail() { is_armed_ = false; }
  void Win();

  void RecordAidUsed() const;
  void AwardAllIfFlawless() const;

 private:
  std::string AllFlag() const { return name_ + "_all"; }

  const int all_count_;
  bool is_armed_ = false;
};

}  // namespace sb
