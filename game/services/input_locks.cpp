/*
 * Turns each request into showing or hiding one overlay layer and tints the matching lamp of the
 * cheat panel. Only the general lock's state is kept here, so only `Lock` can tell a repeated
 * request from a first one.
 */
#include "game/services/input_locks.h"

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kGeneralLamp[] = "spr_cheater_current_lock";
constexpr char kRoomLamp[] = "spr_cheater_current_rmlock";

// The cheat panel's lamps are red while locked and green otherwise.
void TintLamp(const Obj& lamp, bool locked) {
  if (lamp.Exists()) lamp.Set({{Prop::kColorR, locked}, {Prop::kColorG, !locked}});
}

}  // namespace

bool InputLocks::Lock(bool state) {
  state ? interface.LockShow() : interface.LockHide();
  TintLamp(scene[kGeneralLamp], state);
  // The old state is read as the new one is stored. On after off answers true, on after on answers
  // false, and a release answers true whatever came before.
  const bool was_locked = std::exchange(lock_state_now_, state);
  return !(state && was_locked);
}

void InputLocks::LockRm(bool state) {
  state ? interface.LockShowRm() : interface.LockHideRm();
  TintLamp(scene[kRoomLamp], state);
}

void InputLocks::LockTask(bool state) { state ? interface.LockShowTask() : interface.LockHideTask(); }

void InputLocks::LockCustom(const std::string& name, bool state) {
  state ? interface.LockShowCustom(name) : interface.LockHideCustom(name);
  // The lamp is shared with `LockRm` and shows whichever of the two calls came last.
  TintLamp(scene[kRoomLamp], state);
}

}  // namespace sb
