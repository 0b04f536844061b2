/*
 * Carries out each disk operation through POSIX calls or std::filesystem and hands a failure back
 * as an error code. Reading, writing and syncing hold a descriptor only for the length of the
 * call, so no state is kept between calls. Making a write durable or atomic is left to the caller,
 * who combines Write, Sync and Rename.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace sb {
namespace {

constexpr mode_t kNewFileMode = 0644;

// Reads errno at once: in "return LastError()" the value is built before a Descriptor's destructor
// runs close, which could change it.
std::error_code LastError() { return {errno, std::generic_category()}; }
std::error_code ErrorOf(int result) { return result < 0 ? LastError() : std::error_code(); }

// An open file of the system's own, closed when it goes; `Close` is for the writes whose errors matter.
class Descriptor {
 public:
  Descriptor(const Path& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Some file systems only report a full disk here.
  std::error_code Close() { return ErrorOf(close(std::exchange(fd_, -1))); }

 private:
  // Negative when opening failed or after Close, so that the destructor does not close the number
  // a second time.
  int fd_;
};

}  // namespace

std::error_code DiskFileSystem::Read(const Path& file, std::string& contents) {
  const Descriptor in(file, O_RDONLY);
  if (!in.IsOpen()) return LastError();
  contents.clear();
  std::array<char, 65536> block;
  while (true) {
    const ssize_t count = read(in.Get(), block.data(), block.size());
    if (count == 0) return {};
    if (count > 0) {
      // A read may return less than a block, so only the bytes counted are taken.
      contents.append(block.data(), count);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
}

std::error_code DiskFileSystem::Write(const Path& file, std::string_view contents) {
  // An existing file is emptied on opening, so a later failure has already lost its old contents.
  Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!out.IsOpen()) return LastError();
  while (!contents.empty()) {
    const ssize_t count = write(out.Get(), contents.data(), contents.size());
    if (count >= 0) {
      // A write may take only a part: of 10 bytes with 4 taken, the next turn offers the remaining
      // 6.
      contents.remove_prefix(count);
    } else if (errno != EINTR) {
      return LastError();
    }
  }
  return out.Close();
}

std::error_code DiskFileSystem::Sync(const Path& file_or_folder) {
  // Reading is enough for fsync, and a folder cannot be opened for writing.
  const Descriptor target(file_or_folder, O_RDONLY);
  return target.IsOpen() ? ErrorOf(fsync(target.Get())) : LastError();
}

std::error_code DiskFileSystem::Rename(const Path& from, const Path& to) {
  return ErrorOf(std::rename(from.c_str(), to.c_str()));
}

std::error_code DiskFileSystem::Remove(const Path& file) { return ErrorOf(unlink(file.c_str())); }

std::error_code DiskFileSystem::MakeFolders(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return error;
}

std::error_code DiskFileSystem::Find(const Path& file) { return ErrorOf(access(file.c_str(), F_OK)); }

std::error_code DiskFileSystem::List(const Path& folder, std::vector<std::string>& names) {
  names.clear();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
    names.push_back(entry->path().filename().string());
  // Names found before an error stay in the list, so a caller must look at the error first.
  return IsAbsent(error) ? std::error_code() : error;
}

}  // namespace sb
