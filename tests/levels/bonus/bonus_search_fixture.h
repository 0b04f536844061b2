#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/game_fixture.h"

namespace sb {

// A hidden-object scene of the bonus chapter, played in the chapter as it is. Its owner location, until it
// is built, is a stand-in that holds only the scene's gate; the player resumes a bonus game there, with the
// main story won and the tutorials answered, and goes in through the gate.
class BonusSearchFixture : public GameFixture {
 protected:
  BonusSearchFixture();

  // Starts in the owner, `owner` without "rm_", and goes into the scene `word` without "ho_". The stand-in
  // holds the gate and `owner_objects`, what the scene changes in its owner.
  void Enter(const std::string& owner, const std::string& word, std::vector<std::string> owner_objects = {});
  // Quits and starts anew from disk, back in the scene where the player left.
  void Restart();

  void Click(const Target& target);
  void Find(std::initializer_list<const char*> keys);
  void WaitFor(const std::string& object);
  void CloseWinDialog();
  void GoTo(const std::string& room_name);
  // What the sparkle points at when the hint button is pressed.
  std::vector<std::string> Hint();

  bool Done(const std::string& step) const;
  bool Holds(const std::string& item) const;
  std::string Gate() const { return "gho_" + owner_ + "_" + word_; }
  std::string Object(const std::string& key) const { return "spr_" + word_ + "_" + key; }
  std::string Scene() const { return "ho_" + word_; }
  ProgressEntry& Record() const { return *cmn().FindEntry("win_" + word_); }
  std::vector<std::string> Problems() { return TakeProblems(); }

  // Before `Enter`: what the saved game holds of the scene's win step.
  std::function<void(ProgressEntry&)> saved_win;

 private:
  void BeginBonusGame();

  std::string owner_;
  std::string word_;
};

}  // namespace sb
