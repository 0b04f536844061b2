/*
 * Declares the one call that registers the panel widgets.
 */
#pragma once

namespace sb {

class ModuleRegistry;

void RegisterPanelWidgets(ModuleRegistry& registry);

}  // namespace sb
