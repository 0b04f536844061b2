/*
 * Registers the game's modules and levels in one registry, then hands that registry over to the
 * new Snowbound.
 */
#include "levels/make_game.h"

#include <utility>

#include "game/core/snowbound.h"
#include "game/game_modules.h"
#include "levels/levels.h"

namespace sb {

std::unique_ptr<Game> MakeGame(Engine& engine) {
  ModuleRegistry registry;
  RegisterGameModules(registry);
  RegisterLevels(registry);
  return std::make_unique<Snowbound>(engine, std::move(registry));
}

}  // namespace sb
