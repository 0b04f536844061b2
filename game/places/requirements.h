#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// The question that every script asks of the walkthrough: are these done? A name is a step of the active
// progress type, or a collectible ("puzzle3", "card3"). An unknown name is simply not done.
class Requirements : public Service {
 public:
  using Service::Service;

  bool CheckRequirements(const std::string& name) const;
  bool CheckRequirements(const std::vector<std::string>& names) const;
  bool CheckRequirements(std::initializer_list<std::string> names) const;
  int CountRequirements(const std::vector<std::string>& names) const;
  // Whether exactly one of them is missing.
  bool CheckRequirementsLast(const std::vector<std::string>& names) const;
};

}  // namespace sb
