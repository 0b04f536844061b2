#pragma once

namespace sb {

class ModuleRegistry;

// Registers every level and its places.
void RegisterLevels(ModuleRegistry& registry);

}  // namespace sb
