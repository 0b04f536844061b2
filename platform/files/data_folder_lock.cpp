#include "platform/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace sb {
namespace {

constexpr mode_t kLockFileMode = 0644;

// The lock file, made when it is missing. The lock needs no writing, so a file that the game may only read,
// in a folder that it may only read, or one left behind by another user, is opened for reading. Answers -1
// when there is no lock file and none can be made.
int OpenLockFile(const Path& file) {
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  return fd >= 0 ? fd : open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

DataFolderLock::DataFolderLock(const Path& folder) {
  // A folder that cannot be made, or a disk with no room for the lock file, leaves the game to play on
  // unlocked: every save fails there too, and the player is told of each, which a game refused at its start
  // would not let them see. A missing folder is made here, so that the lock file can go in it.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  fd_ = OpenLockFile(folder / kFileName);
  if (fd_ < 0) return;
  // flock belongs to this open file, not to the process, so a second lock taken inside one process is refused
  // as well: a test that starts two games on one folder sees what two processes would.
  int result = 0;
  do {
    result = flock(fd_, LOCK_EX | LOCK_NB);
  } while (result < 0 && errno == EINTR);
  if (result == 0) return;
  const int cause = errno;
  close(fd_);
  fd_ = -1;
  // Only another copy's hold refuses the game. A file system without locks holds the folder for nobody, and
  // the game plays on there as it does without a lock file.
  if (cause == EWOULDBLOCK)
    throw DataFolderInUse("the game is already running on the folder " + folder.string());
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace sb
