/*
 * Walks through the auto parts store by clicks and items, reading progress from the steps done,
 * the items held and the gates that can be clicked. Each test starts the story at a named step, so
 * none relies on another having run. Several restart the game halfway, which checks that a
 * half-finished place comes back from the save as it was left.
 */
#include <string>

#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kStore[] = "rm_autopartsstore1";
constexpr char kSillGate[] = "gzz_autopartsstore1_storewindowsill1";
constexpr char kBoardGate[] = "gzz_autopartsstore1_lightboard1";
constexpr char kRegisterGate[] = "gzz_autopartsstore1_oldcashregister1";
constexpr char kShelvesGate[] = "gzz_autopartsstore1_shelveswithgoods1";
constexpr char kLightingGate[] = "gmg_autopartsstore1_lighting1";

// The auto parts store, each place tried by hand before its item.
class AutoPartsStoreTest : public StoryTest {
 protected:
  // Tries the place with bare hands first, as a player would.
  void TryThenUse(const std::string& item, const std::string& zone) {
    // The item "wires" at "lightboard1" makes "gfx_lightboard1_wires_zone". The bare click and the
    // item go to the same place, so a step that a click alone could finish fails here.
    const std::string place = "gfx_" + zone + "_" + item + "_zone";
    Click(place);
    EXPECT_FALSE(Done("use_" + item));
    Use(item, place);
    EXPECT_TRUE(Done("use_" + item)) << item;
  }
};

TEST_F(AutoPartsStoreTest, TheNoteFreesTheSwitchAndTheMendedBoardLeadsIntoItsGame) {
  StartAt("opn_autopartsstore1", kStore);
  EXPECT_FALSE(CanClick(kRegisterGate) || CanClick(kShelvesGate) || CanClick(kLightingGate));
  Click(kSillGate);
  // The note has to be opened and its enlarged picture clicked away before the switch can be
  // reached.
  EXPECT_FALSE(CanClick("spr_storewindowsill1_switch"));
  Click("gfx_storewindowsill1_clk_storewindowsill1note_zone");
  WaitFor("spr_storewindowsill1_note_big");
  Click("spr_storewindowsill1_note_big");
  WaitFor("spr_storewindowsill1_switch");
  Click("spr_storewindowsill1_switch");
  CloseZone();

  Click(kBoardGate);
  TryThenUse("wires", "lightboard1");
  // The wires alone must not finish the board: the button comes with the second item, and the same
  // use moves the player into the lighting game without another click.
  EXPECT_FALSE(Done("get_button4"));
  TryThenUse("switch", "lightboard1");
  EXPECT_TRUE(Done("get_button4"));
  EXPECT_EQ(room().GetCurrent(), "mg_lighting1");

  Click("grm_lighting1_autopartsstore1");
  Restart();
  // After the restart the lighting gate has taken the place of the board's, while the register
  // still waits for the lights.
  EXPECT_TRUE(CanClick(kLightingGate));
  EXPECT_FALSE(CanClick(kBoardGate) || CanClick(kRegisterGate));
}

TEST_F(AutoPartsStoreTest, ARowsLampLightsAsItsDiscsStandUpright) {
  StartAt("win_lighting1", kStore);
  Click(kLightingGate);
  const auto lit = [this](int row) { return scene()["obj_lighting1_row_" + std::to_string(row)].Alpha(); };
  // The middle row starts at the candle 7, the cottage 5 and the sweet 4.
  const struct {
    // Discs 4, 5 and 6 make up row 2; their turns, 2 + 4 + 1, come to seven clicks.
    int disc;
    int turns;
  } turns[] = {{4, 2}, {5, 4}, {6, 1}};
  for (const auto& [disc, count] : turns) {
    // Checked before each disc is turned, so one or two upright discs are shown not to light the
    // lamp.
    EXPECT_EQ(lit(2), 0) << disc;
    const int times = count;
    for (int turn = 0; turn < times; ++turn) Click("spr_lighting1_circle_" + std::to_string(disc));
  }
  EXPECT_EQ(lit(2), 1);
  EXPECT_EQ(lit(1), 0);
  EXPECT_EQ(lit(3), 0);
  // One more click carries disc 5 past upright, and the lamp must go out again: it follows the
  // discs and does not latch.
  Click("spr_lighting1_circle_5");
  EXPECT_EQ(lit(2), 0);
}

TEST_F(AutoPartsStoreTest, TheLightsComeOnAfterTheWinAndStayOn) {
  StartAt("win_lighting1", kStore);
  Click(kLightingGate);
  play().Wait(Driver::kPatienceSeconds);
  // The puzzle is passed by its skip button, and the step that follows the win must run all the
  // same.
  Click("obj_int_button_skip_button");
  WaitForStep("clk_aftermglighting1");
  // The first pass checks the room as the lights change it, the second the same room after the
  // restart that ends the first.
  for (const char* when : {"live", "reloaded"}) {
    SCOPED_TRACE(when);
    WaitFor(kRegisterGate);
    EXPECT_TRUE(CanClick(kShelvesGate));
    EXPECT_FALSE(CanClick(kLightingGate));
    EXPECT_EQ(scene()["spr_autopartsstore1_back2"].Alpha(), 0);
    EXPECT_EQ(scene()["anm_autopartsstore1_anm_all2"].Alpha(), 1);
    Restart();
  }
}

TEST_F(AutoPartsStoreTest, TheRegisterGivesUpItsDrawerAndItsPrize) {
  StartAt("get_softbrush", kStore);
  Give("goldcoin");
  Click(kRegisterGate);
  EXPECT_FALSE(CanClick("spr_oldcashregister1_gasspray") || CanClick("spr_oldcashregister1_glasscutter"));
  TryThenUse("button", "oldcashregister1");
  EXPECT_TRUE(Done("get_softbrush") && Holds("softbrush"));
  TryThenUse("goldcoin", "oldcashregister1");
  // Restarting between the coin and the prizes shows that the opened register is saved before
  // anything is taken from it.
  Restart();
  Click(kRegisterGate);
  for (const std::string item : {"gasspray", "deerhorn", "glasscutter"}) {
    Click("spr_oldcashregister1_" + item);
    EXPECT_TRUE(Holds(item)) << item;
  }
  // Nothing here closes the zone by hand; the sill's gate coming within reach shows that the
  // player is back in the room, where the emptied register no longer opens.
  WaitFor(kSillGate);
  EXPECT_FALSE(CanClick(kRegisterGate));
}

TEST_F(AutoPartsStoreTest, TheGlassIsCutAndThenLifted) {
  StartAt("use_glasscutter", kStore);
  Click(kShelvesGate);
  TryThenUse("glasscutter", "shelveswithgoods1");
  // Cutting the glass is half the work: the spark plug stays out of reach until the suction cup
  // has been used.
  EXPECT_FALSE(CanClick("spr_shelveswithgoods1_sparkplug"));
  TryThenUse("suctioncup", "shelveswithgoods1");
  Click("spr_shelveswithgoods1_sparkplug");
  Click("spr_shelveswithgoods1_brokenremotecontrol1");
  EXPECT_TRUE(Holds("sparkplug") && Holds("brokenremotecontrol1"));
}

TEST_F(AutoPartsStoreTest, TheWholeDeerGivesThePuffThatOpensTheSafe) {
  StartAt("use_deerhorn", kStore);
  Click(kSillGate);
  TryThenUse("deerleg", "storewindowsill1");
  EXPECT_FALSE(CanClick("spr_storewindowsill1_blueball"));
  TryThenUse("deerhorn", "storewindowsill1");
  // Both parts of the deer free the ball, but the ball still covers the puff, so it has to be
  // taken first.
  EXPECT_FALSE(CanClick("spr_storewindowsill1_puff"));
  Click("spr_storewindowsill1_blueball");
  Click("spr_storewindowsill1_puff");
  CloseZone();

  Click(kShelvesGate);
  TryThenUse("powderbox", "shelveswithgoods1");
  // The powder must outlast the restart, since the puff is used on the shelves without it being
  // applied again.
  Restart();
  Click(kShelvesGate);
  TryThenUse("puff", "shelveswithgoods1");
  // The garland lies in the way of the batteries and is taken first.
  EXPECT_FALSE(CanClick("spr_shelveswithgoods1_batteries"));
  Click("spr_shelveswithgoods1_burntgarland2");
  Click("spr_shelveswithgoods1_batteries");
  EXPECT_TRUE(Holds("burntgarland2") && Holds("batteries"));
  WaitFor(kSillGate);
  EXPECT_FALSE(CanClick(kShelvesGate));
}

TEST_F(AutoPartsStoreTest, ALightsStepCutShortByQuittingRunsOnTheNextVisit) {
  StartAt("clk_aftermglighting1", kStore);
  // No click comes before this wait: the pending step has to start by itself once the room is
  // entered, or the shelves would stay closed.
  WaitForStep("clk_aftermglighting1");
  WaitFor(kShelvesGate);
  EXPECT_TRUE(Done("clk_aftermglighting1") && CanClick(kShelvesGate));
}

}  // namespace
}  // namespace sb
