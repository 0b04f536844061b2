#pragma once

#include <optional>
#include <string>

#include "game/core/module.h"

namespace sb {

// The script of a whole level, registered under `LevelModulePath(name)`.
class LevelModule : public Module {
 public:
  using Module::Module;

  // Adds the level's widgets, fills `game`, and ends in `common.LevelLoad` or `common.MenuLoad`.
  virtual void Start(const std::optional<std::string>& param) = 0;

  // Shows the tutorial of that name ("tutorial_zz") if the level has it and its conditions hold.
  virtual void OfferTutorial(const std::string& /*tutorial*/) {}
};

}  // namespace sb
