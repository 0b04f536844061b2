/*
 * Applies the game's own rules to the record in memory: default unlocks and achievements, a
 * walkthrough's fresh start, the inventory's "+" marks and the secret game's time. `Players` calls
 * the two resets after it has put defaults in `profile_state`, so they only fill in or clear what
 * lies beyond those. The marks follow the stored game mode, not the announced one.
 */
#include "game/core/optional_modules.h"
#include "game/core/players.h"
#include "game/hubs.h"
#include "game/interface/inventory/inventory_names.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr Vec2 kPlusPosition{-25, -33};
constexpr float kPlusScale = 0.6f;

// The running totals go on from what the other chapter has scored.
void ForgetChapterScores(AchievementsRecord& achievements, ProgressType chapter) {
  // Resetting the main story while `counter_ext` holds a count of 7 leaves 7 as the running total
  // in `data` and empties the entry in `counter_std`.
  const bool main_story = chapter == ProgressType::kStd;
  auto& reset = main_story ? achievements.counter_std : achievements.counter_ext;
  auto& kept = main_story ? achievements.counter_ext : achievements.counter_std;
  for (const char* name : kCounterAchievements) {
    achievements.data[name] = {.counter = kept[name].count};
    reset[name] = {};
  }
}

void ShowPlusMark(const Scene& scene, const std::string& item_word, bool visible) {
  // Items without a mark are passed over. Position and scale are set again on each call, so the
  // mark sits alike on an icon and on a close-up.
  if (const Obj plus = scene["spr_" + item_word + "_plus"]; plus.Exists())
    plus.SetVisible(visible).SetPos(kPlusPosition).SetScale(kPlusScale);
  if (const Obj glint = scene["fx_" + item_word + "_plus"]; glint.Exists()) glint.SetVisible(visible);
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
  // Has to follow the new `data` map above, which would drop the running totals written here.
  if (type == ProgressType::kStd || type == ProgressType::kExt) ForgetChapterScores(achievements, type);

  profile_state.Of(type).common.chapter = ChapterOf(type);
  // Indexing an empty map would add an entry for the type, and the map would then no longer count
  // as empty when the record is saved.
  if (!profile_state.minibackpostfix.empty()) profile_state.minibackpostfix[type].clear();
  profile_state.investigation = 1;
  profile_state.task_current.erase(type);
}

void PlayersImpl::UpdateGameMode() {
  const bool visible = profile_state.Allows(Aid::kPlusInv);
  // The hint rows name every compound item, wherever its icon and its close-up hang at the moment.
  for (const auto& [step, row] : common_impl.hint) {
    if (row.room == kCompoundItemRoom) ShowPlusMark(scene, GetObjectName(row.zz_gate), visible);
  }
  for (const std::string& slot : scene[kInventoryRow].Children()) {
    if (slot.starts_with(kSlotPrefix)) ShowPlusMark(scene, ReplacePrefix(slot, kSlotPrefix, ""), visible);
  }
}

void PlayersImpl::SaveInterfaceTimers() {
  // In any other walkthrough the secret game's stored time stays as it was.
  if (prg.current != ProgressType::kSgm) return;
  if (auto* clock = modules.Find<SecretGameClock>())
    profile_state.Of(ProgressType::kSgm).common.time = clock->GetTime();
}

}  // namespace sb
