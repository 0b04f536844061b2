#pragma once

#include <string>

#include "engine/assets/asset_library.h"

namespace sb {

class Module;
class Modules;

// The files that every level is made of: the core's scenes, the interface widgets' and the menu's screens.
// The damaged-place notice leads to the menu, so a level could not even show it without these: one that is
// damaged or missing stops the game, naming the file, as the resources and the string tables do.
[[noreturn]] void StopForDamagedFile(const DamagedAsset& damaged);
[[noreturn]] void StopForMissingFile(const std::string& file);

// Loads a module of those files, or a scene alone; its scene, if damaged, or missing where one is expected,
// stops the game.
Module* LoadSharedModule(Modules& modules, const std::string& path);

}  // namespace sb
