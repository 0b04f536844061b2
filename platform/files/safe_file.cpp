/*
 * Keeps a file so that an interrupted save still leaves a complete version to load. A save writes
 * and syncs a ".new" file, moves the current one to ".previous" and then gives the new one its
 * name. A load tries the current copy and then the previous one. It also remembers when it
 * rejected the current copy, so that the next save puts that copy aside instead of replacing the
 * good fallback with it.
 */
#include "platform/files/safe_file.h"

#include <algorithm>
#include <utility>

namespace sb {
namespace {

constexpr std::string_view kNew = ".new";
constexpr std::string_view kPrevious = ".previous";

}  // namespace

SafeFile::SafeFile(FileSystem& files, Path path, Validator is_valid, Fallback fallback)
    : files_(files), path_(std::move(path)), is_valid_(std::move(is_valid)), fallback_(fallback) {}

SafeFile::Loaded SafeFile::Load(const Validator& take) {
  // A given `take` replaces the usual check, and it may run twice: on the current copy and, if it
  // refuses that, on the previous one.
  const Validator& is_valid = take ? take : is_valid_;
  Loaded current = LoadCopy(path_, is_valid);
  was_passed_over_ = current.state == State::kUnreadable;
  if (current.state == State::kLoaded) return current;
  Loaded previous = LoadCopy(WithSuffix(kPrevious), is_valid);
  // Without a fallback, the state of the current copy tells a file that never was from a damaged
  // one.
  if (previous.state == State::kAbsent) return current;
  // With the current copy absent, the previous one is not called earlier: a save cut off between
  // its two renames leaves just that, and nothing newer was in place.
  previous.is_earlier = previous.state == State::kLoaded && current.state == State::kUnreadable;
  return previous;
}

std::error_code SafeFile::Save(std::string_view contents) {
  // Refused before the disk is touched, so bad contents cannot displace a good copy.
  if (!IsValid(contents)) return std::make_error_code(std::errc::invalid_argument);

  // The game saves far more often than anything changes, and an identical copy would make a poor fallback.
  const Loaded current = LoadCopy(path_, [this](std::string_view text) { return IsValid(text); });
  if (current.state == State::kLoaded && current.contents == contents) {
    if (fallback_ == Fallback::kAlwaysKept && IsAbsent(files_.Find(WithSuffix(kPrevious))))
      return KeepCopyAsPrevious(contents);
    return {};
  }

  const Path fresh = WithSuffix(kNew);
  std::error_code error = files_.MakeFolders(path_.parent_path());
  if (!error) error = files_.Write(fresh, contents);
  // The contents must be on disk before the renames, or a power cut could leave the final name on
  // an incomplete file.
  if (!error) error = files_.Sync(fresh);
  if (!error) error = RetireCurrent(current.state);
  // The rejected copy has been moved away by now, so this holds even if the next rename fails.
  if (!error) was_passed_over_ = false;
  if (!error) error = files_.Rename(fresh, path_);
  // The renames themselves survive a power cut only once the folder is synced.
  if (!error) return files_.Sync(path_.parent_path());
  // The result is ignored so that the first error is the one reported.
  files_.Remove(fresh);
  return error;
}

std::error_code SafeFile::Remove() const {
  // The fallback goes first, or a failure halfway would bring an older version back to life.
  for (const Path& copy : {WithSuffix(kPrevious), path_}) {
    if (const std::error_code error = files_.Remove(copy); error && !IsAbsent(error)) return error;
  }
  return {};
}

bool SafeFile::MayExist() const {
  // Only a clear "absent" for both copies answers no. Any other error counts as a possible file,
  // which keeps a new player from getting a number whose record cannot be seen.
  return !IsAbsent(files_.Find(path_)) || !IsAbsent(files_.Find(WithSuffix(kPrevious)));
}

// Appends to the name without a separator: "player-1.json" becomes "player-1.json.new" in the same
// folder, where a rename can replace a file in one step.
Path SafeFile::WithSuffix(std::string_view suffix) const { return Path(path_) += suffix; }

bool SafeFile::IsValid(std::string_view contents) const {
  if (std::ranges::find(known_valid_, contents) != known_valid_.end()) return true;
  if (!is_valid_(contents)) return false;
  // Makes room at the front by dropping the oldest accepted text. Remembering these spares a save
  // from checking the same contents again.
  std::shift_right(known_valid_.begin(), known_valid_.end(), 1);
  known_valid_.front() = contents;
  return true;
}

SafeFile::Loaded SafeFile::LoadCopy(const Path& copy, const Validator& is_valid) const {
  std::string contents;
  const std::error_code error = files_.Read(copy, contents);
  if (IsAbsent(error)) return {State::kAbsent};
  if (error || !is_valid(contents)) return {State::kUnreadable};
  return {State::kLoaded, std::move(contents)};
}

std::error_code SafeFile::RetireCurrent(State current) const {
  if (current == State::kAbsent) return {};
  // Either the usual check or the last load refused this copy, so it must not become the fallback.
  if (current == State::kUnreadable || was_passed_over_) return SetAside(path_);

  const Path previous = WithSuffix(kPrevious);
  // The rename below would overwrite a damaged fallback, so that is put aside first.
  if (LoadCopy(previous, [this](std::string_view text) { return IsValid(text); }).state ==
      State::kUnreadable) {
    if (const std::error_code error = SetAside(previous)) return error;
  }
  return files_.Rename(path_, previous);
}

// The same steps as a save, so that a failure leaves the newest copy as it was.
std::error_code SafeFile::KeepCopyAsPrevious(std::string_view contents) const {
  const Path fresh = WithSuffix(kNew);
  std::error_code error = files_.Write(fresh, contents);
  if (!error) error = files_.Sync(fresh);
  if (!error) error = files_.Rename(fresh, WithSuffix(kPrevious));
  if (!error) return files_.Sync(path_.parent_path());
  files_.Remove(fresh);
  return error;
}

std::error_code SafeFile::SetAside(const Path& copy) const {
  // Takes the first free number: with ".damaged-1" present, the copy becomes ".damaged-2". An
  // error other than absence ends the search, which would otherwise go on without end in an
  // unreadable folder.
  for (int number = 1;; ++number) {
    const Path aside = WithSuffix(".damaged-" + std::to_string(number));
    std::error_code error = files_.Find(aside);
    if (!error) continue;
    if (IsAbsent(error)) error = files_.Rename(copy, aside);
    // What could not be read may turn out not to be there at all.
    return IsAbsent(error) ? std::error_code() : error;
  }
}

}  // namespace sb
