#include "game/toolkit/picture_variants.h"

#include <algorithm>

#include "game/core/profile_state.h"
#include "game/hubs.h"

namespace sb {

void PictureVariants::SetMinibackPostfixForRoom(const std::string& location, const std::string& postfix,
                                                ProgressType type) {
  profile_state.minibackpostfix[type][location] = postfix;
}

std::string PictureVariants::GetMinibackPostfixForRoom(const std::string& location, ProgressType type) const {
  if (const std::optional<std::string> look = LookOfSteps(location, type)) return *look;
  const auto variants = profile_state.minibackpostfix.find(type);
  if (variants == profile_state.minibackpostfix.end()) return "";
  const auto variant = variants->second.find(location);
  return variant == variants->second.end() ? "" : variant->second;
}

// A place whose facts name the steps that change its look shows the last of them that is done, read from
// the saved steps of that progress, so that a rebuilt game, the menu and a step done at the end of a talk
// all agree with the place.
std::optional<std::string> PictureVariants::LookOfSteps(const std::string& location,
                                                        ProgressType type) const {
  const PlaceFactsBook& book = modules.Facts();
  const auto facts = std::ranges::find(book, location, &NamedPlaceFacts::place);
  if (facts == book.end() || facts->facts.looks.empty()) return std::nullopt;
  const Progress& progress = profile_state.Of(type);
  std::string suffix;
  for (const PlaceFacts::LookChange& change : facts->facts.looks) {
    if (progress.IsDone(change.step)) suffix = change.suffix;
  }
  return suffix;
}

}  // namespace sb
