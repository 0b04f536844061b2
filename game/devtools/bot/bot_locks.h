#pragma once

#include "game/devtools/bot/bot_part.h"

namespace sb {

// Tells whether the game is locked, works the cut-scene dialog that holds it, and waits a lock out.
class BotLocks : public BotPart {
 public:
  using BotPart::BotPart;

  enum class Check { kCounted, kUncounted };

  bool BotIsGameLocked(Check check);
  bool IsLockedTooLong() const;
  // Polls every frame, and makes the next bot step after the lock, or when it has lasted too long.
  void BotStepWaitLock();
  void CancelGuard();
  // The bot's own lock, for a wait that the game does not lock itself.
  void BotLock(bool on) { own_lock_ = on; }

 private:
  bool IsOverlayOn() const;
  // False when no cut-scene dialog is up.
  bool WorkCutScene();
  void BotIsGameLockedBreak();

  float locked_checks_ = 0;
  bool own_lock_ = false;
};

}  // namespace sb
