#include <sys/stat.h>

#include "platform/files/data_folder_lock.h"

namespace sb {

// The file held open is compared with the one that the path names now: a folder put in the place of the old
// one has its own lock file, or none, and so another device or inode.
bool DataFolderLock::IsStillHeld(const Path& folder) const {
  if (fd_ < 0) return true;  // Nothing is held, so there is nothing that could have been replaced.
  struct stat held {};
  struct stat named {};
  if (fstat(fd_, &held) != 0 || stat((folder / kFileName).c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace sb
