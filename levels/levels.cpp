#include "levels/levels.h"

#include <utility>

#include "game/core/module_registry.h"
#include "game/core/snowbound.h"
#include "game/game_modules.h"

namespace sb {

void RegisterLevels([[maybe_unused]] ModuleRegistry& registry) {
  // One call for each folder.
}

std::unique_ptr<Game> MakeSnowbound(Engine& engine) {
  ModuleRegistry registry;
  RegisterGameModules(registry);
  RegisterLevels(registry);
  return std::make_unique<Snowbound>(engine, std::move(registry));
}

}  // namespace sb
