#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "tests/support/story_fixture.h"

namespace sb {

// A hidden-object scene played from the story, for scenes whose owner location is not built yet. The owner
// is then a stand-in that holds only the scene's gate, and the saved game is given the scene's two steps.
class StandaloneSearch : public StoryFixture {
 protected:
  explicit StandaloneSearch(std::set<std::string> built_owners = {})
      : built_owners_(std::move(built_owners)) {}

  // Starts in the owner, `owner` without "rm_", and goes into the scene `word` without "ho_".
  void Enter(const std::string& owner, const std::string& word);
  // The level start replays only the steps that the walkthrough lists, and it may not list the scene's own
  // yet. Those it leaves out are replayed here as it would.
  void Restart();

  void Find(std::initializer_list<const char*> keys);
  void CloseWinDialog();
  // What the sparkle points at when the hint button is pressed.
  std::vector<std::string> Hint();

  std::string Gate() const { return "gho_" + owner_ + "_" + word_; }
  std::string Object(const std::string& key) const { return "spr_" + word_ + "_" + key; }
  const ProgressEntry& Record() const { return *cmn().FindEntry("win_" + word_); }
  const std::string& Word() const { return word_; }

  // Before `Enter`: what the saved game holds of the scene's win step.
  std::function<void(ProgressEntry&)> saved_win;

 private:
  std::set<std::string> built_owners_;  // Owners that are real places by now, without "rm_".
  std::string owner_;
  std::string word_;
};

}  // namespace sb
