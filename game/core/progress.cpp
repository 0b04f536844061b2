/*
 * Turns walkthrough types into short names and back, and looks up saved steps by name without
 * adding entries for unknown ones.
 */
#include "game/core/progress.h"

#include <utility>

namespace sb {

std::string ToString(ProgressType type) {
  static constexpr std::array kNames = {"std", "ext", "scr", "sgm", "exp"};
  // The names stand in the order of the enumerators, and `at` throws for a value past the last
  // one.
  return kNames.at(static_cast<std::size_t>(type));
}

std::optional<ProgressType> FindProgressType(std::string_view name) {
  for (const ProgressType type : kProgressTypes) {
    if (ToString(type) == name) return type;
  }
  return std::nullopt;
}

std::string ChapterOf(ProgressType type) {
  return type == ProgressType::kStd ? "level" : "level" + ToString(type);
}

const ProgressEntry* Progress::Find(const std::string& step) const {
  const auto found = steps.find(step);
  return found == steps.end() ? nullptr : &found->second;
}

ProgressEntry* Progress::Find(const std::string& step) {
  // Casting const away is sound here, because this overload runs only on a Progress that is not
  // const.
  return const_cast<ProgressEntry*>(std::as_const(*this).Find(step));
}

bool Progress::IsDone(const std::string& step) const {
  const ProgressEntry* entry = Find(step);
  return entry && entry->done;
}

}  // namespace sb
