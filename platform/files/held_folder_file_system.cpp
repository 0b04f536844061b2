/*
 * Passes changes on to the disk only while the lock still holds the data folder. Each changing
 * call asks MayChange first, and a refusal comes back as an error of a category of its own, which
 * the store recognises in order to report a replaced folder.
 */
#include "platform/files/held_folder_file_system.h"

#include <algorithm>
#include <utility>

namespace sb {
namespace {

class FolderCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "data folder"; }
  std::string message(int) const override {
    return "the data folder was replaced while the game ran, and another copy of the game may be playing in "
           "it";
  }
};

// Categories are compared by address, so this one object is what identifies the error.
const FolderCategory kFolderCategory;

// Compares whole path components, so "/data/snowbound" is not inside "/data/snow". The folder
// itself counts as inside. Links are not followed.
bool IsInside(const Path& path, const Path& folder) {
  const Path whole = path.lexically_normal();
  const Path root = folder.lexically_normal();
  return std::mismatch(root.begin(), root.end(), whole.begin(), whole.end()).first == root.end();
}

}  // namespace

// The value must not be 0, which would read as success.
std::error_code FolderReplacedError() { return {1, kFolderCategory}; }

bool IsFolderReplacedError(std::error_code error) { return error.category() == kFolderCategory; }

HeldFolderFileSystem::HeldFolderFileSystem(FileSystem& disk, const DataFolderLock& lock, Path folder)
    : disk_(disk), lock_(lock), folder_(std::move(folder)) {}

std::error_code HeldFolderFileSystem::Write(const Path& file, std::string_view contents) {
  if (const std::error_code error = MayChange(file)) return error;
  return disk_.Write(file, contents);
}

std::error_code HeldFolderFileSystem::Rename(const Path& from, const Path& to) {
  if (const std::error_code error = MayChange(to)) return error;
  return disk_.Rename(from, to);
}

std::error_code HeldFolderFileSystem::Remove(const Path& file) {
  if (const std::error_code error = MayChange(file)) return error;
  return disk_.Remove(file);
}

std::error_code HeldFolderFileSystem::MakeFolders(const Path& folder) {
  if (const std::error_code error = MayChange(folder)) return error;
  return disk_.MakeFolders(folder);
}

std::error_code HeldFolderFileSystem::MayChange(const Path& path) {
  // Settings kept in a separate config folder can therefore still be saved after the data folder
  // was replaced.
  if (!IsInside(path, folder_)) return {};
  // Once set, the lock is not asked again, so putting the old folder back does not allow saving.
  if (!is_replaced_ && !lock_.IsStillHeld(folder_)) is_replaced_ = true;
  return is_replaced_ ? FolderReplacedError() : std::error_code();
}

}  // namespace sb
