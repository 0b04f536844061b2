/*
 * Plays one room of the bonus chapter through the pointer and checks that the room view, the open
 * zone, the inventory and the saved steps agree after each move. Most tests jump to a step with
 * ResumeAt, open a zone by its gate, act in it, then restart and look again, so that a change
 * which was shown but not saved is caught. An item has to be in hand before Use, and an open zone
 * is shut before another gate is pressed. Where a passing state must be caught, a test drives
 * play() directly and settles only afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/levels/bonus/tailors_house_ext_fixture.h"

namespace sb {
namespace {

using namespace tailors_house;
using TailorsHouseExtTest = TailorsHouseFixture;

// The whole house through the pointer, in the chapter's order; after every step a restart changes nothing.
// What the other houses and the park bring is handed over just before its use.
TEST_F(TailorsHouseExtTest, PlaysTheWholeHouseAndRestartsAfterEveryStep) {
  ResumeAt("opn_tailorshouseext");
  EXPECT_TRUE(Done("clk_tailorshousezoomext"));
  ExpectARestartToChangeNothing();
  // The restart check that ends each call also closes the zone, so the next call begins in the
  // bare room and has to press its gate again, even for a second thing from the same zone.
  const auto take = [this](const std::string& gate, const std::string& sprite) {
    Click(gate);
    Click(sprite);
    ExpectARestartToChangeNothing();
  };
  const auto use = [this](const std::string& gate, const std::string& item, const std::string& place) {
    // Handed over before the zone opens, so that the item is already in the inventory when Use
    // looks for it.
    Hand(item);
    Click(gate);
    Use(item, place);
    ExpectARestartToChangeNothing();
  };
  take(kDummyGate, "spr_mannequinext_sewingpedalext");
  take(kMachineGate, "spr_sewingmachineext_hammerext");
  use(kMachineGate, "sewingpedalext", "gfx_sewingmachineext_sewingpedalext_zone");
  take(kMachineGate, "spr_sewingmachineext_juscelinesphotoext");
  use(kBedGate, "tailorphotoext", "gfx_bedext_tailorphotoext_zone");
  use(kBedGate, "juscelinesphotoext", "gfx_bedext_juscelinesphotoext_zone");
  take(kBedGate, "spr_bedext_moulinetext3");
  take(kBedGate, "spr_bedext_specialcompassext");
  use(kDummyGate, "buttonext", "gfx_mannequinext_buttonext_zone");
  take(kDummyGate, "spr_mannequinext_crystalext");
  take(kDummyGate, "spr_mannequinext_gemstoneext3");
  use(kBedGate, "crystalheartext", "gfx_bedext_crystalheartext_zone");
  Click(kBedGate);
  Click("gfx_bedext_clk_bednoteext_zone");
  WaitFor(kLetter);
  Click(kLetter);
  // The click only starts the letter's leaving. Waiting for both its input and its alpha to go
  // keeps the restart check from beginning while the letter is still up.
  play().WaitUntil([&] { return !obj(kLetter).Input() && obj(kLetter).Alpha() == 0; }, "the letter put down");
  ExpectARestartToChangeNothing();
  take(kBedGate, "spr_bedext_foldingnetext");
  take(kBedGate, "spr_bedext_whitekeyext");

  // The fireflies, restarted with half of them in place.
  Hand("winterfirefliesext");
  Click(kMachineGate);
  Use("winterfirefliesext", "gfx_sewingmachineext_winterfirefliesext_zone");
  for (const int firefly : {1, 2, 3, 4}) DropFirefly(firefly, Lamp(FirefliesRules::LampOf(firefly)));
  ExpectARestartToChangeNothing();
  // The check before this left the zone shut. The gate alone brings the half-filled board back;
  // the fireflies are not used a second time, because that step is already saved as done.
  Click(kMachineGate);
  for (const int firefly : {5, 6, 7, 8}) DropFirefly(firefly, Lamp(FirefliesRules::LampOf(firefly)));
  // The win collects the wing and the fourth gemstone by itself, so no take follows for either of
  // them.
  EXPECT_TRUE(Done(kFireflies) && Done("get_fairywingext") && Done("get_gemstoneext4"));
  ExpectARestartToChangeNothing();

  use(kDummyGate, "fairywingext", "gfx_mannequinext_fairywingext_zone");
  take(kDummyGate, "spr_mannequinext_magicpowderext");
  take(kDummyGate, "spr_mannequinext_residentsgiftsext1");

  std::vector<std::string> house = BonusWalkthrough();
  // Drops what the chapter asks for before this house. The step has to be in the walkthrough: if
  // it were not found, the whole list would be erased and the loop below would check nothing.
  house.erase(house.begin(), std::ranges::find(house, "opn_tailorshouseext"));
  for (const std::string& step : house) {
    const HintEntry* row = level().common_impl.FindHint(step);
    // Steps without a hint row, and steps whose row names another room, pass undone. Only the
    // steps that the hints place in this room have to be finished.
    EXPECT_TRUE(!row || row->room != kRoom || Done(step)) << step;
  }
  EXPECT_FALSE(CanClick(kDummyGate) || CanClick(kMachineGate));
  EXPECT_TRUE(CanClick(kBedGate)) << "the letter can always be read again";
}

// Comes in through the menu instead of ResumeAt, which would answer the tutorials and expect to be
// in the room straight after its restart. Here the entrance itself is tested: the room starts
// enlarged, input is locked until it has drawn back, and only then do the gates answer.
TEST_F(TailorsHouseExtTest, TheFirstVisitShowsTheRoomCloseUpAndThenDrawsBack) {
  SaveAt("opn_tailorshouseext", kRoom);
  StartAgain();
  // This dialog is answered only if it is up, so the test holds with or without it.
  if (Shows("complete_std")) Click("dialog_common_button_center");
  Click("menu_but_play");
  // Pressed through the driver, with Settle left until after the checks; otherwise the room could
  // already be back at scale 1 before the wait looks for more than 1.2.
  play().Click("dialog_playchoice_ext_button_play");
  play().WaitUntil([&] { return play().Room() == kRoom && obj(kRoom).Scale().x > 1.2f; },
                   "the room close up");
  EXPECT_FALSE(CanClick(kDummyGate)) << "input is locked while the room draws back";
  play().Settle();
  EXPECT_TRUE(Done("opn_tailorshouseext") && Done("clk_tailorshousezoomext"));
  EXPECT_FLOAT_EQ(obj(kRoom).Scale().x, 1);
  EXPECT_TRUE(CanClick(kDummyGate) && CanClick(kMachineGate) && CanClick(kBedGate));
  EXPECT_TRUE(CanClick("grm_tailorshouseext_outsidehouseext"));
  EXPECT_TRUE(ld().SoundIsPlaying("aud_tailorshouseext_env"));

  // The drawing back is a saved step by now, so the room must come up at its plain scale and
  // place, without a second close-up.
  Restart();
  EXPECT_FLOAT_EQ(obj(kRoom).Scale().x, 1);
  EXPECT_FLOAT_EQ(obj(kRoom).Pos().x, 0);
}

// The pedal lies at the dummy's foot; with it the machine's drawer gives up Juscelina's photo.
TEST_F(TailorsHouseExtTest, ThePedalRunsTheMachineAndItsDrawerHoldsJuscelinasPhoto) {
  ResumeAt("get_sewingpedalext");
  Click(kDummyGate);
  Click("spr_mannequinext_sewingpedalext");
  EXPECT_TRUE(Holds("sewingpedalext"));
  EXPECT_FALSE(obj("spr_tailorshouseext_zz_manequin_sewingpedalext").Exists());
  // The machine's gate belongs to the room, so the dummy's zone has to be shut before it can be
  // pressed.
  CloseZone();

  Click(kMachineGate);
  Click("spr_sewingmachineext_hammerext");
  EXPECT_FALSE(CanClick("spr_sewingmachineext_juscelinesphotoext"));
  Click("gfx_sewingmachineext_sewingpedalext_zone");
  EXPECT_FALSE(Done("use_sewingpedalext")) << "a press without the pedal only rattles it";
  Use("sewingpedalext", "gfx_sewingmachineext_sewingpedalext_zone");
  EXPECT_TRUE(Done("use_sewingpedalext") && !Holds("sewingpedalext"));
  // The change made inside the zone must also show on the small machine in the room view, which
  // has its own sprites.
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_sewingmachineext_patch2").IsShown());
  Click("spr_sewingmachineext_juscelinesphotoext");
  EXPECT_TRUE(Holds("juscelinesphotoext") && Holds("hammerext"));
  EXPECT_EQ(Zone(), "zz_sewingmachineext") << "the fireflies are still to come";

  Restart();
  EXPECT_TRUE(Holds("juscelinesphotoext") && Holds("hammerext"));
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_sewingmachineext_patch2").IsShown());
  // The photo has two pictures, one in the room view and one in the zone. Both must stay gone
  // after a restart, or the photo would seem to be there to take again.
  EXPECT_FALSE(obj("spr_tailorshouseext_zz_sewingmachineext_juscelinesphotoext").Exists());
  Click(kMachineGate);
  EXPECT_FALSE(obj("spr_sewingmachineext_juscelinesphotoext").Exists());
}

// Either photo may go first; only the second opens the headboard's niche, and the look is the same.
TEST_F(TailorsHouseExtTest, BothPhotosInEitherOrderOpenTheNicheWithTheSkeinAndTheCompass) {
  for (const bool tailor_first : {true, false}) {
    SCOPED_TRACE(tailor_first ? "the tailor's photo first" : "Juscelina's photo first");
    // Saves and restarts afresh on each pass, so nothing placed in the first order is left over
    // for the second.
    ResumeAt("use_tailorphotoext");
    Hand("tailorphotoext");
    // Juscelina's photo comes from this house's own machine, an earlier step, so the resumed game
    // already holds it. Only the tailor's photo has to be handed over.
    ASSERT_TRUE(Holds("juscelinesphotoext"));
    Click(kBedGate);
    const std::string first = tailor_first ? "tailorphotoext" : "juscelinesphotoext";
    const std::string second = tailor_first ? "juscelinesphotoext" : "tailorphotoext";
    Use(first, "gfx_bedext_" + first + "_zone");
    // Each photo has its own place whatever the order. With tailor_first true, the first item is
    // tailorphotoext and photo2 appears; with false it is juscelinesphotoext and photo1 appears.
    // In both cases the niche stays shut after one photo.
    EXPECT_TRUE(obj(tailor_first ? "spr_bedext_photo2" : "spr_bedext_photo1").IsShown());
    EXPECT_FALSE(CanClick("spr_bedext_moulinetext3") || CanClick("spr_bedext_specialcompassext"));
    EXPECT_TRUE(obj("spr_tailorshouseext_zz_bed_frame1").IsShown());
    Use(second, "gfx_bedext_" + second + "_zone");
    EXPECT_TRUE(CanClick("spr_bedext_moulinetext3") && CanClick("spr_bedext_specialcompassext"));
    // The room view swaps one frame for the other: frame1 stands while a photo is still lacking,
    // and frame2 replaces it once both are in.
    EXPECT_FALSE(obj("spr_tailorshouseext_zz_bed_frame1").Exists());
    EXPECT_TRUE(obj("spr_tailorshouseext_zz_bed_frame2").IsShown());

    Click("spr_bedext_moulinetext3");
    Click("spr_bedext_specialcompassext");
    EXPECT_TRUE(Done("get_moulinetext3") && Done("get_specialcompassext"));
    // The 3 belongs to the sprite and the step, not to the item: get_moulinetext3 puts plain
    // moulinetext in the inventory. The gemstones and the residents' gifts are named the same way.
    EXPECT_TRUE(Holds("moulinetext") && Holds("specialcompassext"));
    EXPECT_EQ(obj("inv_specialcompassext").Number(Prop::kDrag), 0) << "it opens, not drags";

    Restart();
    Click(kBedGate);
    EXPECT_TRUE(obj("spr_bedext_photo1").IsShown() && obj("spr_bedext_photo2").IsShown());
    EXPECT_FALSE(obj("spr_bedext_moulinetext3").Exists() || obj("spr_bedext_specialcompassext").Exists());
    EXPECT_TRUE(obj("spr_tailorshouseext_zz_bed_frame2").IsShown());
    EXPECT_TRUE(Holds("moulinetext") && Holds("specialcompassext"));
  }
}

// One use frees two things. The crystal is taken before the restart and the gemstone after it, so
// the saved game has to keep the mouth open with just one of them gone.
TEST_F(TailorsHouseExtTest, TheButtonEyeOpensTheDummysMouthOnACrystalAndAGemstone) {
  ResumeAt("use_buttonext");
  Hand("buttonext");
  Click(kDummyGate);
  EXPECT_FALSE(CanClick("spr_mannequinext_crystalext"));
  Use("buttonext", "gfx_mannequinext_buttonext_zone");
  EXPECT_TRUE(Done("use_buttonext") && !Holds("buttonext"));
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_manequin_mouthopen").IsShown());
  Click("spr_mannequinext_crystalext");
  EXPECT_TRUE(Holds("crystalext"));

  Restart();
  EXPECT_TRUE(Holds("crystalext"));
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_manequin_eye").IsShown());
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_manequin_gemstoneext3").IsShown());
  EXPECT_FALSE(obj("spr_tailorshouseext_zz_manequin_crystalext").Exists());
  Click(kDummyGate);
  Click("spr_mannequinext_gemstoneext3");
  EXPECT_TRUE(Done("get_gemstoneext3") && Holds("gemstoneext"));
  // A zone closes by itself only when nothing is left to do in it. The chest is still to be
  // opened, so taking the last thing from the mouth must not shut it.
  EXPECT_EQ(Zone(), "zz_mannequinext") << "the fairy's lid is still shut";
}

// The fairy wing undoes the charm on the dummy's chest; the powder and the first of the gifts are the last of
// it.
TEST_F(TailorsHouseExtTest, TheFairyWingOpensTheDummysChestAndItsLastTakeClosesTheDummy) {
  ResumeAt("use_fairywingext");
  // The wing is a reward of the fireflies, won earlier in this house, so it is not handed over
  // here.
  ASSERT_TRUE(Holds("fairywingext"));
  Click(kDummyGate);
  EXPECT_FALSE(CanClick("spr_mannequinext_magicpowderext"));
  Use("fairywingext", "gfx_mannequinext_fairywingext_zone");
  EXPECT_TRUE(Done("use_fairywingext") && !Holds("fairywingext"));
  EXPECT_FALSE(obj("spr_tailorshouseext_zz_manequin_lid").Exists());
  Click("spr_mannequinext_magicpowderext");
  // Checked between the two takes, to show that it is the last one, not the first, that closes the
  // zone.
  EXPECT_EQ(Zone(), "zz_mannequinext");
  Click("spr_mannequinext_residentsgiftsext1");
  EXPECT_TRUE(Holds("magicpowderext") && Holds("residentsgiftsext"));
  EXPECT_FALSE(obj("spr_mannequinext_residentsgiftsext1_sh").Exists());
  EXPECT_EQ(Zone(), "");
  EXPECT_FALSE(CanClick(kDummyGate));

  Restart();
  EXPECT_FALSE(CanClick(kDummyGate));
  EXPECT_TRUE(Holds("magicpowderext") && Holds("residentsgiftsext"));
  EXPECT_FALSE(obj("spr_tailorshouseext_zz_manequin_residentsgiftsext1").IsShown());
}

// The heart opens the diary; its letter is read at once, stays to be read again, and keeps the bed open.
TEST_F(TailorsHouseExtTest, TheCrystalHeartOpensTheDiaryAndItsLetterLeadsToTheCave) {
  ResumeAt("use_crystalheartext");
  Hand("crystalheartext");
  Click(kBedGate);
  EXPECT_FALSE(CanClick("gfx_bedext_clk_bednoteext_zone"));
  Use("crystalheartext", "gfx_bedext_crystalheartext_zone");
  EXPECT_TRUE(Done("use_crystalheartext") && !Holds("crystalheartext"));
  EXPECT_TRUE(obj("spr_tailorshouseext_zz_bed_diary_open").IsShown());
  Click("gfx_bedext_clk_bednoteext_zone");
  EXPECT_TRUE(Done("clk_bednoteext"));
  WaitFor(kLetter);
  Click(kLetter);
  // The things below are pressed next, so the letter must have stopped taking input and faded out
  // fully first.
  play().WaitUntil([&] { return !obj(kLetter).Input() && obj(kLetter).Alpha() == 0; },
                   "the letter to be put down");
  EXPECT_TRUE(CanClick("spr_bedext_foldingnetext") && CanClick("spr_bedext_whitekeyext"));
  Click("spr_bedext_foldingnetext");
  Click("spr_bedext_whitekeyext");
  EXPECT_TRUE(Holds("foldingnetext") && Holds("whitekeyext"));
  EXPECT_EQ(Zone(), "zz_bedext") << "the letter keeps the bed open";

  // The second reading goes through the small note left in the zone, not through the diary's zone
  // that completed the step.
  Click("spr_bedext_notesmall1");
  WaitFor(kLetter);
  Click(kLetter);
  play().WaitUntil([&] { return !obj(kLetter).Input() && obj(kLetter).Alpha() == 0; },
                   "the letter to be put down again");
  Restart();
  EXPECT_TRUE(CanClick(kBedGate));
  EXPECT_TRUE(Holds("foldingnetext") && Holds("whitekeyext"));
  Click(kBedGate);
  EXPECT_TRUE(CanClick("spr_bedext_notesmall1"));
  EXPECT_FALSE(obj("spr_bedext_notesmallupperside").Exists());
}

// The fireflies, played by dragging them into their lamps, across a closed zone and a restart.
TEST_F(TailorsHouseExtTest, TheFirefliesGoToTheLampsOfTheirColourAndLightTheMachine) {
  ResumeAt("use_winterfirefliesext");
  Hand("winterfirefliesext");
  Click(kMachineGate);
  EXPECT_TRUE(ld().SoundIsPlaying("aud_zz_sewingmachineext_env"));
  // Without the fireflies the brass one only flickers, and then keeps a glow.
  Click("gfx_sewingmachineext_winterfirefliesext_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_winterfirefliesext");
  EXPECT_FALSE(Done("use_winterfirefliesext"));
  Use("winterfirefliesext", "gfx_sewingmachineext_winterfirefliesext_zone");
  ASSERT_TRUE(obj(kOverlay).IsShown() && obj(kOverlay).Input());
  EXPECT_EQ(common().current_mg, "sewingmachineext");
  EXPECT_FLOAT_EQ(obj(kDark).Alpha(), 1);

  // Firefly 3 belongs to lamp 2. A refused drop must leave the saved board as it was and the
  // firefly hanging on its starting place.
  DropFirefly(3, Lamp(1));
  EXPECT_EQ(Saved(), FirefliesRules::kDefault) << "the yellow lamp refuses a green firefly";
  EXPECT_EQ(obj("anm_sewingmachineext_static_bug_3").Parent(), "obj_sewingmachineext_static_bug_3");
  DropFirefly(3, Lamp(2));
  // The board has one cell for each firefly, not for each lamp: firefly 3 fills the third cell, at
  // index 2.
  EXPECT_EQ(Saved(), (Board{0, 0, 1, 0, 0, 0, 0, 0}));
  // Each firefly in place takes a ninth off the dark: one leaves 8/9, and two, after the restart
  // below, leave 7/9.
  EXPECT_NEAR(obj(kDark).Alpha(), 8.f / 9, 1e-4);
  // Lifted out and dropped beside every lamp, it goes back into its own.
  DropFirefly(3, "spr_sewingmachineext_bug8_ass");
  EXPECT_EQ(Saved(), (Board{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(obj("anm_sewingmachineext_static_bug_3").Parent(), Lamp(2));

  // Left halfway, it opens again by itself with the same board, and after a restart too.
  CloseZone();
  EXPECT_FALSE(obj(kOverlay).Input());
  Click(kMachineGate);
  EXPECT_TRUE(obj(kOverlay).Input());
  DropFirefly(1, Lamp(1));
  // Restarted straight after a drop, with the zone still open, so the board has to have been saved
  // by the drop itself and not by closing the zone.
  Restart();
  Click(kMachineGate);
  ASSERT_TRUE(obj(kOverlay).Input());
  EXPECT_EQ(obj("anm_sewingmachineext_static_bug_1").Parent(), Lamp(1));
  EXPECT_NEAR(obj(kDark).Alpha(), 7.f / 9, 1e-4);

  // With 1 and 3 already in their lamps these five make seven, one short of the win.
  for (const int firefly : {2, 4, 5, 6, 7}) DropFirefly(firefly, Lamp(FirefliesRules::LampOf(firefly)));
  EXPECT_FALSE(Done(kFireflies));
  // Dragged without settling, unlike DropFirefly, because the lock on the input has to be seen
  // while the win is still playing.
  play().Drag(PickArea(8), Lamp(4));
  // From the winning drop to the win's end nothing reaches the fireflies.
  EXPECT_FALSE(CanClick(PickArea(1)));
  play().Settle();
  EXPECT_TRUE(Done(kFireflies));
  EXPECT_TRUE(Done("get_fairywingext") && Done("get_gemstoneext4"));
  EXPECT_TRUE(Holds("fairywingext") && Holds("gemstoneext"));
  EXPECT_EQ(Zone(), "");
  EXPECT_FALSE(CanClick(kMachineGate));
  EXPECT_EQ(common().current_mg, "");

  Restart();
  EXPECT_FALSE(CanClick(kMachineGate));
  EXPECT_TRUE(Holds("fairywingext"));
}

// The skip lays every firefly in its lamp and wins; after the win neither the reset nor the skip reaches it.
TEST_F(TailorsHouseExtTest, TheSkipWinsOnceAndAnEnergyRefusalLeavesTheRewardsToTake) {
  // Static because the options keep only its address: the fixture is torn down after the test
  // body's locals are gone, and the purse has to outlast it.
  static Purse purse;
  options.bridge = &purse;
  ResumeAt("win_sewingmachineext");
  Click(kMachineGate);
  ASSERT_TRUE(obj(kOverlay).Input()) << "the fireflies are out: the puzzle opens by itself";
  // Refuses the takes but not the skip. The win is therefore recorded while both rewards stay in
  // the zone, which has to remain open for them with the puzzle's overlay out of the way.
  purse.refuses = "get";
  play().Wait(Driver::kPatienceSeconds);
  Click("obj_int_button_skip_button");
  EXPECT_TRUE(Done(kFireflies));
  EXPECT_FALSE(Done("get_fairywingext") || Done("get_gemstoneext4"));
  EXPECT_EQ(Zone(), "zz_sewingmachineext");
  EXPECT_FALSE(obj(kOverlay).Input());
  // Once the refusal is lifted the rewards can be taken by hand, and the second one closes the
  // zone as the win would have done.
  purse.refuses.clear();
  Click("spr_sewingmachineext_fairywingext");
  Click("spr_sewingmachineext_gemstoneext4");
  EXPECT_EQ(Zone(), "");
  EXPECT_TRUE(Holds("fairywingext") && Holds("gemstoneext"));
}

// Uses SaveAt alone, because the broken state has to be planted between the saving and the restart
// that reads it; the callback does that restart.
TEST_F(TailorsHouseExtTest, ADamagedFirefliesBoardStartsAfresh) {
  // One board has the right length but a 2 in its second cell, the other has three cells instead
  // of eight.
  for (const SavedValue& broken :
       {ToSaved(Board{1, 2, 0, 0, 0, 0, 0, 0}), ToSaved(std::array<int, 3>{1, 1, 1})}) {
    SaveAt("win_sewingmachineext", kRoom);
    // Exactly one warning is allowed for the restart and the opening of the zone together, so the
    // damage must be reported, and not reported twice.
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, kFireflies, broken,
                                      [this] {
                                        Restart();
                                        Click(kMachineGate);
                                      }),
                testing::SizeIs(1));
    ASSERT_TRUE(obj(kOverlay).Input());
    // Full dark means that no firefly counts as placed. The first board's cell for firefly 1 is
    // dropped along with the rest, not kept as a part that could be read.
    EXPECT_FLOAT_EQ(obj(kDark).Alpha(), 1);
    EXPECT_EQ(obj("anm_sewingmachineext_static_bug_2").Parent(), "obj_sewingmachineext_static_bug_2");
  }
}

}  // namespace
}  // namespace sb
