/*
 * Declares the call that registers the inventory widgets.
 */
#pragma once

namespace sb {

class ModuleRegistry;

void RegisterInventoryWidgets(ModuleRegistry& registry);

}  // namespace sb
