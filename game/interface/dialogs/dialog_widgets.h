/*
 * Declares the function that registers the dialog widgets, without pulling in the registry's
 * header.
 */
#pragma once

namespace sb {

class ModuleRegistry;

void RegisterDialogWidgets(ModuleRegistry& registry);

}  // namespace sb
