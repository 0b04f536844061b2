#pragma once

#include <atomic>

#include "platform/files/data_folder_lock.h"
#include "platform/files/file_system.h"

namespace sb {

// The error of a change refused because the data folder is no longer the one the game holds.
std::error_code FolderReplacedError();
bool IsFolderReplacedError(std::error_code error);

// The disk, for a copy of the game that holds its data folder. Before anything in the folder is changed, it
// checks that the folder is still the one held: when a backup or a sync tool has put another in its place, a
// second copy may be playing there now, and a save would write this copy's older game over that one. From
// then on every change in the folder is refused with FolderReplacedError, so nothing more is saved there.
//
//   HeldFolderFileSystem files(disk, lock, folders.data);
//   FileProfileStore store(files, folders);
class HeldFolderFileSystem : public FileSystem {
 public:
  HeldFolderFileSystem(FileSystem& disk, const DataFolderLock& lock, Path folder);

  std::error_code Read(const Path& file, std::string& contents) override {
    return disk_.Read(file, contents);
  }
  std::error_code Write(const Path& file, std::string_view contents) override;
  std::error_code Sync(const Path& file_or_folder) override { return disk_.Sync(file_or_folder); }
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code Remove(const Path& file) override;
  std::error_code MakeFolders(const Path& folder) override;
  std::error_code Find(const Path& file) override { return disk_.Find(file); }
  std::error_code List(const Path& folder, std::vector<std::string>& names) override {
    return disk_.List(folder, names);
  }

 private:
  // No error when the path lies outside the folder, or the folder is still held.
  std::error_code MayChange(const Path& path);

  FileSystem& disk_;
  const DataFolderLock& lock_;
  Path folder_;
  // Once seen, for good: the folder held is gone. The store writes on a thread of its own.
  std::atomic<bool> is_replaced_ = false;
};

}  // namespace sb
