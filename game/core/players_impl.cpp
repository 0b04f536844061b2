/*
 * Carries out the game's part of what `Players` does to the record, and finds the "+" marks
 * through the children of the compound item hub and of the inventory row. The resets work on
 * `profile_state` after `Players` has put defaults there. Marks are shown or hidden by the aid
 * that the stored mode allows, and the secret game's time is copied from its clock on request.
 */
#include "game/core/optional_modules.h"
#include "game/core/players.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"

namespace sb {
namespace {

constexpr char kCompoundHub[] = "obj_inventory_complex_hub";
constexpr Vec2 kPlusPosition{-25, -33};
constexpr float kPlusScale = 0.6f;

// The running totals go on from what the other chapter has scored.
void ForgetChapterScores(AchievementsRecord& achievements, ProgressType chapter) {
  // If the extra chapter is reset and `counter_std` holds a count of 4, `data` goes on from 4 and
  // only the `counter_ext` entry is cleared.
  const bool main_story = chapter == ProgressType::kStd;
  auto& reset = main_story ? achievements.counter_std : achievements.counter_ext;
  auto& kept = main_story ? achievements.counter_ext : achievements.counter_std;
  for (const char* name : kCounterAchievements) {
    achievements.data[name] = {.counter = kept[name].count};
    reset[name] = {};
  }
}

// Each child of `holder` is named `prefix` and an item's word.
void SetPlusMarks(Scene& scene, const std::string& holder, std::string_view prefix, bool visible) {
  for (const std::string& child : scene[holder].Children()) {
    if (!child.starts_with(prefix)) continue;
    // A child "inv_complex_lamp" with the 12-letter prefix "inv_complex_" leaves "lamp", so the
    // mark looked up is "spr_lamp_plus".
    const Obj plus = scene["spr_" + child.substr(prefix.size()) + "_plus"];
    if (plus.Exists()) plus.SetVisible(visible).SetPos(kPlusPosition).SetScale(kPlusScale);
  }
}

}  // namespace

void PlayersImpl::ProfileInit() {
  profile_state.bonusunlock = false;
  profile_state.extraunlock = false;
  profile_state.achievements = AchievementsRecord();
}

void PlayersImpl::ProgressReset(ProgressType type) {
  AchievementsRecord& achievements = profile_state.achievements;
  achievements.data = {{"std", {}}, {"ext", {}}, {"scr", {}}};
  achievements.done.clear();
  // `data` was just replaced as a whole, so the totals can only be put in from here on.
  if (type == ProgressType::kStd || type == ProgressType::kExt) ForgetChapterScores(achievements, type);

  profile_state.Of(type).common.chapter = ChapterOf(type);
  // An empty map is left empty, because `[type]` would create an entry in it.
  if (!profile_state.minibackpostfix.empty()) profile_state.minibackpostfix[type].clear();
  profile_state.investigation = 1;
  profile_state.task_current.erase(type);
}

void PlayersImpl::UpdateGameMode() {
  // Without the hub nothing is touched, not even the marks in the inventory row.
  if (!scene[kCompoundHub].Exists()) return;
  const bool visible = profile_state.Allows(Aid::kPlusInv);
  SetPlusMarks(scene, kCompoundHub, "inv_complex_", visible);
  SetPlusMarks(scene, kInventoryRow, kSlotPrefix, visible);
}

void PlayersImpl::SaveInterfaceTimers() {
  if (prg.current != ProgressType::kSgm) return;
  // The clock's module may be absent, and the time already in the record is then kept.
  if (auto* clock = modules.Find<SecretGameClock>())
    profile_state.Of(ProgressType::kSgm).common.time = clock->GetTime();
}

}  // namespace sb
