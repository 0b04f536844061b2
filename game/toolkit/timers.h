#pragma once

#include <optional>
#include <string>

#include "game/context.h"

namespace sb {

// One-shot timers. A timer is a scene object that exists until it fires, so its name doubles as a busy
// flag, and deleting the object cancels it.
class Timers : public Service {
 public:
  using Service::Service;

  // The object is gone, and with `lock` the general input lock released, before `on_end` runs.
  // Without a duration `on_end` runs at once. A running timer of the same name is replaced.
  void StartTimer(std::optional<float> seconds, Callback on_end = {}, bool lock = false);
  void StartTimer(const std::string& name, std::optional<float> seconds, Callback on_end = {},
                  bool lock = false);
  // Does nothing when no such timer runs.
  void CancelTimer(const std::string& name);
  // True at most once per interval (0: once per frame); the named timer is the guard.
  bool OncePer(const std::string& name, float interval = 0);
};

}  // namespace sb
