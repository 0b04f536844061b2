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
  const auto variants = profile_state.minibackpostfix.find(type);
  if (variants == profile_state.minibackpostfix.end()) return "";
  const auto variant = variants->second.find(location);
  return variant == variants->second.end() ? "" : variant->second;
}

void PictureVariants::FollowLooks(const std::string& place) {
  const PlaceFactsBook& book = modules.Facts();
  const auto facts = std::ranges::find(book, place, &NamedPlaceFacts::place);
  if (facts == book.end()) return;
  for (const PlaceFacts::LookChange& change : facts->facts.looks) {
    cmn.AddSubscriber(change.step, [this, place, change] {
      if (cmn.IsEventDone(change.step))
        SetMinibackPostfixForRoom(place, change.suffix, cmn.ActiveProgressType());
    });
  }
}

}  // namespace sb
