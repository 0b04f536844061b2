#pragma once

#include <stdexcept>

#include "platform/files/file_system.h"

namespace sb {

// Another copy of the game holds the data folder.
struct DataFolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds the data folder for one copy of the game, for as long as it lives, so that a second copy started on
// the same folder cannot write its older game over the first one's. The hold is an advisory lock on a file in
// the folder, which the system lets go of when the process ends in any way, a crash included, so no stale
// lock is ever left behind to keep the player out. Where no lock file can be made, nothing is held, and the
// game plays on as it would without the lock.
//
//   const DataFolderLock lock(folders.data);  // throws DataFolderInUse while another copy runs there
class DataFolderLock {
 public:
  static constexpr char kFileName[] = "running.lock";

  // Makes the folder if it is missing. Throws DataFolderInUse. Holds nothing where the folder or its lock
  // file cannot be made.
  explicit DataFolderLock(const Path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  // Whether the folder's lock file is still the one held here. It is not once the folder has been replaced
  // while the game runs (a backup or a sync tool restoring it), which lets a second copy start on it.
  bool IsStillHeld(const Path& folder) const;

 private:
  int fd_ = -1;
};

}  // namespace sb
