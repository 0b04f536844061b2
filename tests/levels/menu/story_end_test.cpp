#include <string>

#include "levels/level/walkthrough.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// A player who left the game with the sandwiches on the table comes back to the closing film, the credits
// and the menu, where the notice of the finished story comes once and the bonus chapter is offered.
class StoryEndTest : public MenuFixture {
 protected:
  // The player's game as it stands when the sandwiches have just been put on the table.
  void SaveAtTheClosingFilm() {
    Progress& story = profile_state().Of(ProgressType::kStd);
    for (const std::string& step : StoryWalkthrough()) {
      if (step == "clk_outro3") break;
      story.steps[step].done = true;
    }
    story.common.gamestart = true;
    story.common.currentroom = "rm_kitchen3";
    common().SaveProfiles();
  }
  // From the closing film on: the credits, their quit button, and a moment in the menu for its notice.
  void QuitTheCredits() {
    WaitForRoom("rm_credits");
    WaitFor("obj_credits_btn_quit");
    Click("obj_credits_btn_quit");
    WaitForRoom("rm_menu");
    play().Wait(2);
  }
};

TEST_F(StoryEndTest, TheClosingFilmLeadsThroughTheCreditsToTheNoticeAndTheBonusChapter) {
  StartAs("Ann");
  BeginGame();
  SaveAtTheClosingFilm();
  StartAgain();
  Click("menu_but_play");
  Click("dialog_playchoice_std_button_play");
  WaitForRoom("rm_kitchen3");
  SkipVideo();
  QuitTheCredits();
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).common.gamewin);
  EXPECT_TRUE(Shows("complete_std"));
  EXPECT_TRUE(profile_state().bonusunlock);
  Click("dialog_common_button_center");

  StartAgain();
  play().Wait(2);
  EXPECT_FALSE(Shows("complete_std"));
  Click("menu_but_play");
  EXPECT_TRUE(CanClick("dialog_playchoice_ext_button_play"));
}

// One long run: the test bot plays a new game, begun from the real menu, through all three chapters to the
// closing film; the credits then lead to the menu, whose notice of the finished story comes once.
TEST_F(StoryEndTest, TheBotPlaysANewGameThroughTheWholeStoryToTheCreditsAndTheNotice) {
  StartAs("Ann");
  BeginGame();
  ASSERT_TRUE(PlayTo("clk_outro3"));
  for (const std::string& step : StoryWalkthrough()) EXPECT_TRUE(Done(step)) << step;
  QuitTheCredits();
  EXPECT_TRUE(Shows("complete_std"));
  Click("dialog_common_button_center");
  play().Wait(2);
  EXPECT_FALSE(Shows("complete_std")) << "the notice comes once";
  Click("menu_but_play");
  EXPECT_TRUE(CanClick("dialog_playchoice_ext_button_play")) << "the bonus chapter is offered";
}

}  // namespace
}  // namespace sb
