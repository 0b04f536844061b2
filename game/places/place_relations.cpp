/*
 * Fades the location's portrait in and out of the character dialog, closes the top zone, and
 * answers whether a place has steps left. The answers combine the hint table, whose rows name
 * their place in `zz`, with the progress of the walkthrough. An unreleased note in the place makes
 * either check fail before any step is tested.
 */
#include "game/places/place_relations.h"

#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kCharacterDialog[] = "obj_int_dialog_character";
constexpr char kPortraitPicture[] = "assets/interface/resources/character/dialog_portrait";
constexpr Vec2 kPortraitPosition{61, 714};
constexpr float kPortraitFadeTime = 0.3f;

}  // namespace

void DialogPortrait::CharacterPortrait(bool on, bool delayed) {
  if (delayed) {
    ld.StartTimer(kPortraitFadeTime, [this, on] { CharacterPortrait(on); });
    return;
  }
  const Obj portrait = scene["spr_" + GetObjectName(room.GetCurrent()) + "_dialog_portrait"];
  const std::string removal = "tmr_" + portrait.Name();
  if (on && scene[kCharacterDialog].Exists()) {
    // A hide that is still waiting to delete the sprite would otherwise remove the portrait now
    // shown again under the same name.
    ld.CancelTimer(removal);
    scene.Create(portrait.Name(), ObjectKind::kSprite, kCharacterDialog)
        .SetRes(kPortraitPicture)
        .SetPos(kPortraitPosition)
        .SetAlpha(0)
        .AnimateTo(Prop::kAlpha, 1, kPortraitFadeTime);
  } else if (on) {
    engine.log.Trace("Error in ld.Dialog.CharacterPortrait: dialog root not exist");
  } else if (portrait.Exists()) {
    portrait.SetAlpha(1).AnimateTo(Prop::kAlpha, 0, kPortraitFadeTime);
    // Not at the fade's end: that stands still once the dialog is hidden.
    ld.StartTimer(removal, kPortraitFadeTime, [portrait] { portrait.Delete(); });
  } else {
    engine.log.Trace("Error in ld.Dialog.CharacterPortrait: portrait sprite not exist");
  }
}

void PlaceRelations::CloseSubRoom() {
  common.CloseSubRoom();
  common_impl.FrameSubroom_Click();
  interface.CheaterUpdateSubroom("");
}

bool PlaceRelations::ZzCompleteCheck(const std::string& step) {
  const HintEntry* row = common_impl.FindHint(step);
  if (!row || row->zz.empty()) {
    engine.log.Trace("Error: You try to check not zoomable progress " + step +
                     " (ld_impl:public.ZzCompleteCheck)");
    return false;
  }
  if (ld.HasUnreleasedNote(row->zz)) return false;

  // The place's steps are gathered from the hint table on its first check only, so rows added for
  // it later go unseen here.
  const auto [entry, is_new] = zz_complete_checked_.try_emplace(row->zz);
  std::vector<std::string>& steps = entry->second;
  if (is_new) {
    for (const auto& [name, other] : common_impl.hint) {
      if (other.zz == row->zz) steps.push_back(name);
    }
  }
  // An emptied list stays in the map as the mark of a finished place: later calls find it, have no
  // step to test and return true.
  if (ld.CheckRequirements(steps)) steps.clear();
  return steps.empty();
}

bool PlaceRelations::ZzCompleteCheck(const std::string& place, HintType type, bool negate) {
  if (ld.HasUnreleasedNote(place)) return false;
  for (const auto& [step, row] : common_impl.hint) {
    // With `negate` false only rows of this type count, with true only the others; a place without
    // such rows passes.
    if (row.zz == place && (row.type == type) != negate && !ld.CheckRequirements(step)) return false;
  }
  return true;
}

bool PlaceRelations::IsLdCheater() const {
  const auto* cheater = modules.Find<CheatPanel>();
  return cheater && cheater->IsLdCheater();
}

}  // namespace sb
