#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "tests/game/interface/hud/hud_fixture.h"
#include "tests/support/game_fixture.h"

namespace sb {

// A mini-game played on its own, in a chapter that has only the game, an empty owner location and the HUD:
// for games whose owners are not in the story yet.
class StandaloneGame : public GameFixture {
 protected:
  static constexpr char kReset[] = "obj_int_button_reset";
  static constexpr char kSkip[] = "obj_int_button_skip_button";

  // `after` are the game's own steps that follow its win.
  template <class Game>
  void StartGame(const std::string& owner, const std::vector<std::string>& after = {}) {
    AddPlace<Game>();
    AddPlace(owner);
    steps = {"win_" + std::string(Game::kName).substr(3)};
    steps.insert(steps.end(), after.begin(), after.end());
    set_up_level = [this] { AddHud(interface()); };
    Start();
    play().WaitUntil([this] { return CanClick(kReset); }, "the mini-game HUD");
  }

  template <class Board>
  Board Saved() const {
    Board board{};
    FromSaved(cmn().FindEntry(steps.front())->state, board);
    return board;
  }
  bool Won() const { return cmn().FindEntry(steps.front())->done; }

  void Click(const Target& target) { ClickAndSettle(target); }
  // Takes the problems that come from what the chapter does not have yet, each naming one of `absent`; any
  // other problem fails the test.
  void TakeProblemsOfAbsent(const std::vector<std::string>& absent);
  // A point where the hit test gives the object, on one side of the line x = `split`.
  std::optional<Vec2> PointOf(const std::string& object, float split, bool left) const;
};

}  // namespace sb
