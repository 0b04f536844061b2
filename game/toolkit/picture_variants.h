#pragma once

#include <string>

#include "game/context.h"
#include "game/core/progress.h"

namespace sb {

// Which variant of a location's small preview picture a progress type shows. It is saved with the player.
class PictureVariants : public Service {
 public:
  using Service::Service;

  void SetMinibackPostfixForRoom(const std::string& location, const std::string& postfix, ProgressType type);
  // "" for the plain picture.
  std::string GetMinibackPostfixForRoom(const std::string& location, ProgressType type) const;
};

}  // namespace sb
