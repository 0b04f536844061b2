#include "levels/level/rm_toystoreyard1/painting.h"

namespace sb {

std::optional<int> Painting::FirstUnpainted() const {
  for (int patch = 1; patch <= kPatches; ++patch) {
    if (!IsPainted(patch)) return patch;
  }
  return std::nullopt;
}

bool Painting::IsValid() const {
  for (int patch = 1; patch <= kPatches; ++patch) {
    if (!IsPainted(patch) && patches[patch - 1] != Paint::kNone) return false;
  }
  return true;
}

}  // namespace sb
