#pragma once

#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "tests/levels/bonus/bonus_fixture.h"

namespace sb {

// A mini-game of the bonus chapter, played in the chapter from the play choice on, entered from its owner
// location.
class BonusGameFixture : public BonusFixture {
 protected:
  // From the owner location, through the gate, to the game's HUD.
  void EnterGame(const std::string& owner, const std::string& gate);
  // Quits in mid-game and takes the chapter up again from the menu.
  void ContinueInGame();
  // Takes up a saved game in `room` in which exactly the walkthrough's steps before `step` are done, and
  // the tutorials answered.
  void ResumeBonusAt(const std::string& step, const std::string& room) {
    BonusFixture::ResumeBonusAt(step, {.room = room});
  }

  void SaveBoard(const std::string& win, const SavedValue& board) {
    profile_state().Of(ProgressType::kExt).steps[win].state = board;
  }
  // `Done` of the story's fixture would ask the main story.
  void WaitUntilDone(const std::string& step) {
    play().WaitUntil([&] { return Done(step); }, step);
    play().Settle();
  }
};

}  // namespace sb
