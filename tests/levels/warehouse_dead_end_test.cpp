/*
 * Plays the yard's close-ups through the same clicks a player makes, each test starting the
 * chapter at the step it needs. A gate opens a zone, things inside are clicked or used, and the
 * checks read what is held, shown or still clickable. Several tests restart midway, so what they
 * check afterwards has to come from saved progress and not from objects left on screen.
 */
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kWarehouse[] = "rm_warehousedeadend1";
constexpr char kSnowdriftGate[] = "gzz_warehousedeadend1_snowdrift1";

using WarehouseDeadEndTest = StoryTest;

TEST_F(WarehouseDeadEndTest, TheNoteFreesTheRakeAndTheRakeClearsTheTracks) {
  StartAt("opn_warehousedeadend1", kWarehouse);
  Click(kSnowdriftGate);
  // The rake becomes clickable only after the note has been opened and its big view clicked away.
  EXPECT_FALSE(CanClick("spr_snowdrift1_childrenrake"));
  Click("gfx_snowdrift1_clk_snowdrift1note_zone");
  Click("spr_snowdrift1_note_big");
  Click("spr_snowdrift1_childrenrake");
  Click("gfx_snowdrift1_clk_snowdrift1dog_zone");
  // The press goes through play() with Settle called separately, so the check between them runs
  // while the dog is still reacting.
  play().Click("gfx_snowdrift1_bone_zone");
  EXPECT_FALSE(CanClick("gfx_snowdrift1_waterbucket_zone")) << "nothing may cut the dog's growl short";
  play().Settle();
  CloseZone();

  Click("gzz_warehousedeadend1_tiretracks1");
  Use("childrenrake", "gfx_tiretracks1_childrenrake_zone");
  Click("spr_tiretracks1_valve2");
  Click("spr_tiretracks1_stainedglass");
  // The valve and the stained glass were the last things here, so the gate no longer opens; the
  // restart below must keep it shut.
  EXPECT_FALSE(CanClick("gzz_warehousedeadend1_tiretracks1"));

  Restart();
  EXPECT_TRUE(Holds("stainedglass") && Holds("valve"));
  EXPECT_FALSE(Holds("childrenrake") || CanClick("gzz_warehousedeadend1_tiretracks1"));
}

// The depot's remark stays through a close look at the snowdrift and back over the yard, until the player
// presses it away.
TEST_F(WarehouseDeadEndTest, TheDepotsRemarkStaysThroughACloserLook) {
  StartAt("opn_warehousedeadend1", kWarehouse);
  // The alpha tells whether the remark is on screen, the text object which remark it is, so the
  // test checks both.
  const auto remark_shown = [this] { return obj("int_blackbartext_impl").Alpha() > 0; };
  ASSERT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_warehousedeadend1");
  ASSERT_TRUE(remark_shown());
  Click(kSnowdriftGate);
  EXPECT_TRUE(remark_shown());
  CloseZone();
  EXPECT_TRUE(remark_shown());
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_warehousedeadend1");
  PressRemarkAway();
  EXPECT_FALSE(remark_shown());
}

TEST_F(WarehouseDeadEndTest, HotWaterThawsTheBunny) {
  StartAt("use_waterbucket", kWarehouse);
  Click(kSnowdriftGate);
  Use("waterbucket", "gfx_snowdrift1_waterbucket_zone");
  Click("spr_snowdrift1_bunny");
  EXPECT_TRUE(Holds("bunny"));
}

// The boiler's header in the yard shows the wheels that its close-up has: the red ones only once they are
// back.
TEST_F(WarehouseDeadEndTest, TheBoilerInTheYardShowsTheRedWheelsOnlyOnceTheyAreBack) {
  constexpr char kRedWheels[] = "spr_warehousedeadend1_mg_hotwater_valves";
  StartAt("use_valve", kWarehouse);
  EXPECT_TRUE(Shown("spr_warehousedeadend1_mg_hotwater2"));
  // The boiler's own sprite shows before and after; only the wheels' sprite depends on the valve
  // having been used.
  EXPECT_FALSE(Shown(kRedWheels));
  Click("gmg_warehousedeadend1_hotwater1");
  EXPECT_FALSE(obj("spr_hotwater1_valve_1").Visible());
  Use("valve", "gfx_hotwater1_valve_zone");
  ASSERT_TRUE(obj("spr_hotwater1_valve_1").Visible());
  Click("grm_hotwater1_warehousedeadend1");
  ASSERT_EQ(play().Room(), kWarehouse);
  EXPECT_TRUE(Shown(kRedWheels) && Shown("spr_warehousedeadend1_mg_hotwater2"));
  Restart();
  EXPECT_TRUE(Shown(kRedWheels));
}

TEST_F(WarehouseDeadEndTest, TheDogLeavesWithTheSecondThingTakenEvenAfterARestart) {
  StartAt("use_bone", kWarehouse);
  Click(kSnowdriftGate);
  Use("bone", "gfx_snowdrift1_bone_zone");
  Click("spr_snowdrift1_carrot");
  // The restart falls between the two takes: the carrot is known only from the save when the
  // snowflake is taken, and the dog must still leave at the second.
  Restart();
  EXPECT_TRUE(play()["obj_warehousedeadend1_zz_snowdrift1_dog"].IsShown());

  Click(kSnowdriftGate);
  Click("spr_snowdrift1_trianglesnowflake");
  EXPECT_TRUE(Holds("carrot") && Holds("trianglesnowflake"));
  EXPECT_FALSE(play()["obj_warehousedeadend1_zz_snowdrift1_dog"].IsShown());
  EXPECT_TRUE(CanClick(kSnowdriftGate)) << "the note keeps the zone open to visits";
}

TEST_F(WarehouseDeadEndTest, UnlockingTheMailboxTakesTheInvoiceAlong) {
  // Set before StartAt so that the chapter begins with this step open. Nothing below clicks the
  // invoice, so holding it at the end shows that it came along with the other actions.
  not_done = {"get_invoicecopy"};
  StartAt("use_smallkey", kWarehouse);
  Click("gzz_warehousedeadend1_mailbox1");
  Use("smallkey", "gfx_mailbox1_smallkey_zone");
  Click("spr_mailbox1_button1");
  Click("spr_mailbox1_routecontinuation");
  EXPECT_TRUE(Holds("invoicecopy") && Holds("button") && Holds("routecontinuation"));
}

}  // namespace
}  // namespace sb
