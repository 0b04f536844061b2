#pragma once

#include <string>
#include <vector>

#include "tools/bake/files.h"
#include "tools/bake/picture_store.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

struct BakeReport {
  std::vector<std::string> errors;  // At most one from each SVG file, so that one run shows them all.
  int modules = 0;
  int objects = 0;
  int pictures = 0;
};

// Errors call the file by its path from `root`.
std::unique_ptr<SvgFile> LoadSvg(const fs::path& root, const fs::path& path);

// Files that do not parse are left out, and added to `errors`.
ArtLibrary LoadLibrary(const fs::path& root, std::vector<std::string>& errors);

// Bakes every scene and text below `root` into `output`/assets. What no longer has a source is removed,
// unless there are errors.
BakeReport BakeProject(const fs::path& root, const fs::path& output, PictureStore& pictures);

}  // namespace sb::bake
