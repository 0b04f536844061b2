#pragma once

namespace sb {

class ModuleRegistry;

// Registers the widgets and the other modules that any level may load.
void RegisterGameModules(ModuleRegistry& registry);

}  // namespace sb
