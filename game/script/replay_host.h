#pragma once

#include <string>
#include <vector>

#include "game/places/place_module.h"

namespace sb {

// What a mini-game needs of the level that replays it from the extras. The story levels have none.
class ReplayHost : public PlaceModule {
 public:
  static constexpr char kName[] = "rm_secretroomscr";
  using PlaceModule::PlaceModule;

  // Marks and raises the game's own steps, all but its win and the exceptions.
  virtual void LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) = 0;
  // Once the game on screen is won, or when forced, forgets it and returns to the menu.
  virtual void ResetMgGame(bool force) = 0;
};

}  // namespace sb
