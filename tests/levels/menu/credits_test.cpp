/*
 * Opens the credits from the main menu and from inside a story, and checks where leaving them
 * leads. A story has to be running before OpenFromStory is called.
 */
#include "levels/menu/rm_credits/credits.h"

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

constexpr char kQuit[] = "obj_credits_btn_quit";

// The credits, shown at the end of a story begun from the menu.
class CreditsTest : public MenuFixture {
 protected:
  void StartStory() {
    StartAs("Ann");
    BeginGame();
    SkipVideo();
    play().Wait(2);
  }
  void OpenFromStory() {
    common().MenuCredits("game");
    WaitForRoom(Credits::kName);
  }
};

TEST_F(CreditsTest, RunThroughAndLeaveOnceAVisit) {
  StartAs("Ann");
  Click("menu_but_credits");
  EXPECT_FALSE(CanClick(kQuit));
  WaitForRoom("rm_menu");

  // Quitting during the closing fade is a second way out.
  int departures = 0;
  // Added after the first showing has ended, so the count covers the second visit alone.
  ld().ZRMeventAdd(PlaceEvent::kPreCloseBefore, Credits::kName, [&] { ++departures; });
  Click("menu_but_credits");
  play().WaitUntil([&] { return obj(Credits::kName).Alpha() < 0.45f; }, "the closing fade");
  play().Click(kQuit);
  play().WaitUntil([&] { return room().IsSwitching(); }, "the way out");
  // Exit is called again during the room switch, and below once more after another room was
  // chosen. Neither call may add a departure or pull the player out of rm_sequel.
  modules().Find<Credits>()->Exit();
  WaitForRoom("rm_menu");
  Click("menu_but_sequel");
  modules().Find<Credits>()->Exit();
  play().Wait(3);
  EXPECT_EQ(play().Room(), "rm_sequel");
  EXPECT_EQ(departures, 1);
}

TEST_F(CreditsTest, ReturnToAnUnfinishedStoryAndRecordAFinishedOne) {
  StartStory();
  OpenFromStory();
  WaitFor(kQuit);
  Click(kQuit);
  WaitForRoom("rm_entrypoint");
  EXPECT_TRUE(obj(kInterfaceRoot).IsInputEnabled());
  EXPECT_FALSE(profile_state().Current().common.gamewin);

  // With this step done, opening the credits sets gamewin, and quitting leads to the menu instead
  // of the story.
  profile_state().Current().steps["clk_outro3"].done = true;
  OpenFromStory();
  EXPECT_TRUE(profile_state().Current().common.gamewin);
  WaitFor(kQuit);
  Click(kQuit);
  WaitForRoom("rm_menu");
  EXPECT_TRUE(Shows("complete_std"));
}

}  // namespace
}  // namespace sb
