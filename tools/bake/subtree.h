#pragma once

// The parts of an object that can only be settled once everything inside it is built. In each case its
// descendants are the objects that follow it in the list.

#include "tools/bake/attributes.h"
#include "tools/bake/picture_store.h"
#include "tools/bake/placement.h"
#include "tools/bake/scene_builder.h"

namespace sb::bake {

// The tag of an animation's own artwork.
inline constexpr const char* kArtTag = "art";

void AddClips(Attributes& attributes, int index, ObjectList& list);

// Refuses a shot whose picture leaves part of the screen bare, as `pictures` has drawn it.
void AddCutScene(Attributes& attributes, const Placement& placement, ObjectList parts, ObjectData& video,
                 const PictureStore& pictures);

// Sets the input flag and rectangle. Answers whether the object, or something in it, is meant to take input.
bool SettleInput(Attributes& attributes, const Placement& placement, bool holds_taker, int index,
                 std::vector<ObjectData>& objects);

}  // namespace sb::bake
