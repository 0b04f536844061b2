#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb::bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);

// Makes the folders, leaves a file that is already right untouched, and otherwise replaces it in one
// step, so that another bake sharing the cache never sees half a file. Throws when it cannot.
void WriteFile(const fs::path& path, std::string_view bytes);

// The files with that extension anywhere below `folder`, sorted; none when there is no such folder.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

// A file name that stands for `bytes`.
std::string ContentHash(std::string_view bytes);

}  // namespace sb::bake
