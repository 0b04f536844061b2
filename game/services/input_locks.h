#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// Keeps the player's presses and hovers away while a scripted sequence runs. Every lock is a separate
// layer of the lock overlay, on or off: one release undoes any number of requests, and nothing releases
// a lock by itself.
class InputLocks : public Service {
 public:
  using Service::Service;

  // The general lock. Asking for it while it is on answers false, so that a repeated click can be dropped.
  bool Lock(bool state);
  // Whether the general lock is on, so that whatever asks for it now would be turned away.
  bool IsLocked() const { return lock_state_now_; }
  // For room transitions and conversations.
  void LockRm(bool state);
  void LockTask(bool state);
  void LockCustom(const std::string& name, bool state);

 private:
  bool lock_state_now_ = false;
};

}  // namespace sb
