#pragma once

#include <optional>

namespace sb {

class Log;
struct ProfileState;

// The secret game's best time, kept in "time_sgm" of the replays' record, and the times that a won run
// leaves to show once.
struct SecretGameTimes {
  float run = 0;
  std::optional<float> earlier_best;  // Nothing before the first won run.
};

// The saved best time: a number of seconds that is not negative, else nothing (with a warning).
std::optional<float> SavedBestTime(const ProfileState& profile, Log& log);

// After a won run that is no longer under way: keeps the better of its time and the best time. Answers the
// times to show when the run asked for them with "ShowTime", which it clears; else nothing.
std::optional<SecretGameTimes> SettleSecretGameTime(ProfileState& profile, Log& log);

}  // namespace sb
