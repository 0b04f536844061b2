#pragma once

#include <optional>
#include <string>

#include "tests/support/chapter_fixture.h"

namespace sb {

// A mini-game played as its chapter opens it: a saved game in which every step before the game's win is
// done, taken up in the owner location, and the game entered through the owner's gate.
class ChapterGameFixture : public ChapterFixture {
 protected:
  using ChapterFixture::ChapterFixture;

  // `win` is the game's win step; the gate is pressed through the hit test.
  void EnterGame(const std::string& win, const std::string& owner, const std::string& gate);
  // From where the player stands, to the owner location, through the gate, to the game's HUD.
  void GoInto(const std::string& owner, const std::string& gate);

  using ChapterFixture::SaveBoard;
  using ChapterFixture::Saved;
  // The board of the game entered.
  void SaveBoard(const SavedValue& board) { SaveBoard(win_, board); }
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

using StoryGameTest = InChapter<ChapterGameFixture, StoryChapter>;
using BonusGameTest = InChapter<ChapterGameFixture, BonusChapter, WayIn::kThroughMenu>;

}  // namespace sb
