#pragma once

namespace sb {

class ModuleRegistry;

// The HUD's buttons and overlays, and the chapter map.
void RegisterHudWidgets(ModuleRegistry& registry);

}  // namespace sb
