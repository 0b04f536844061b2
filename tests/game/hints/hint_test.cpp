/*
 * Asks the game for hints at different stages of the attic and checks where they lead. Some tests
 * call the step search directly and compare the name of the step it picks; others send the hint
 * button's message and read the targets left in the shared hint state. Finishing steps, entering
 * zones and switching off an object's input are the ways in which a test changes what the search
 * can reach. Since requests have a cooldown, the fixture's helper lets it run out before each one.
 */
#include <gmock/gmock.h>

#include "game/core/messages.h"
#include "tests/support/attic_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The attic, asked for hints as its steps are done.
class HintTest : public AtticFixture {
 protected:
  // Asks for a hint once the last has run its course, and answers what it points at.
  std::set<std::string> Ask() {
    // A request within three seconds of the last is refused, so the wait has to be a little longer
    // than that.
    play().Wait(3.1);
    engine().bus.Send(Event_ButtonHint_Click{.hint_state = true});
    return cmn().show_hint.targets;
  }
  // Completes the attic's steps, so that the search within its own places comes back empty and a
  // hint has to lead elsewhere.
  void FinishAttic() {
    Finish({"get_crank", "use_crank_safe", "use_crank_clock", "win_clock", "use_crank_attic", "win_trunk",
            "opn_trunk"});
  }
};

TEST_F(HintTest, TheRoomsOwnStepsComeFirstAndThenTheEarliestInItsPlaces) {
  Start();
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "get_crank");
  // Without input the crank cannot be taken, so its step and those that need the crank drop out
  // and the trunk is left.
  obj("spr_attic_crank").SetInput(false);
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "win_trunk") << "the others need the crank";
  Finish({"get_crank"});
  // The step in the room itself wins over the safe and the clock, which lie in zones. Once it is
  // done, those two follow in turn.
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "use_crank_attic");
  Finish({"use_crank_attic"});
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "use_crank_safe");
  // A gate without input shuts off the steps behind it, so the search moves on from the safe to
  // the clock.
  obj("gzz_attic_safe").SetInput(false);
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "use_crank_clock");
  Finish({"use_crank_clock"});
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "win_clock");
}

TEST_F(HintTest, TheFullSearchPassesOpenGatesAndEndsInACycle) {
  Start();
  FinishAttic();
  EXPECT_EQ(ld().SmartHint_GetNearestPrg(), "");
  // The plain search finds nothing more here, while the full one goes on through the loft's gate.
  // Closing that gate leaves it empty too.
  EXPECT_EQ(ld().SmartHint_GetNearestPrg_Full(), "use_crank_loft");
  obj("grm_attic_loft").SetInput(false);
  EXPECT_EQ(ld().SmartHint_GetNearestPrg_Full(), "");

  obj("grm_attic_loft").SetInput(true);
  obj("gfx_loft_crank_zone").SetInput(false);
  // The loft now leads back to the attic and neither has a step within reach, so a search that did
  // not remember its visits would go round without end.
  ld().smart_hint_connections_full["rm_loft"].insert("rm_attic");
  EXPECT_EQ(ld().SmartHint_GetNearestPrg_Full(), "");
}

TEST_F(HintTest, LeadsThroughGatesAndOutOfZonesToTheStep) {
  Start();
  EXPECT_THAT(Ask(), ElementsAre("spr_attic_crank"));
  Enter("gzz_attic_safe");
  // The crank lies outside the zone, so the hint points at the way out first.
  EXPECT_THAT(Ask(), ElementsAre("obj_int_frame_subroom_button"));
  Enter("obj_int_frame_subroom_button_over");

  Finish({"get_crank", "use_crank_attic"});
  EXPECT_THAT(Ask(), ElementsAre("gzz_attic_safe"));
  Enter("gzz_attic_safe");
  // A step that uses an item gets two pointers, one on the place and one on the item in the
  // inventory.
  EXPECT_THAT(Ask(), ElementsAre("gfx_safe_crank_zone", "inv_crank"));
  EXPECT_NEAR((obj("obj_hint_gfx_safe_crank_zone").PosIn() - obj("gfx_safe_crank_zone").PosIn()).Length(), 0,
              0.01);
}

TEST_F(HintTest, PointsAtTheGateOfANewLocationAndOffersToTeleportToAnOldOne) {
  Start();
  FinishAttic();
  EXPECT_THAT(Ask(), ElementsAre("grm_attic_loft"));
  Finish({"opn_loft"});
  // The next step is in a location that is already open, so the hint offers a dialog for that step
  // and points at nothing.
  EXPECT_THAT(Ask(), IsEmpty());
  EXPECT_EQ(cmn().show_hint.dialog, "use_crank_loft");
  bridge.checks.clear();
  Ask();
  EXPECT_THAT(bridge.checks, IsEmpty()) << "the open dialog is not paid for twice";
}

TEST_F(HintTest, CustomHintsReplaceThePointer) {
  Start();
  int custom = 0;
  cmn().hint["get_crank"].customhint = [&] { custom += 1; };
  EXPECT_THAT(Ask(), IsEmpty());
  Enter("gho_attic_trunk");
  room().CurrentModule()->clk_hint = [&] { custom += 10; };
  EXPECT_THAT(Ask(), IsEmpty());
  // The step's own hint added 1 and the open module's hint added 10. The crank is still not taken
  // at the second request, yet its hint did not run again.
  EXPECT_EQ(custom, 11);
}

TEST_F(HintTest, IsRefusedInHardcoreWithoutCoinsAndWithinThreeSeconds) {
  Start();
  profile_state().gamemode = GameMode::kHardcore;
  EXPECT_THAT(Ask(), IsEmpty());
  EXPECT_EQ(profile_state().hint_counter, 0);

  profile_state().gamemode = GameMode::kCasual;
  bridge.grants = false;
  EXPECT_THAT(Ask(), IsEmpty());
  bridge.grants = true;
  play().Wait(2.9);
  cmn().ButtonHint_Click(true);
  EXPECT_THAT(cmn().show_hint.targets, IsEmpty());
  // The hardcore request leaves the counter at zero. The two casual ones, the unpaid one and the
  // one 2.9 seconds after it, raise it by one between them.
  EXPECT_EQ(profile_state().hint_counter, 1);
}

TEST_F(HintTest, TheExpeditionPointsAtTheCollectibleNearestToHand) {
  progress_type = ProgressType::kExp;
  Start();
  cmn().hint["miniature2"] = {.type = HintType::kGet, .get_obj = "spr_attic_crank", .room = "rm_attic"};
  cmn().hint["puzzle5"] = {.type = HintType::kGet,
                           .get_obj = "spr_safe_crank_zone",
                           .room = "rm_attic",
                           .zz = "zz_safe",
                           .zz_gate = "gzz_attic_safe"};
  EXPECT_THAT(Ask(), ElementsAre("spr_attic_crank"));
  Enter("gzz_attic_safe");
  EXPECT_THAT(Ask(), ElementsAre("gfx_safe_crank_zone"));
  // The achievement lists count from zero while the hint names count from one: index 4 is puzzle5,
  // and index 1 below is miniature2.
  profile_state().achievements.puzzle[4] = true;
  EXPECT_THAT(Ask(), ElementsAre("obj_int_frame_subroom_button"));
  profile_state().achievements.miniature[1] = true;
  EXPECT_THAT(Ask(), IsEmpty());
}

TEST_F(HintTest, PointersLetClicksThroughAndLeaveNothingBehind) {
  Start();
  Finish({"get_crank"});
  const std::set<std::string> pointed = Ask();
  ASSERT_THAT(pointed, ElementsAre("gfx_attic_crank_zone", "inv_crank"));
  play().Wait(1.5);
  EXPECT_TRUE(obj("pfx_hint_gfx_attic_crank_zone_center").Exists());
  // The pointer is drawn over the zone, yet the hit test must still find the zone beneath it, or a
  // hint would block the very click it asks for.
  EXPECT_EQ(engine().GetInput().HitTest({140, 130}), "gfx_attic_crank_zone");
  play().Wait(1.5);
  EXPECT_THAT(cmn().show_hint.targets, IsEmpty());
  EXPECT_THAT(obj("inv_crank").Children(), IsEmpty());

  cmn().DeleteHintFx();
  Ask();
  // Entering a zone while the pointers are up must remove them, including the part that hangs on
  // the inventory item.
  Enter("gzz_attic_safe");
  for (const char* part : {"obj_hint_gfx_attic_crank_zone", "obj_hint_inv_crank", "tmr_inv_inv_crank"}) {
    EXPECT_FALSE(obj(part).Exists()) << part;
  }
}

}  // namespace
}  // namespace sb
