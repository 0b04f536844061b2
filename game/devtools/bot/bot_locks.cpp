/*
 * Finds out whether an overlay or a cut-scene dialog holds the game, and gets the bot past it.
 * `BotStepWaitLock` polls on one timer while a guard timer limits the whole wait. When the lock
 * ends, the guard is cancelled and the next step is scheduled; when the guard fires first, polling
 * stops and the step is made at once.
 */
#include "game/devtools/bot/bot_locks.h"

#include "game/devtools/bot/bot_objects.h"
#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_character.h"
#include "game/interface/dialogs/int_dialog_story.h"
#include "game/interface/dialogs/int_dialog_video.h"
#include "game/interface/framework/int_lock.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr char kGuardTimer[] = "tmr_cheater_bot_step_wait_lock";
constexpr char kPollTimer[] = "tmr_cheater_bot_lock_poll";

// The widget, if it is loaded and takes input.
template <class Dialog>
Dialog* FindOpen(const Modules& modules, const Scene& scene) {
  return scene[Dialog::kName].Input() ? modules.Find<Dialog>() : nullptr;
}

}  // namespace

bool BotLocks::BotIsGameLocked(Check check) {
  // Asking is not passive: with no overlay on, `WorkCutScene` may click or skip the open dialog,
  // even in an uncounted check.
  const bool locked = IsOverlayOn() || WorkCutScene();
  if (!locked) {
    locked_checks_ = 0;
  } else if (check == Check::kCounted) {
    ++locked_checks_;
  }
  return locked;
}

// The limit itself is still allowed: with a maximum of 10, the 11th counted check in a row is too
// long.
bool BotLocks::IsLockedTooLong() const { return locked_checks_ > bot.settings.game_lock_check_max; }

void BotLocks::BotStepWaitLock() {
  if (!bot.IsRunning()) return;
  if (!BotIsGameLocked(Check::kUncounted)) {
    CancelGuard();
    return bot.After(bot.settings.lock_wait_time, [this] { bot.BotStep(); });
  }
  // A step wait of 0.5 and a maximum of 20 checks give the lock 10 seconds.
  const float patience = bot.settings.step_wait * bot.settings.game_lock_check_max;
  const Callback poll = [this] { BotStepWaitLock(); };
  const Callback give_in = [this] { BotIsGameLockedBreak(); };
  bot.After(0, poll, kPollTimer);
  // Started once for each wait. Restarting it on every poll would keep pushing the deadline back,
  // and it would not fire.
  if (!scene[kGuardTimer].Exists()) bot.After(patience, give_in, kGuardTimer);
}

void BotLocks::CancelGuard() { ld.CancelTimer(kGuardTimer); }

bool BotLocks::IsOverlayOn() const {
  if (const auto* lock = modules.Find<IntLock>(); own_lock_ || (lock && lock->IsAnyCustomNow())) return true;
  for (const char* overlay : {"obj_int_lock", "obj_int_lock_room", "obj_int_lock_Custom_use"}) {
    if (scene[overlay].Input()) return true;
  }
  return false;
}

bool BotLocks::WorkCutScene() {
  if (auto* video = FindOpen<IntDialogVideo>(modules, scene)) {
    if (scene[bot_objects::kVideoSkip].Input()) video->SkipClick();
  } else if (auto* story = FindOpen<IntDialogStory>(modules, scene)) {
    if (scene[bot_objects::kStorySkip].Input()) {
      story->SkipClick();
    } else if (scene[kStoryContinueButton].Input()) {
      story->ContinueClick();
    }
  } else if (auto* talk = FindOpen<IntDialogCharacter>(modules, scene)) {
    // With `game_prg_repiats_count` at 10, counts 0 to 4 click through the talk, and from 5 on it
    // is skipped.
    const bool is_patient = locked_checks_ < bot.settings.game_prg_repiats_count / 2;
    is_patient ? engine.GetInput().Click(kFieldCentre) : talk->SkipClick();
  } else {
    return false;
  }
  return true;
}

// Hands back to the step loop, whose counted check then goes over the limit.
void BotLocks::BotIsGameLockedBreak() {
  locked_checks_ = bot.settings.game_lock_check_max;
  // Stopped before the step, so that a leftover poll does not schedule a second one beside it.
  ld.CancelTimer(kPollTimer);
  bot.BotStep();
}

}  // namespace sb
