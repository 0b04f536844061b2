#pragma once

#include <string>
#include <vector>

#include "tests/support/search_fixture.h"

namespace sb {

// A hidden-object scene of the bonus chapter: the player resumes a bonus game in its owner location, with
// the main story won and the tutorials answered, and goes in through the gate.
class BonusSearchFixture : public SearchFixture {
 protected:
  BonusSearchFixture();

  // Starts in the owner, `owner` without "rm_", and goes into the scene `word` without "ho_".
  void Enter(const std::string& owner, const std::string& word);
  // Quits and starts anew from disk, back in the scene where the player left.
  void Restart();

  // Of the bonus chapter, where the story's fixture would ask the main story.
  bool Done(const std::string& step) const;
  bool Holds(const std::string& item) const;
  ProgressEntry& Record() const { return *cmn().FindEntry("win_" + Word()); }
  std::vector<std::string> Problems() { return TakeProblems(); }

 private:
  void BeginBonusGame();
};

}  // namespace sb
