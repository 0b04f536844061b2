/*
 * Runs one engine timer at a time for an achievement; the name in timer_ is non-empty exactly
 * while a count runs, and the other methods go by it.
 */
#include "game/extras/countdown.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

void Countdown::Start(const std::string& place, float seconds, Callback on_end) {
  // Has to come before timer_ is overwritten, or the old timer could no longer be found and
  // deleted.
  Stop();
  timer_ = "tmr_" + GetObjectName(place) + "_" + achievement_;
  // A puzzle inside a location has no root of its own.
  const std::string open_place = common.IsInSubRoom() ? common.GetCurrentSubRoom() : room.GetCurrent();
  const std::string host = scene[place].Exists() ? place : open_place;
  scene.Create(timer_, ObjectKind::kTimer, host)
      .StartTimer(seconds, [this, host, on_end = std::move(on_end)] {
        Stop();
        if (host == room.GetCurrent() || host == common.GetCurrentSubRoom()) on_end();
      });
}

bool Countdown::Stop() {
  if (!IsRunning()) return false;
  scene[std::exchange(timer_, "")].Delete();
  return true;
}

std::optional<float> Countdown::Remaining() const {
  return IsRunning() ? std::optional(scene[timer_].Number(Prop::kTime)) : std::nullopt;
}

}  // namespace sb
