/*
 * Keeps one postfix for each progress type and location in the profile state, where a later call
 * replaces the earlier value.
 */
#include "game/toolkit/picture_variants.h"

#include "game/core/profile_state.h"

namespace sb {

void PictureVariants::SetMinibackPostfixForRoom(const std::string& location, const std::string& postfix,
                                                ProgressType type) {
  profile_state.minibackpostfix[type][location] = postfix;
}

std::string PictureVariants::GetMinibackPostfixForRoom(const std::string& location, ProgressType type) const {
  // Looked up with find, because operator[] would add empty entries to the saved state on a mere
  // question.
  const auto variants = profile_state.minibackpostfix.find(type);
  if (variants == profile_state.minibackpostfix.end()) return "";
  const auto variant = variants->second.find(location);
  return variant == variants->second.end() ? "" : variant->second;
}

}  // namespace sb
