#include "levels/levels.h"

#include "game/core/module_registry.h"

namespace sb {

void RegisterLevels([[maybe_unused]] ModuleRegistry& registry) {
  // One call for each folder.
}

}  // namespace sb
