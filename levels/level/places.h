#pragma once

#include <string>
#include <vector>

namespace sb {

class ModuleRegistry;

inline constexpr char kStoryStartRoom[] = "rm_entrypoint";

// The locations, hidden-object scenes and mini-games of the main story, built or not, in story order.
std::vector<std::string> StoryPlaceNames();

// Registers those that are built.
void RegisterStoryPlaces(ModuleRegistry& registry);

}  // namespace sb
