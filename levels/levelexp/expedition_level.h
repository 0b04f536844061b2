#pragma once

#include <optional>
#include <string>

#include "game/core/level_module.h"

namespace sb {

class ModuleRegistry;

// `levelexp`: the story locations again, once both stories are won, each with its walkthrough done so that
// only the collectibles that the player missed are left to find. Its one listed room is the selection
// screen; the locations load from their chapters' folders when first visited.
class ExpeditionLevel : public LevelModule {
 public:
  static constexpr char kName[] = "levelexp";
  using LevelModule::LevelModule;

  void Start(const std::optional<std::string>& param) override;
};

void RegisterExpeditionLevel(ModuleRegistry& registry);

}  // namespace sb
