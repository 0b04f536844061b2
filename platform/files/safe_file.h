#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace sb {

// A file that is never lost to a crash, a full disk or damage. A save goes to "<file>.new", is synced, and is
// renamed into place, the version before it becoming "<file>.previous". A load falls back on that version. A
// copy that cannot be read is renamed to "<file>.damaged-N" before anything takes its place. A copy can be
// read when the validator accepts it; nothing that it refuses ever becomes the version before.
class SafeFile {
 public:
  using Validator = std::function<bool(std::string_view contents)>;

  enum class State { kLoaded, kAbsent, kUnreadable };
  struct Loaded {
    State state = State::kAbsent;
    std::string contents;
    bool is_earlier = false;  // The newest copy could not be read, and this is the version before it.
  };
  // A file that seldom changes has no version before it unless it keeps a copy of itself as one.
  enum class Fallback { kFromChanges, kAlwaysKept };

  SafeFile(FileSystem& files, Path path, Validator is_valid, Fallback fallback = Fallback::kFromChanges);

  // Changes nothing on disk: a read error may be a passing one. `take`, when given, stands in for the
  // validator, so that whoever reads the contents can check them in the same pass.
  Loaded Load(const Validator& take = {});
  // After a failure, Load gives the old contents or the new, whole.
  std::error_code Save(std::string_view contents);
  std::error_code Remove() const;
  // True unless both copies are known to be absent.
  bool MayExist() const;

  const Path& path() const { return path_; }

 private:
  Path WithSuffix(std::string_view suffix) const;
  Loaded LoadCopy(const Path& copy, const Validator& is_valid) const;
  // The validator's answer, remembered for the last contents it accepted: a save checks what it writes, what
  // it replaces and the version before that, which the last two saves wrote and checked already.
  bool IsValid(std::string_view contents) const;
  std::error_code RetireCurrent(State current) const;
  std::error_code KeepCopyAsPrevious(std::string_view contents) const;
  std::error_code SetAside(const Path& copy) const;

  FileSystem& files_;
  Path path_;
  Validator is_valid_;
  Fallback fallback_;
  // The last load could not read the newest copy. Whatever is saved next does not build on that copy, so it
  // is set aside even if it can be read by then.
  bool was_passed_over_ = false;
  // The newest first: what a save writes, the copy that it replaces, the version before.
  mutable std::array<std::string, 3> known_valid_;
};

}  // namespace sb
