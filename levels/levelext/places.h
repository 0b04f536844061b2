#pragma once

#include <string>
#include <vector>

namespace sb {

class ModuleRegistry;

inline constexpr char kBonusStartRoom[] = "rm_entrypointext";

// The locations, hidden-object scenes and mini-games of the bonus chapter, built or not, in story order.
std::vector<std::string> BonusPlaceNames();

// Registers those that are built.
void RegisterBonusPlaces(ModuleRegistry& registry);

}  // namespace sb
