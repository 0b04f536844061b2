/*
 * Plays the bonus chapter's compound items in their close-ups: parts are fitted in, steps get
 * done, and the finished thing is taken out. A test names the step and item to start from, opens
 * the item and then fits parts or clicks places. Results are read from the done steps, the
 * close-up's objects, the layers of the item's icon and the text on the black bar. Several tests
 * restart midway to see that icon and close-up are rebuilt from the saved steps alone. Others put
 * a purse behind the game's bridge and make it refuse energy for a single action.
 */
#include "tests/levels/bonus/bonus_close_ups_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

using BonusCompoundItems = BonusCloseUps;

TEST_F(BonusCompoundItems, TheHookOpensOnceAndReloadsBoundOnItsIconAndInItsCloseUp) {
  StartAt("clk_brokenhookextopn", "brokenhookext");
  OpenItem(item);
  EXPECT_TRUE(Done("clk_brokenhookextopn"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_clk_brokenhookextopn");
  Fit("hookpartext");
  EXPECT_TRUE(Shown("anm_brokenhookext_brokenhook"));
  Fit("ropeext");
  Restart();
  // With both parts in, the icon is built from the finished layers: the bound rope `state_rope_2`
  // replaces `state_rope`, and the backing is gone.
  for (const char* layer : {"state_op", "state_hook", "state_rope_2"})
    EXPECT_TRUE(obj(std::string("inv_brokenhookext_") + layer).Visible()) << layer;
  EXPECT_FALSE(obj("inv_brokenhookext_back").Visible());
  EXPECT_FALSE(obj("inv_brokenhookext_state_rope").Visible());
  OpenItem(item);
  EXPECT_FALSE(Shown("anm_brokenhookext_brokenhook"));
  EXPECT_FALSE(Shown("anm_brokenhookext_use_rope"));
  EXPECT_TRUE(CanClick("spr_brokenhookext_ropehookext"));
}

TEST_F(BonusCompoundItems, AUseRefusedEnergyLeavesThePartAndItsPlace) {
  // Static, so that it outlives the test body: `options` keeps a pointer to it while the fixture
  // is torn down. Its state outlives the test as well, so `full` has to be put back to true.
  static Purse purse;
  options.bridge = &purse;
  StartAt("use_ropeext", "brokenhookext");
  OpenItem(item);
  // Empty only while the part is being used, so the refusal falls on that one action.
  purse.full = false;
  Fit("ropeext");
  purse.full = true;
  EXPECT_FALSE(Done("use_ropeext"));
  EXPECT_TRUE(Holds("ropeext"));
  EXPECT_TRUE(CanClick(Place("ropeext")));
}

TEST_F(BonusCompoundItems, TheCompassFormsOnceRightAfterItsSecondPartAndOpeningItRunsNothing) {
  StartAt("use_gemstoneext", "specialcompassext");
  OpenItem(item);
  // An empty bar shows that opening the item ran no step of its own; the forming must wait for the
  // second part.
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "");
  Fit("magicpowderext");
  EXPECT_FALSE(Done("clk_specialcompassextopn"));
  Click(kCloseButton);
  OpenItem(item);
  EXPECT_FALSE(Done("clk_specialcompassextopn"));
  // The powder waits on the plain compass until the gems are set.
  const Obj powder = obj("anm_specialcompassext_use_magicpowder");
  // The clip stands at its end, its frame number equal to its frame count: the powder lies there
  // already and is not poured again.
  EXPECT_EQ(powder.Number(Prop::kFrame), powder.ClipFrames("use_magicpowder"));
  Fit("gemstoneext");
  EXPECT_TRUE(Done("clk_specialcompassextopn"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_clk_specialcompassextopn");
  EXPECT_FALSE(obj("anm_specialcompassext_hh_compass2").Exists());
  EXPECT_TRUE(CanClick("spr_specialcompassext_magiccompasext"));
}

TEST_F(BonusCompoundItems, ACompassSavedBetweenItsSecondPartAndItsFormingFormsWhenOpened) {
  // Holds the forming back although the start lies beyond it, which gives a save with both parts
  // in and the compass still unformed. It has to be set before `StartAt`.
  not_done = {"clk_specialcompassextopn"};
  StartAt("get_magiccompasext", "specialcompassext");
  EXPECT_TRUE(Done("use_gemstoneext") && Done("use_magicpowderext"));
  EXPECT_EQ(obj("spr_specialcompassext_plus").Res(), "assets/interface/resources/int_complex_inv/plus")
      << "the bar shows that there is something to do";
  // No part is left to fit, so opening the item is what has to do the forming.
  OpenItem(item);
  EXPECT_TRUE(Done("clk_specialcompassextopn"));
  Click("spr_specialcompassext_magiccompasext");
  EXPECT_TRUE(Holds("magiccompasext"));
  EXPECT_FALSE(Holds(item));
}

TEST_F(BonusCompoundItems, ThePowdersNeedTurnsToTheJewelledCompassOnceTheGemsAreIn) {
  StartAt("use_gemstoneext", "specialcompassext");
  OpenItem(item);
  Fit("gemstoneext");
  // The gems swap the plain compass for the jewelled one even with the powder missing, so the
  // powder's need has to work on the second.
  EXPECT_FALSE(obj("anm_specialcompassext_hh_compass").Exists());
  EXPECT_EQ(obj("anm_specialcompassext_hh_compass2").Alpha(), 1);
  play().Click(Place("magicpowderext"));
  play().Settle();
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_magicpowderext");
}

TEST_F(BonusCompoundItems, EachRemedyTicksItsOwnLineOfTheListWhateverTheOrder) {
  StartAt("clk_listofmischiefopn", "listofmischiefext");
  OpenItem(item);
  EXPECT_TRUE(Done("clk_listofmischiefopn"));
  Fit("scissorsext");
  EXPECT_TRUE(obj("spr_listofmischiefext_check_2").Visible());
  EXPECT_FALSE(obj("spr_listofmischiefext_check_1").Visible());
  Fit("warmwaterext");
  EXPECT_TRUE(obj("spr_listofmischiefext_check_3").Visible());
  // Two of three remedies are in; the set can be taken only after the sponge.
  EXPECT_FALSE(CanClick("gfx_listofmischiefext_correctionalsetext"));
  Restart();
  OpenItem(item);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "") << "the opening runs once";
  EXPECT_TRUE(obj("spr_listofmischiefext_check_2").Visible() &&
              obj("spr_listofmischiefext_check_3").Visible());
  Fit("spongeext");
  EXPECT_TRUE(obj("spr_listofmischiefext_check_1").Visible());
  EXPECT_FALSE(Shown("anm_listofmischiefext_use_sponge"));
  EXPECT_TRUE(CanClick("gfx_listofmischiefext_correctionalsetext"));
}

TEST_F(BonusCompoundItems, TheHeartStandReloadsWithoutItsHammerAndATapRefusedEnergyWaits) {
  static Purse purse;
  options.bridge = &purse;
  StartAt("clk_heartbaseextopn", "heartbaseext");
  OpenItem(item);
  Fit("hammerext");
  EXPECT_TRUE(Shown("anm_inv_complex_heartbaseext_hammer"));
  Fit("crystalext");
  Restart();
  // The hammer is gone from the close-up after the reload, yet its layer stays on the icon, since
  // the part was used.
  EXPECT_FALSE(obj("anm_inv_complex_heartbaseext_hammer").Exists());
  EXPECT_TRUE(obj("spr_inv_heartbaseext_state_crystal").Visible() &&
              obj("spr_inv_heartbaseext_state_hammer").Visible());
  OpenItem(item);
  Click(Place("clk_heartbaseintext1"));
  // The three taps follow one another: the first is paid for, the second refused. The second must
  // then stay open to another try, and the third stay shut.
  purse.full = false;
  Click(Place("clk_heartbaseintext2"));
  purse.full = true;
  EXPECT_TRUE(Done("clk_heartbaseintext1"));
  EXPECT_FALSE(Done("clk_heartbaseintext2"));
  EXPECT_TRUE(CanClick(Place("clk_heartbaseintext2")));
  EXPECT_FALSE(CanClick(Place("clk_heartbaseintext3")));
}

TEST_F(BonusCompoundItems, AGnomeWithOnePartInShowsItOnHisIconAndCannotBeTakenYet) {
  StartAt("clk_brokengnomeextopn", "brokengnomeext");
  OpenItem(item);
  Fit("polishingdiscext");
  Restart();
  EXPECT_TRUE(obj("spr_inv_brokengnomeext_state_polishingdisc").Visible());
  // The backing stays for as long as a part is missing.
  EXPECT_TRUE(obj("inv_brokengnomeext_back").Visible());
  OpenItem(item);
  EXPECT_EQ(obj("anm_inv_complex_brokengnomeext_disc").Number(Prop::kFrame),
            obj("anm_inv_complex_brokengnomeext_disc").ClipFrames("use_disc"));
  EXPECT_FALSE(CanClick("gfx_brokengnomeext_grumblergnomeext"));
}

// Name of the clip an animation is set to, or empty text when the property is not there, so that a
// comparison with a clip name simply fails.
std::string ClipOf(const Obj& animation) { return animation.Get(Prop::kAnimFunc).value_or("").Text(); }

TEST_F(BonusCompoundItems, ThePrunersOpeningWaitsForEnergyAndTheirNeedsFallQuietOnceOnePartIsIn) {
  static Purse purse;
  options.bridge = &purse;
  StartAt("clk_brokenprunerextopn", "brokenprunerext");
  purse.full = false;
  OpenItem(item);
  purse.full = true;
  EXPECT_FALSE(Done("clk_brokenprunerextopn"));
  // The refused opening must not show its message either; closing and opening the item again gives
  // it another try.
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "");
  Click(kCloseButton);
  OpenItem(item);
  EXPECT_TRUE(Done("clk_brokenprunerextopn"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_clk_brokenprunerextopn");

  const Obj pruner = obj("anm_brokenprunerext_hh");
  play().Click(Place("coinext"));
  // A look 0.1 s into the need, before settling lets the clip run out.
  play().Wait(0.1f);
  EXPECT_TRUE(pruner.Playing());
  play().Settle();
  Fit("screwext");
  play().Click(Place("coinext"));
  play().Wait(0.1f);
  // With the screw in, the coin's need no longer moves the pruner, but its message still comes up.
  EXPECT_FALSE(pruner.Playing());
  play().Settle();
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_coinext");
}

// The blank note is where a player first drops the candle and the flint to bring up its writing.
TEST_F(BonusCompoundItems, TheNoteTakesTheCandleAndTheFlintDroppedOnIt) {
  StartAt("clk_strangenoteextopn", "strangenoteext");
  OpenItem(item);
  // The middle of the note, not the place of either part, serves as the drop point for both.
  const Vec2 note = obj("anm_inv_complex_strangenoteext_strangenote").BoundsIn().Centre();
  for (const char* part : {"candleext", "flintext"}) {
    GivePart(part);
    Use(part, note);
    EXPECT_TRUE(Done(std::string("use_") + part)) << part;
  }
}

TEST_F(BonusCompoundItems, TheLitCandleBurnsOnAfterARestart) {
  StartAt("clk_strangenoteextopn", "strangenoteext");
  OpenItem(item);
  Fit("flintext");
  Fit("candleext");
  // Looks the candle up at each call, so the same check serves before and after the restart. The
  // right clip is not enough: it must also be running.
  const auto burning = [this] {
    const Obj candle = obj("anm_inv_complex_strangenoteext_candle");
    return ClipOf(candle) == "static_candle" && candle.Playing();
  };
  EXPECT_TRUE(burning());
  EXPECT_FALSE(obj("anm_inv_complex_strangenoteext_flint").Exists());
  Restart();
  EXPECT_TRUE(burning());
  EXPECT_TRUE(obj("spr_inv_strangenoteext_state_candleext_fire").Visible());
  EXPECT_FALSE(obj("spr_inv_strangenoteext_state_flint").Exists());
}

TEST_F(BonusCompoundItems, TheLampsNoteReadsAgainAndARefusedAssemblyWaitsForAPress) {
  static Purse purse;
  options.bridge = &purse;
  constexpr char kNote[] = "obj_complex_travelerslampext_note";
  constexpr char kPage[] = "spr_inv_complex_travelerslampext_note";
  StartAt("clk_travelerslampextopn", "travelerslampext");
  OpenItem(item);
  Click(Place("clk_travelerslampnoteext"));
  EXPECT_TRUE(Shown(kPage));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_brokenhookext_note");
  Click(kPage);
  // The step was done by the first reading, so this press shows that the note still answers
  // afterwards.
  Click(kNote);
  EXPECT_TRUE(Shown(kPage)) << "read again";
  Click(kPage);

  for (const char* part : {"oilext", "matchesext", "wickext"}) Fit(part);
  Restart();
  OpenItem(item);
  EXPECT_TRUE(CanClick(Place("dungeonmapext")));
  // Refuses the `clk` step but not the `use` step: the map goes in, while the assembly that should
  // follow it is left undone.
  purse.refuses = "clk";
  Fit("dungeonmapext");
  purse.refuses.clear();
  EXPECT_TRUE(Done("use_dungeonmapext"));
  EXPECT_FALSE(Done("clk_collecttravelerlamp"));
  // The assembly now has a place of its own to press, so a refusal does not leave the lamp stuck
  // with all four parts in.
  Click(Place("clk_collecttravelerlamp"));
  EXPECT_TRUE(Done("clk_collecttravelerlamp"));
  EXPECT_FALSE(obj(kNote).Exists());
  EXPECT_TRUE(obj("spr_inv_travelerslampext_inv_travelerskitext").Visible());
  EXPECT_FALSE(obj("spr_inv_travelerslampext_state_wick").Exists());
}

// Each of the lamp's parts goes in when it is dropped on the lamp, the map and the matches as well as the
// wick and the oil: that is where a player brings them.
TEST_F(BonusCompoundItems, TheLampTakesEachPartDroppedOnIt) {
  StartAt("clk_travelerslampextopn", "travelerslampext");
  OpenItem(item);
  Click(Place("clk_travelerslampnoteext"));
  Click("spr_inv_complex_travelerslampext_note");
  const Vec2 lamp = obj("anm_inv_complex_travelerslampext_base").BoundsIn().Centre();
  // The map goes in first here and last in the test above, so the lamp does not depend on one
  // order of parts.
  for (const char* part : {"dungeonmapext", "matchesext", "oilext", "wickext"}) {
    GivePart(part);
    Use(part, lamp);
    EXPECT_TRUE(Done(std::string("use_") + part)) << part;
  }
  // Nothing was pressed for this: when energy is not refused, the assembly follows the last part
  // by itself.
  EXPECT_TRUE(Done("clk_collecttravelerlamp"));
}

// The test bot plays the close-ups through the pointer as it plays any place, so `play-to` reaches into them.
TEST_F(BonusCompoundItems, PlayToMendsTheHookThroughItsCloseUp) {
  StartAt("clk_brokenhookextopn", "brokenhookext");
  // Both parts are in hand beforehand, so what is left to play is the close-up itself: opening the
  // item, fitting the parts and taking the hook.
  GivePart("ropeext");
  GivePart("hookpartext");
  EXPECT_TRUE(PlayTo("get_ropehookext"));
  EXPECT_TRUE(Holds("ropehookext"));
  EXPECT_FALSE(Holds(item));
}

}  // namespace
}  // namespace sb
