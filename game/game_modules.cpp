#include "game/game_modules.h"

#include "game/core/module_registry.h"

namespace sb {

void RegisterGameModules([[maybe_unused]] ModuleRegistry& registry) {
  // One call for each folder.
}

}  // namespace sb
