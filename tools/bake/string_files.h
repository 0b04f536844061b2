#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/codec.h"
#include "tools/bake/files.h"

namespace sb::bake {

// Gathers *.strings files into the game's two tables, by asset path. Bad lines go to `errors`.
std::map<std::string, StringRows> ReadStringFiles(const fs::path& root, const std::vector<fs::path>& files,
                                                  std::vector<std::string>& errors);

}  // namespace sb::bake
