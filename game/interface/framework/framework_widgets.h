/*
 * Declares the call that registers the framework's widgets with a module registry.
 */
#pragma once

namespace sb {

class ModuleRegistry;

void RegisterFrameworkWidgets(ModuleRegistry& registry);

}  // namespace sb
