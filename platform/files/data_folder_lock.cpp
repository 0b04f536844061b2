#include "platform/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sb {
namespace {

constexpr mode_t kLockFileMode = 0644;

std::system_error SystemError(const std::string& what) { return {errno, std::generic_category(), what}; }

}  // namespace

DataFolderLock::DataFolderLock(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot make the data folder " + folder.string());
  const Path file = folder / kFileName;
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (fd_ < 0) throw SystemError("cannot open " + file.string());
  // flock belongs to this open file, not to the process, so a second lock taken inside one process is refused
  // as well: a test that starts two games on one folder sees what two processes would.
  int result = 0;
  do {
    result = flock(fd_, LOCK_EX | LOCK_NB);
  } while (result < 0 && errno == EINTR);
  if (result == 0) return;
  const int cause = errno;
  close(fd_);
  if (cause == EWOULDBLOCK)
    throw DataFolderInUse("the game is already running on the folder " + folder.string());
  errno = cause;
  throw SystemError("cannot lock " + file.string());
}

DataFolderLock::~DataFolderLock() { close(fd_); }

}  // namespace sb
