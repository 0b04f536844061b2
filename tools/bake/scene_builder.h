#pragma once

#include <string>
#include <vector>

#include "engine/assets/scene_data.h"
#include "tools/bake/picture_store.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

// Objects, parents first, and where each was written.
struct ObjectList {
  std::vector<ObjectData> objects;
  std::vector<SourcePlace> places;

  int size() const { return static_cast<int>(objects.size()); }
  void Add(ObjectData object, SourcePlace place) {
    objects.push_back(std::move(object));
    places.push_back(std::move(place));
  }
};

struct BakedFile {
  std::string module;           // Empty when the file only exports resources.
  bool is_alternative = false;  // Loaded in place of another module, whose names it may repeat.
  ObjectList scene;
  ObjectList resources;  // Named by their paths.
};

// Bakes one file. A library file gives nothing but its resources.
BakedFile BuildScene(const SvgFile& file, bool is_library, const ArtLibrary& library, PictureStore& pictures);

}  // namespace sb::bake
