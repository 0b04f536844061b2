#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/chapter_fixture.h"

namespace sb {

// A hidden-object scene taken up from a saved game of its chapter in which every step before the scene's
// opening is done: the player stands in its owner location and goes in.
class ChapterSearchFixture : public ChapterFixture {
 protected:
  using ChapterFixture::ChapterFixture;

  // Starts in the owner, `owner` without "rm_", and goes into the scene `word` without "ho_".
  void Enter(const std::string& owner, const std::string& word);

  void Find(std::initializer_list<const char*> keys);
  void CloseWinDialog();
  // What the sparkle points at when the hint button is pressed.
  std::vector<std::string> Hint();

  struct Reach {
    std::vector<std::string> pressed;
    std::vector<std::string> out_of_reach;
  };
  // Presses, through the hit test, every find that can be pressed, and then those that the search brings
  // within reach by itself (the next stop of a route, the back of a shelf), until none is left. A find that
  // can be pressed but that no point of the screen reaches is out of reach.
  Reach PressEveryFindInTurn();

  // The owner is named without "rm_", the scene without "ho_".
  void SetScene(const std::string& owner, const std::string& word) {
    owner_ = owner;
    word_ = word;
  }
  std::string Owner() const { return "rm_" + owner_; }
  std::string Scene() const { return "ho_" + word_; }
  std::string Gate() const { return "gho_" + owner_ + "_" + word_; }
  std::string Object(const std::string& key) const { return "spr_" + word_ + "_" + key; }
  const std::string& Word() const { return word_; }
  ProgressEntry& Record() const { return *cmn().FindEntry("win_" + Word()); }

  // Before `Enter`: what the saved game holds of the scene's win step, which then counts as opened.
  std::function<void(ProgressEntry&)> saved_win;

 private:
  std::string owner_;
  std::string word_;
};

using StorySearchTest = InChapter<ChapterSearchFixture, StoryChapter>;
using BonusSearchTest = InChapter<ChapterSearchFixture, BonusChapter>;

}  // namespace sb
