#pragma once

#include <string>

#include "tests/support/search_fixture.h"

namespace sb {

// A hidden-object scene of the main story, played from its owner location in a saved game in which every
// step before the scene's opening is done.
class StorySearch : public SearchFixture {
 protected:
  // Starts in the owner, `owner` without "rm_", and goes into the scene `word` without "ho_".
  void Enter(const std::string& owner, const std::string& word);
  // Quits, starts anew from disk and settles where the player left.
  void Restart();

  const ProgressEntry& Record() const { return *cmn().FindEntry("win_" + Word()); }
};

}  // namespace sb
