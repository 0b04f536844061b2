#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sb {

using Path = std::filesystem::path;

// The few operations the store needs of a disk. Each is one step that can fail by itself, so a test can fail
// every one of them in turn. An absent file is reported as std::errc::no_such_file_or_directory.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual std::error_code Read(const Path& file, std::string& contents) = 0;
  // May leave part of the contents behind when it fails.
  virtual std::error_code Write(const Path& file, std::string_view contents) = 0;
  // Returns once a file's contents, or a folder's names, would survive a power cut.
  virtual std::error_code Sync(const Path& file_or_folder) = 0;
  // Replaces `to` in one step.
  virtual std::error_code Rename(const Path& from, const Path& to) = 0;
  virtual std::error_code Remove(const Path& file) = 0;
  virtual std::error_code MakeFolders(const Path& folder) = 0;
  // No error means that the file is there.
  virtual std::error_code Find(const Path& file) = 0;
  // The names of what a folder holds, in no order. An absent folder holds nothing.
  virtual std::error_code List(const Path& folder, std::vector<std::string>& names) = 0;
};

inline bool IsAbsent(std::error_code error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

// The real disk, through POSIX calls.
class DiskFileSystem : public FileSystem {
 public:
  std::error_code Read(const Path& file, std::string& contents) override;
  std::error_code Write(const Path& file, std::string_view contents) override;
  std::error_code Sync(const Path& file_or_folder) override;
  std::error_code Rename(const Path& from, const Path& to) override;
  std::error_code Remove(const Path& file) override;
  std::error_code MakeFolders(const Path& folder) override;
  std::error_code Find(const Path& file) override;
  std::error_code List(const Path& folder, std::vector<std::string>& names) override;
};

}  // namespace sb
