/*
 * Looks up and reads asset files by joining each path to the root folder.
 */
#include "platform/files/asset_folder.h"

namespace sb {

bool AssetFolder::Exists(const std::string& path) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(root_ / path, ignored);
}

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
  std::string contents;
  // A true result is the failure.
  if (DiskFileSystem().Read(root_ / path, contents)) return std::nullopt;
  return contents;
}

}  // namespace sb
