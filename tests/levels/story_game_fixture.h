#pragma once

#include <optional>
#include <string>

#include "tests/support/story_fixture.h"

namespace sb {

// A mini-game of the main story, played as the story opens it: a saved game in which every step before the
// game's win is done, taken up in the owner location, and the game entered through the owner's gate.
class StoryGameFixture : public StoryFixture {
 protected:
  // `win` is the game's win step; the gate is pressed through the hit test.
  void EnterGame(const std::string& win, const std::string& owner, const std::string& gate);
  // Puts a board into the record in memory, which the next `Restart` writes out and reads back.
  void SaveBoard(const SavedValue& board) { cmn().FindEntry(win_)->state = board; }

  using StoryFixture::Saved;
  // The board of the game entered.
  template <class Board>
  Board Saved() const {
    return Saved<Board>(win_);
  }
  bool Won() const { return Done(win_); }
  // A point where the hit test gives the object, on one side of the line x = `split`.
  std::optional<Vec2> PointOf(const std::string& object, float split, bool left) const;

 private:
  std::string win_;
};

}  // namespace sb
