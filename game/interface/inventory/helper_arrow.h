#pragma once

#include <string>

#include "game/context.h"

namespace sb {

struct HintEntry;

// The arrow that points from the dragged companion at the place on screen where it is needed.
class HelperArrow : public Service {
 public:
  using Service::Service;

  // Answers the place it points at; "" for none.
  std::string Point(const std::string& drag_object) const;
  void SetVisible(bool visible) const;

 private:
  const HintEntry* FindWaitingUse(const std::string& drag_object) const;
  std::string TargetOf(const HintEntry& row) const;
};

}  // namespace sb
