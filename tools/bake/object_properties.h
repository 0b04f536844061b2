#pragma once

// What an object's own element says about it, apart from where it stands and what it draws.

#include "engine/assets/scene_data.h"
#include "tools/bake/attributes.h"

namespace sb::bake {

// Whether the name is that of a click or drop zone, or of a gate.
bool IsZoneName(std::string_view name);

ObjectKind ReadKind(Attributes& attributes);

// Flags, tint, bindings and what belongs to `object.kind`; not `input`, which depends on the children.
void ReadProperties(Attributes& attributes, const ArtLibrary& library, ObjectData& object);

GridData ReadGrid(Attributes& attributes, const PictureData& picture);

}  // namespace sb::bake
