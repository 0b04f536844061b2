/*
 * Enters a search by way of its owner room, with the saved win record edited first if the test
 * asks, and settles after each restart.
 */
#include "tests/levels/story_search_fixture.h"

#include "game/hubs.h"

namespace sb {

void StorySearch::Enter(const std::string& owner, const std::string& word) {
  SetScene(owner, word);
  edit_profile = [this, word](ProfileState& profile) {
    if (saved_win) saved_win(profile.Of(ProgressType::kStd).steps["win_" + word]);
  };
  StartAt("opn_" + word, Owner());
  GoTo(Scene());
  ASSERT_EQ(play().Room(), Scene());
}

void StorySearch::Restart() {
  StoryFixture::Restart();
  play().Settle();
}

}  // namespace sb
