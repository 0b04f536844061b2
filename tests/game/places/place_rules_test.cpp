/*
 * Checks the rules that places follow: how names are cut, when requirements are met, when zones
 * and mini-games close, and what finds leave behind after a restart. Most tests start the shared
 * attic level, change progress directly through Finish or the profile, and then compare return
 * values with what the player can click. Several calls are made twice on purpose, since a repeated
 * show, find or restore must not count again.
 */
#include <gmock/gmock.h>

#include "tests/support/attic_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using PlaceRulesTest = AtticFixture;

TEST(NameParts, CutsNamesAndReadsTrailingNumbers) {
  // Empty parts are kept, so two underscores in a row give one between them; an empty name has no
  // parts at all.
  EXPECT_THAT(NameParts::Divide("_a__b_"), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(NameParts::Divide(""), IsEmpty());
  EXPECT_EQ(NameParts::Postfix("inv_complex_taxishape1"), "taxishape1");
  EXPECT_EQ(NameParts::Prefix("plain"), "plain");
  EXPECT_EQ(NameParts::Getnumber("get_valve007"), 7);
  // Of these twelve digits just the last ten are read, which drops the leading 12. A digit inside
  // a name, as in a1b, is no number.
  EXPECT_EQ(NameParts::Getnumber("129876543210"), 9876543210);
  EXPECT_EQ(NameParts::Getnumber("a1b"), std::nullopt);
}

TEST_F(PlaceRulesTest, RequirementsCountStepsAndCollectiblesAndPassOverTheRest) {
  Start();
  Finish({"get_crank"});
  profile_state().achievements.puzzle[2] = true;
  // Two count: the finished step, and puzzle3, which is index 2 of the array. Numbers out of
  // range, collectibles not yet taken and unknown names add nothing.
  EXPECT_EQ(ld().CountRequirements({"get_crank", "puzzle3", "puzzle2", "puzzle0", "puzzle99", "card1", "x"}),
            2);
  // True while win_clock is the one requirement still open, and false below, where both are met.
  EXPECT_TRUE(ld().CheckRequirementsLast({"get_crank", "win_clock"}));
  EXPECT_FALSE(ld().CheckRequirementsLast({"get_crank", "puzzle3"}));
}

TEST_F(PlaceRulesTest, AZoneStaysOpenForItsNoteAndItsCollectibleAndThenClosesForGood) {
  Start();
  cmn().hint["puzzle1"] = {.type = HintType::kGet, .room = "rm_attic", .zz = "zz_safe"};
  ld().notes_initialized_loc["zz_safe"] = 1;
  Enter("gzz_attic_safe");
  Finish({"get_crank", "use_crank_safe"});
  // Both steps are done, but the note holds the zone open.
  EXPECT_FALSE(ld().ZzCompleteCheck("zz_safe", HintType::kUse));
  ld().notes_initialized_loc.clear();
  EXPECT_TRUE(ld().ZzCompleteCheck("zz_safe", HintType::kUse));
  EXPECT_FALSE(ld().ZzCompleteCheck("zz_safe", HintType::kUse, /*negate=*/true));
  // The check above asks about kUse and passes, yet the zone cannot complete, because the
  // collectible is a kGet hint still waiting in it.
  EXPECT_FALSE(ld().SubRoom.Complete("use_crank_safe"));
  EXPECT_TRUE(common().IsInSubRoom());

  profile_state().achievements.puzzle[0] = true;
  EXPECT_TRUE(ld().SubRoom.Complete("use_crank_safe"));
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_THROW(play().Click("gzz_attic_safe"), PlayError);
  // The closed gate has to stay closed when the level is built again from its saved progress.
  Restart();
  EXPECT_THROW(play().Click("gzz_attic_safe"), PlayError);
}

TEST_F(PlaceRulesTest, AFinishedMiniGameReturnsToItsLocationButNotWhileTheLevelLoads) {
  // This place is registered before Start just to subscribe to the win.
  AddPlace("rm_porch", [this](ScriptedPlace&) {
    cmn().AddSubscriber("win_clock", [this] { ld().SubRoom.Complete("win_clock"); });
  });
  Start();
  Enter("gmg_attic_clock");
  Finish({"get_crank", "use_crank_clock", "win_clock"});
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_attic");
  Enter("grm_attic_loft");
  // The win is already done and the player is in the loft. Hearing of it again during loading must
  // not move them to the attic.
  Restart();
  EXPECT_EQ(play().Room(), "rm_loft");
}

TEST_F(PlaceRulesTest, HoveringAGateChoosesTheCursorAndLightsItsFocus) {
  Start();
  engine().strings.Set("pop_loft", "Loft");
  play().Move("gzz_attic_safe");
  EXPECT_EQ(engine().Cursor(), CURSOR_LOUPE);
  play().Move("grm_attic_loft");
  EXPECT_EQ(engine().Cursor(), CURSOR_UP);
  play().Wait(0.35);
  EXPECT_EQ(obj("grm_attic_loft_focus").Alpha(), 1);
  play().Move(Vec2{600, 30});
  EXPECT_EQ(engine().Cursor(), CURSOR_DEFAULT);
  play().Wait(1.05);
  EXPECT_EQ(obj("grm_attic_loft_focus").Alpha(), 0);
}

TEST_F(PlaceRulesTest, MiniGameModeTakesTheInventoryAndHalfOfTheBackGateAndGivesThemBack) {
  Start();
  Enter("gmg_attic_clock");
  // A point in the upper half of the gate, which the mini-game covers; the gate answers there
  // again once the game is hidden.
  const Vec2 top_of_gate{500, 520};
  EXPECT_TRUE(cmn().MiniGameShow("clock"));
  // The game is already on, so a second show reports false and changes nothing more.
  EXPECT_FALSE(cmn().MiniGameShow("clock"));
  EXPECT_EQ(cmn().FindEntry("win_clock")->skiptimer, 1);
  EXPECT_FALSE(interface().WidgetGetInput(InterfaceWidget_Inventory));
  EXPECT_NE(engine().GetInput().HitTest(top_of_gate), "grm_clock_attic");

  EXPECT_TRUE(cmn().MiniGameHide(cmn().current_mg));
  EXPECT_FALSE(engine().audio.IsPlaying(SoundFile("reserved/aud_mg_win")));
  EXPECT_TRUE(interface().WidgetGetInput(InterfaceWidget_Inventory));
  EXPECT_EQ(engine().GetInput().HitTest(top_of_gate), "grm_clock_attic");
  EXPECT_FALSE(cmn().MiniGameHide("clock"));

  cmn().MiniGameShow("clock");
  // Without a name the hide counts as a win and plays its sound; the hide with a name above was
  // silent.
  EXPECT_TRUE(cmn().MiniGameHide());
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("reserved/aud_mg_win")));
}

TEST_F(PlaceRulesTest, FindsAndMarksCountOnceAndSurviveARestart) {
  Start();
  Enter("gho_attic_trunk");
  std::vector<std::string> heard;
  room().CurrentModule()->ItemFound = [&](const std::string& task) { heard.push_back(task); };
  ASSERT_TRUE(cmn().InitHo("trunk"));
  cmn().SetMarkedTask("trunk", "coin");
  EXPECT_FALSE(cmn().IsUnmarkedTask("trunk", "coin"));
  cmn().UnmarkTask("trunk", "coin");
  for (const char* ball : {"spr_trunk_ball_1", "spr_trunk_ball_1", "spr_trunk_ball_2"}) play().Click(ball);
  // Three clicks but two finds: the second click on spr_trunk_ball_1 is not counted.
  EXPECT_THAT(heard, ElementsAre("ball", "ball"));

  Restart();
  // False, because the saved record exists; its finds and marks are kept.
  EXPECT_FALSE(cmn().InitHo("trunk"));
  EXPECT_EQ(cmn().GetFindedTaskCount("trunk", "ball"), 2);
  EXPECT_TRUE(cmn().IsUnmarkedTask("trunk", "coin"));
  std::vector<std::string> restored;
  const auto visit = [&](const std::string&, const std::string& object) { restored.push_back(object); };
  cmn().ProcessHoStart("trunk", FoundObjects::kDelete, visit);
  // Restoring a second time visits no object again, so the list below still holds two names.
  cmn().ProcessHoStart("trunk", FoundObjects::kDelete, visit);
  EXPECT_THAT(restored, ElementsAre("spr_trunk_ball_1", "spr_trunk_ball_2"));
  EXPECT_FALSE(obj("spr_trunk_ball_1").Exists());
  // The object's shadow, named with _sh, goes with it.
  EXPECT_FALSE(obj("spr_trunk_ball_1_sh").Visible());
  EXPECT_TRUE(obj("spr_trunk_coin").Exists());

  // Starting afresh clears the finds and reports a new record.
  EXPECT_TRUE(cmn().InitHo("trunk", /*afresh=*/true));
  EXPECT_FALSE(cmn().IsFoundTask("trunk", "ball") || cmn().IsMarkedTask("trunk", "coin"));
}

TEST_F(PlaceRulesTest, AFindInAMiniSceneGoesToThatScene) {
  Start();
  // The player stands in the attic, so it is mini_ho that sends the find to the trunk's record.
  room().CurrentModule()->mini_ho = "trunk";
  cmn().HoTaskFind("spr_trunk_coin");
  EXPECT_TRUE(cmn().IsFoundTask("trunk", "coin"));
}

TEST_F(PlaceRulesTest, CopiesOfATreeAreNumberedAndPlacedAndKeepTheirArtwork) {
  Start();
  // Copies are named by row and column. From the first peg at (40, 560), row 2 and column 3 add 30
  // down and twice 10 across, giving (60, 590).
  ld().CopyStruct("obj_attic_peg1_1", CopyGrid{.rows = 2, .columns = 3, .step_y = 30, .step_x = 10});
  EXPECT_EQ(obj("obj_attic_peg2_3").Pos(), Vec2(60, 590));
  EXPECT_EQ(obj("spr_attic_peg2_3_head").PosIn(), Vec2(63, 590));
  EXPECT_EQ(obj("obj_attic_peg2_3").BoundsIn().Size(), obj("obj_attic_peg1_1").BoundsIn().Size());

  ld().CopyStruct("obj_attic_peg1_1", 4, 50);
  EXPECT_EQ(obj("obj_attic_peg1_2").Pos(), Vec2(90, 560)) << "it exists, and is only moved";
  // A peg that already exists gets no second set of children when it is moved.
  EXPECT_EQ(obj("obj_attic_peg1_2").Children().size(), 2u);
  EXPECT_EQ(obj("obj_attic_peg1_4").Parent(), "rm_attic");

  // A count of 1 would leave nothing to copy, and is reported as an error.
  ld().CopyStruct("obj_attic_peg1_1", 1);
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::StartsWith("Error 16 in ld.CopyStruct: count < 2")));
}

}  // namespace
}  // namespace sb
