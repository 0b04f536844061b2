/*
 * Runs the search on the decorated tree and keeps track of the two patches that cover part of it.
 * A press on a patch reaches Unpatch as a named action, which first records the patch and then
 * plays it away. Before the zone opens again, RestorePatches reads the record and puts those
 * patches straight into their final state. The record is kept apart from the walkthrough being
 * played, so both methods reach it through StoryFields.
 */
#include "levels/level/rm_toystoreyard1/tree_scene.h"

#include <array>
#include <utility>

#include "game/core/module.h"
#include "game/hubs.h"

namespace sb {
namespace {

// These words build the names of the scene objects: "top" gives the animation
// anm_decorativechristmastree1_top_patch, the clip clk_top_patch and the click place
// obj_decorativechristmastree1_patch_top. They are also what is saved, so renaming one would
// orphan existing records.
constexpr std::array kPatches = {"top", "bottom"};
constexpr char kRemovedPatches[] = "patch";

std::string PatchAnimation(const std::string& patch) {
  return "anm_decorativechristmastree1_" + patch + "_patch";
}
std::string PatchClip(const std::string& patch) { return "clk_" + patch + "_patch"; }
// The click place inside the patch's holder; a reload removes the holder, and the place with it.
std::string PatchPlace(const std::string& patch) { return "obj_decorativechristmastree1_patch_" + patch; }
std::string PatchHolder(const std::string& patch) {
  return "obj_decorativechristmastree1_" + patch + "_patch";
}

}  // namespace

TreeScene::TreeScene(const steps::Section& zone)
    : MiniScene(zone, {.prerequisites = {"use_icicle"},
                       .pictures = "assets/levels/level/rm_toystoreyard1/zz_decoratedchristmastree1/layers/",
                       .reward = "boltpart",
                       .tutorial = "newho1",
                       .fade = 0}) {
  // Runs before the zone is seen, so a patch already removed does not appear for a moment in its
  // old place.
  zone.OnPreOpen({[this] { RestorePatches(); }});
  // The scene's data has to call the action by this name, with the patch's word as its argument.
  zone.GetStage().owner.AddAction("unpatch_" + Word(),
                                  [this](const ActionCall& call) { Unpatch(call.argument); });
}

void TreeScene::Build() {
  MiniScene::Build();
  for (const char* patch : kPatches) scene[PatchPlace(patch)].SetInput(true);
}

void TreeScene::Shown() { ld.SoundEnv("aud_ho_decoratedchristmastree1_env"); }

// The yard's ambience returns only if the yard is still the current room. If the search is hidden
// because the player has left, the other room's sound is not replaced.
void TreeScene::Hidden() {
  if (room.GetCurrent() == Zone().GetStage().owner.Name()) ld.SoundEnv("aud_toystoreyard1_env");
}

void TreeScene::Unpatch(const std::string& patch) {
  // The list is copied, extended and stored back whole. This happens before the clip starts, so
  // the patch counts as removed even if the clip is cut short.
  SavedValue removed = StoryFields()[kRemovedPatches];
  removed.Append(patch);
  StoryFields().Set(kRemovedPatches, std::move(removed));

  // Input stays locked until the clip ends, which keeps a second press from recording the same
  // patch again.
  common_impl.Lock(true);
  ld.AnimPlay(PatchAnimation(patch), PatchClip(patch), [this, patch] {
    // Only the click place goes now, as the animation has already moved the patch aside.
    scene[PatchPlace(patch)].Delete();
    common_impl.Lock(false);
  });
}

void TreeScene::RestorePatches() {
  for (const SavedValue& removed : StoryFields()[kRemovedPatches].Items()) {
    const std::string& patch = removed.Text();
    scene[PatchAnimation(patch)].PoseClip(PatchClip(patch), steps::kLastFrame);
    scene[PatchHolder(patch)].Delete();
  }
}

SavedValue& TreeScene::StoryFields() const {
  return profile_state.Of(ProgressType::kStd).steps[StepName()].extra;
}

}  // namespace sb
