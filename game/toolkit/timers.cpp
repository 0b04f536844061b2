/*
 * Keeps each timer as a scene object copied from a template, so asking whether the object exists
 * tells whether the timer runs.
 */
#include "game/toolkit/timers.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kTemplate[] = "tmr_common_timer";
constexpr int kAnonymousNumbers = 100000;

}  // namespace

void Timers::StartTimer(std::optional<float> seconds, Callback on_end, bool lock) {
  std::string name;
  // Draws again until the name is free, so a running anonymous timer is not replaced.
  do {
    name = "tmr_global_temp_timer_" + std::to_string(engine.random.Int(1, kAnonymousNumbers));
  } while (scene[name].Exists());
  StartTimer(name, seconds, std::move(on_end), lock);
}

void Timers::StartTimer(const std::string& name, std::optional<float> seconds, Callback on_end, bool lock) {
  if (!seconds) return Invoke(std::move(on_end));

  ld.CopyObj(kTemplate, name, ObjectKind::kTimer, kTimerRoot);
  if (lock) common_impl.Lock(true);
  scene[name].StartTimer(*seconds, [this, name, lock, on_end = std::move(on_end)] {
    // The object goes first, so `on_end` may start a timer of the same name without its being
    // deleted here afterwards.
    scene[name].Delete();
    if (lock) common_impl.Lock(false);
    Invoke(on_end);
  });
}

void Timers::CancelTimer(const std::string& name) {
  if (scene[name].Exists()) scene[name].Delete();
}

bool Timers::OncePer(const std::string& name, float interval) {
  if (scene[name].Exists()) return false;
  StartTimer(name, interval);
  return true;
}

}  // namespace sb
