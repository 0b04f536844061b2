#pragma once

#include <memory>

namespace sb {

class Engine;
class Game;
class ModuleRegistry;

// Registers every level and its places.
void RegisterLevels(ModuleRegistry& registry);

// The whole game: all of its modules and levels. It must be destroyed before the engine.
std::unique_ptr<Game> MakeSnowbound(Engine& engine);

}  // namespace sb
