/*
 * Builds the default record and decides which aids a game mode allows. The constructors fill in
 * the names and chapters that reading a saved record relies on.
 */
#include "game/core/profile_state.h"

namespace sb {

AchievementsRecord::AchievementsRecord() {
  for (const char* name :
       {"ho_complete_task_3", "ho_complete_task_5", "ho_complete_task_10", "ho_less_1min", "ho_more_10min",
        "mg_less_1min", "ho_without_hint_all", "mg_without_skip_all", "coll_all", "puzz_all",
        "scr_complete_simple", "scr_complete_less6", "scr_complete_less12", "scr_complete_nohint"}) {
    flag[name] = false;
  }
  // Each name needs an entry in both chapter maps, as reading the scores visits only names that
  // are present.
  for (const char* name : kCounterAchievements) {
    counter[name] = 0;
    counter_std[name] = {};
    counter_ext[name] = {};
  }
}

ProfileState::ProfileState() {
  for (const ProgressType type : kProgressTypes) Of(type).common.chapter = ChapterOf(type);
}

bool ProfileState::Allows(Aid aid) const {
  // In custom mode the player's own switches decide. Otherwise hints, skips, marks and tasks are
  // withheld only in hardcore.
  const bool custom = gamemode == GameMode::kCustom;
  const bool gentle = gamemode != GameMode::kHardcore;
  switch (aid) {
    case Aid::kHint:
      return custom ? gamemode_custom.hint : gentle;
    case Aid::kSkip:
      return custom ? gamemode_custom.skip : gentle;
    case Aid::kPlusInv:
      return custom ? gamemode_custom.plus_inv : gentle;
    case Aid::kTasks:
      return custom ? gamemode_custom.tasks : gentle;
    case Aid::kCursor:
      // Every mode but custom allows this, hardcore included.
      return !custom || gamemode_custom.cursor;
    case Aid::kText:
      return !custom || gamemode_custom.text;
    case Aid::kTutorial:
      // Outside custom mode the tutorial belongs to kCasual alone.
      return custom ? gamemode_custom.tutorial : gamemode == GameMode::kCasual;
  }
  return false;
}

}  // namespace sb
