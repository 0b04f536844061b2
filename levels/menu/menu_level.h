#pragma once

#include <optional>
#include <string>

#include "game/core/level_module.h"

namespace sb {

class ModuleRegistry;

// The level that the process starts in and every chapter returns to. Its screens are rooms.
class MenuLevel : public LevelModule {
 public:
  static constexpr char kName[] = "menu";

  using LevelModule::LevelModule;

  // Without a parameter it is the first start of the process; a chapter returns with "game".
  void Start(const std::optional<std::string>& param) override;
};

void RegisterMenuLevel(ModuleRegistry& registry);

}  // namespace sb
