#pragma once

#include <string>
#include <vector>

namespace sb {

// What a mini-game needs of the level that replays it from the extras: the replay level is the only one,
// and the story levels have none.
class ReplayHost {
 public:
  static constexpr char kName[] = "levelscr";

  virtual ~ReplayHost() = default;

  // Marks and raises the game's own steps, all but its win and the exceptions.
  virtual void LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) = 0;
  // Once the game on screen is won, or when forced, forgets it and returns to the menu.
  virtual void ResetMgGame(bool force) = 0;
};

}  // namespace sb
