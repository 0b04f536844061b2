/*
 * Reads the secret game's best time from the replays' record and, after a won run, updates it
 * there and hands out the times to show.
 */
#include "game/extras/best_time.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/profile_state.h"

namespace sb {
namespace {

constexpr char kBest[] = "time_sgm";
constexpr char kPending[] = "ShowTime";

}  // namespace

std::optional<float> SavedBestTime(const ProfileState& profile, Log& log) {
  const SavedValue& value = profile.Of(ProgressType::kScr).common.extra[kBest];
  if (value.IsNothing()) return std::nullopt;
  if (value.GetKind() == SavedValue::Kind::kNumber && value.Number() >= 0)
    return static_cast<float>(value.Number());
  log.Trace("WARNING: the saved time_sgm is no time, and is dropped");
  return std::nullopt;
}

std::optional<SecretGameTimes> SettleSecretGameTime(ProfileState& profile, Log& log) {
  const ProgressCommon& sgm = profile.Of(ProgressType::kSgm).common;
  if (!sgm.gamewin || sgm.gamestart) return std::nullopt;
  SavedValue& record = profile.Of(ProgressType::kScr).common.extra;
  // Taken before the record changes, so earlier_best stays the old value: with 95 saved, a run of
  // 80 stores 80 and answers run 80 and earlier_best 95.
  const SecretGameTimes times{.run = std::max(0.f, sgm.time.value_or(0)),
                              .earlier_best = SavedBestTime(profile, log)};
  if (!times.earlier_best || times.run < *times.earlier_best) record.Set(kBest, times.run);
  // The best time is already kept by now, whether or not the times are to be shown.
  if (!record[kPending].Flag()) return std::nullopt;
  record.Set(kPending, false);
  return times;
}

}  // namespace sb
