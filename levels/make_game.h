#pragma once

#include <memory>

#include "engine/game.h"

namespace sb {

class Engine;

// The whole game with every module registered, ready for `Engine::Start`.
std::unique_ptr<Game> MakeGame(Engine& engine);

}  // namespace sb
