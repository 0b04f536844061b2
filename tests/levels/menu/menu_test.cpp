/*
 * Plays the main menu through the pointer and reads the outcome from the room, the shown texts and
 * the profile. StartAs makes a player's first start and StartAgain a later one, so a test that
 * uses both sees what outlives a restart. Links are read back from the commands that the simulated
 * platform has recorded.
 */
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using MainMenuTest = MenuFixture;

TEST_F(MainMenuTest, AFirstStartLeadsIntoTheStoryAndASecondContinuesIt) {
  StartAs("Ann");
  EXPECT_EQ(obj("txt_menu_but_profile_change").ShownText(), "Ann");
  Click("menu_but_play");
  Click("dialog_gamemode_advanced");
  Click("dialog_gamemode_button_center");
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  SkipVideo();
  WaitFor("gfx_entrypoint_dlg_entrypoint_nick1_zone");
  Click("gfx_entrypoint_dlg_entrypoint_nick1_zone");
  TalkThrough();
  // Kept to compare after the restart; the check for taxishape1 rules out two empty lists passing
  // as equal.
  const std::vector<std::string> items = play().Items();
  ASSERT_TRUE(Holds("taxishape1"));

  StartAgain();
  EXPECT_EQ(obj("txt_menu_but_profile_change").ShownText(), "Ann");
  Click("menu_but_play");
  // No mode is picked on this start, so the advanced mode checked below comes from the first.
  Click("dialog_playchoice_std_button_play");
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  EXPECT_EQ(play().Items(), items);
  EXPECT_EQ(profile_state().gamemode, GameMode::kAdvanced);
}

TEST_F(MainMenuTest, TheCompletionNoticeWaitsForTheStartUpNoticesAndComesOnce) {
  StartAs("Ann");
  profile_state().Current().common.gamewin = true;
  play().GetPlatform().audio.is_missing = true;
  // The missing audio brings its notice at both starts, the win only at the first: the second pass
  // expects noaudio again but no complete_std.
  for (const bool is_first_time : {true, false}) {
    StartAgain();
    play().Wait(2);
    ASSERT_TRUE(Shows("noaudio"));
    Click("dialog_common_button_center");
    play().Wait(2);
    EXPECT_TRUE(common().IsFpsCheckDone());
    EXPECT_EQ(Shows("complete_std"), is_first_time);
  }
}

TEST_F(MainMenuTest, OffersOnlyWhatLeadsSomewhere) {
  StartAs("Ann");
  Click("menu_but_gear");
  EXPECT_EQ(obj("txt_menu_sub_menu_version_txt").ShownText(), "Version " + engine().config.ProjectVersion());
  // Play is listed because the open gear page keeps it from being clicked; the test's last check
  // finds it clickable once the page is closed.
  for (const std::string part : {"play", "moregames", "support", "terms", "privacy", "personaldata"}) {
    EXPECT_FALSE(CanClick("menu_but_" + part)) << part;
  }
  Click("menu_but_showcase");
  // A game with no store page yet says it is coming, and its plate is no button.
  EXPECT_EQ(obj("txt_moregames_button_play").ShownText(), "Coming Soon");
  EXPECT_FALSE(CanClick("btn_moregames_button_play"));
  EXPECT_THAT(OpenedLinks(), testing::IsEmpty());

  // One address under all three store keys, so the expected link is the same whichever of them is
  // read.
  for (const std::string store : {"appstore", "google_play", "amazon"}) {
    engine().config.Set("moregames_url.premium.default." + store, "https://example.org/games");
  }
  Click("spr_moregames_button_main_menu");
  Click("menu_but_gear");
  Click("menu_but_moregames");
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/games"));
  Click("spr_menu_but_back_button");
  EXPECT_TRUE(CanClick("menu_but_play"));
}

}  // namespace
}  // namespace sb
