#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace sb {

// A disk in memory that fails the call it is told to. A failing write leaves half its contents behind, and a
// power cut empties every file that was not synced.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault { kOnce, kFromThenOn };

  void FailCall(int number, Fault fault) {
    calls_until_fault_ = number;
    fault_ = fault;
    has_failed_ = false;
  }
  void Repair() { calls_until_fault_ = kNever; }
  bool has_failed() const { return has_failed_; }

  void CutPower() {
    for (auto& [path, file] : files_) {
      if (!file.synced) file.contents.clear();
    }
  }

  void Put(const Path& file, std::string contents) { files_[file] = {std::move(contents), true}; }
  bool Holds(std::string_view contents) const {
    return std::ranges::any_of(files_, [&](const auto& file) { return file.second.contents == contents; });
  }
  std::vector<Path> Paths() const {
    std::vector<Path> paths;
    for (const auto& [path, file] : files_) paths.push_back(path);
    return paths;
  }

  std::error_code Read(const Path& file, std::string& contents) override {
    const std::error_code error = Find(file);
    if (!error) contents = files_[file].contents;
    return error;
  }
  std::error_code Write(const Path& file, std::string_view contents) override {
    const std::error_code error = NextCall();
    files_[file] = {std::string(error ? contents.substr(0, contents.size() / 2) : contents), false};
    return error;
  }
  std::error_code Sync(const Path& path) override {
    const std::error_code error = NextCall();
    if (!error && files_.contains(path)) files_[path].synced = true;
    return error;
  }
  std::error_code Rename(const Path& from, const Path& to) override {
    const std::error_code error = Find(from);
    if (!error) files_[to] = files_.extract(from).mapped();
    return error;
  }
  std::error_code Remove(const Path& file) override {
    const std::error_code error = Find(file);
    if (!error) files_.erase(file);
    return error;
  }
  std::error_code MakeFolders(const Path&) override { return NextCall(); }
  std::error_code Find(const Path& file) override {
    if (const std::error_code error = NextCall()) return error;
    return files_.contains(file) ? std::error_code() : make_error_code(std::errc::no_such_file_or_directory);
  }
  std::error_code List(const Path& folder, std::vector<std::string>& names) override {
    names.clear();
    if (const std::error_code error = NextCall()) return error;
    for (const auto& [path, file] : files_) {
      if (path.parent_path() == folder) names.push_back(path.filename().string());
    }
    return {};
  }

 private:
  static constexpr int kNever = -1;

  struct File {
    std::string contents;
    bool synced = false;
  };

  std::error_code NextCall() {
    if (calls_until_fault_ == kNever || calls_until_fault_-- > 0) return {};
    calls_until_fault_ = fault_ == Fault::kOnce ? kNever : 0;
    has_failed_ = true;
    return make_error_code(std::errc::io_error);
  }

  std::map<Path, File> files_;
  int calls_until_fault_ = kNever;
  Fault fault_ = Fault::kOnce;
  bool has_failed_ = false;
};

// Runs `scenario` on a fresh disk again and again, failing its first call, then its second and so on, both as
// a passing fault and as a lasting one. The scenario calls `arm` once its preparations are done.
template <typename Scenario>
void WithEveryCallFailing(Scenario scenario) {
  for (const auto fault : {FaultyFileSystem::Fault::kOnce, FaultyFileSystem::Fault::kFromThenOn}) {
    for (int call = 0;; ++call) {
      SCOPED_TRACE("failing call " + std::to_string(call));
      FaultyFileSystem disk;
      scenario(disk, [&] { disk.FailCall(call, fault); });
      if (!disk.has_failed()) break;
    }
  }
}

}  // namespace sb
