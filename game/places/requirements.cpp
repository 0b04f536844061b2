/*
 * Answers whether steps are done or collectibles found, with the questions about lists reduced to
 * a count over the check of a single name.
 */
#include "game/places/requirements.h"

#include <algorithm>

#include "game/hubs.h"

namespace sb {
namespace {

// Whether `name` is `kind` and a number, counted from 1, at which the list holds true.
template <class Flags>
bool IsFoundCollectible(const std::string& name, const std::string& kind, const Flags& found) {
  // For "puzzle3" the number is 3 and the flag read is found[2]. The range test has to come before
  // the index, and rebuilding the name rejects forms such as "puzzle03".
  const std::int64_t number = name.starts_with(kind) ? NameParts::Getnumber(name).value_or(0) : 0;
  return number >= 1 && number <= std::ssize(found) && name == kind + std::to_string(number) &&
         found[number - 1];
}

}  // namespace

bool Requirements::CheckRequirements(const std::string& name) const {
  return profile_state.Current().IsDone(name) ||
         IsFoundCollectible(name, "puzzle", profile_state.achievements.puzzle) ||
         IsFoundCollectible(name, "card", profile_state.achievements.card);
}

bool Requirements::CheckRequirements(const std::vector<std::string>& names) const {
  // An empty list gives 0 of 0 and passes; a name listed twice counts twice on both sides.
  return CountRequirements(names) == std::ssize(names);
}

bool Requirements::CheckRequirements(std::initializer_list<std::string> names) const {
  return CheckRequirements(std::vector<std::string>(names));
}

int Requirements::CountRequirements(const std::vector<std::string>& names) const {
  return static_cast<int>(
      std::ranges::count_if(names, [this](const std::string& name) { return CheckRequirements(name); }));
}

bool Requirements::CheckRequirementsLast(const std::vector<std::string>& names) const {
  // Two names with one done give 1 + 1 == 2, which is true; an empty list gives false.
  return CountRequirements(names) + 1 == std::ssize(names);
}

}  // namespace sb
