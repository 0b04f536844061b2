#pragma once

namespace sb {

class ModuleRegistry;

// A screen of the port layer: the kind that the phone's requests name, and its module's path. Each is
// published as "port_" and its kind.
struct PortScreen {
  const char* kind;
  const char* path;
};

// In the order they start: the panels before the tutorial, which keeps their presses.
extern const PortScreen kPortScreens[6];

// The screens, and the start-up that the menu asks for.
void RegisterPortScreens(ModuleRegistry& registry);

}  // namespace sb
