/*
 * Tests the gear lock's rules on bare boards first, then plays the snowy alley's close-ups through
 * the story fixture: the puddle, the soldier, the notice board and the snowplow. A typical test
 * enters the alley, gives itself the item it needs, uses it in a close-up and checks the story
 * steps, the inventory and both views of the place. The room and its close-ups have separate
 * sprites for the same thing, so many checks compare the two. Restart followed by GoTo then proves
 * that the look is rebuilt from the saved steps. Tests that begin further on fill also_done before
 * they call Enter.
 */
#include <string>

#include "engine/assets/asset_library.h"
#include "game/core/saved_fields.h"
#include "game/places/room_thumbnail.h"
#include "levels/level/rm_snowyalley2/gear_rules.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kAlley[] = "rm_snowyalley2";
constexpr char kReset[] = "obj_int_button_reset";
constexpr char kSkip[] = "obj_int_button_skip_button";
// The press area of the gear lock. It must be dead from the winning turn on, or a press could
// reach the lock while its cap opens.
constexpr char kGearClickPlace[] = "gfx_frozenpuddle2_win_frozenpuddle2_zone";

TEST(GearRulesTest, SwapsAndTurnsButLeavesFinishedGearsAlone) {
  const GearRules::Board start = GearRules::kDefault;
  // A move names two places counted from 1, not two gears. Here {3, 1} exchanges places 3 and 1,
  // which are at(2) and at(0): gear 1 comes home to the first place and gear 2 goes to the third.
  // The second number of a slot is its turn, 0 being upright.
  const auto swapped = GearRules::Apply(start, {3, 1});
  ASSERT_TRUE(swapped);
  EXPECT_EQ(swapped->at(0), (GearSlot{1, 0}));
  EXPECT_EQ(swapped->at(2), (GearSlot{2, 0}));
  EXPECT_FALSE(GearRules::Apply(*swapped, {1, 2})) << "gear 1 is home and upright";
  GearRules::Board turned = start;
  // Naming the same place twice turns the gear in it by one step, so kTurns such moves make a full
  // circle and give back the board they began with.
  for (int turn = 0; turn < GearRules::kTurns; ++turn) turned = *GearRules::Apply(turned, {2, 2});
  EXPECT_EQ(turned, start);
  // Both numbers lie outside the four places, 1 to 4, so the move is refused rather than applied.
  EXPECT_FALSE(GearRules::Apply(start, {0, 5}));
}

TEST(GearRulesTest, ADamagedSavedBoardGivesTheStartBoard) {
  // Gear 1 stands in two places and gear 2 in none, so this board could never be solved.
  const GearRules::Board twice_one{{{1, 0}, {1, 0}, {3, 0}, {4, 0}}};
  // Each gear appears once, but the first has a turn of 4. Four quarter turns are a full circle,
  // so valid turns run from 0 to 3.
  const GearRules::Board over_turned{{{2, 4}, {4, 1}, {1, 0}, {3, 1}}};
  for (const GearRules::Board& bad : {twice_one, over_turned}) {
    EXPECT_EQ(LoadBoard<GearRules::Board>(ToSaved(bad), GearRules::IsValid, GearRules::kDefault),
              GearRules::kDefault);
  }
}

// The snowy alley, with the frozen puddle's gears.
class SnowyAlleyTest : public StoryTest {
 protected:
  // Restart alone is not relied on to bring the player back here, so tests that need the alley on
  // screen call GoTo again after it.
  void Enter() {
    StartAt("opn_townsquare2", kAlley);
    GoTo(kAlley);
  }
  // The number belongs to the gear and travels with its sprite, unlike the places in a GearRules
  // move. The first press selects a gear; a press on another swaps the two, and a press on the
  // same one turns it.
  void PressGear(int gear) { Click("spr_frozenpuddle2_gear" + std::to_string(gear)); }
  void OpenPuddle() { Click("gzz_snowyalley2_frozenpuddle2"); }
};

TEST_F(SnowyAlleyTest, TheFireAmuletThawsTheCapTakesTheTwineAndShowsTheIron) {
  Enter();
  Give("amuletfire");
  Click("gzz_snowyalley2_snowplow2");
  Use("amuletfire", "gfx_snowplow2_amuletfire_zone");
  // One use of the amulet completes three things: the twine is taken and the note's step is done
  // without presses of their own, which is why the note's zone is dead afterwards.
  EXPECT_TRUE(Done("get_twine") && Holds("twine") && Done("clk_snowplow2note"));
  EXPECT_FALSE(Holds("amuletfire"));
  EXPECT_FALSE(CanClick("gfx_snowplow2_clk_snowplow2note_zone"));
  EXPECT_TRUE(Shown("spr_snowplow2_fire_amulet"));
  Restart();
  GoTo(kAlley);
  Click("gzz_snowyalley2_snowplow2");
  EXPECT_TRUE(CanClick("spr_snowplow2_solderingiron"));
  EXPECT_TRUE(Shown("spr_snowplow2_fire_amulet"));  // Where the room shows it too.
  Click("spr_snowplow2_solderingiron");
  EXPECT_TRUE(Holds("solderingiron"));
}

TEST_F(SnowyAlleyTest, TheSoldiersJawTakesTheAwlAndTheTwineInEitherOrder) {
  Enter();
  Click("gzz_snowyalley2_christmasinstallation2");
  // The nut by the soldier's foot comes into view as the note is read, in the alley's view too.
  EXPECT_FALSE(Shown("spr_snowyalley2_zz_christmasinstallation2_nut2") ||
               Shown("spr_christmasinstallation2_nut2"));
  EXPECT_FALSE(CanClick("spr_christmasinstallation2_nut2"));
  Click("gfx_christmasinstallation2_clk_christmasinstallation2note_zone");
  // Pressing the note's zone only brings up the large note. The step counts as done once that has
  // been pressed away.
  WaitFor("spr_christmasinstallation2_big_note");
  Click("spr_christmasinstallation2_big_note");
  ASSERT_TRUE(Done("clk_christmasinstallation2note"));
  EXPECT_TRUE(Shown("spr_snowyalley2_zz_christmasinstallation2_nut2") &&
              Shown("spr_christmasinstallation2_nut2"));
  Click("spr_christmasinstallation2_nut2");
  EXPECT_TRUE(Done("get_nut2"));
  Give("twine");
  Give("awl");
  // The twine alone does not free the gear. The restart between the two uses shows that the
  // half-finished jaw is kept, and so is the awl, which was given before it.
  Use("twine", "gfx_christmasinstallation2_twine_zone");
  EXPECT_FALSE(CanClick("spr_christmasinstallation2_gear"));
  Restart();
  GoTo(kAlley);
  Click("gzz_snowyalley2_christmasinstallation2");
  Use("awl", "gfx_christmasinstallation2_awl_zone");
  Click("spr_christmasinstallation2_gear");
  EXPECT_TRUE(Holds("gear"));
}

// The alley's picture of a find in the puddle.
std::string PuddlePicture(const std::string& item) { return "spr_snowyalley2_zz_frozenpuddle_" + item; }

TEST_F(SnowyAlleyTest, TheGearLockIsSolvedByPressesAndResumesAfterARestart) {
  Enter();
  // What the cap and the water hide does not show on the alley before they give it up.
  for (const char* item : {"amuletfire", "lemonacid", "amuletscroll"}) {
    EXPECT_FALSE(obj(PuddlePicture(item)).IsShown()) << item;
  }
  Give("gear");
  OpenPuddle();
  Use("gear", "gfx_frozenpuddle2_gear_zone");
  PressGear(1);
  PressGear(2);  // Gear 1 goes home.
  Restart();
  GoTo(kAlley);
  OpenPuddle();
  // The home of gear 1. The saved board has to put it back there, away from its starting point at
  // (-91, -58).
  EXPECT_EQ(obj("spr_frozenpuddle2_gear1").Pos(), Vec2(61, -90));
  // With gear 1 home, gears 4, 2 and 3 stand in places 2, 3 and 4. Swapping 2 with 4 brings gear 2
  // home, and swapping 4 with 3 brings home the other two, which then only need turning.
  PressGear(2);
  PressGear(4);
  PressGear(4);
  PressGear(3);
  for (int press = 0; press < 4; ++press) PressGear(3);  // Select, then three quarter turns home.
  // One press to select and two quarter turns. The third turn, which wins, is kept back for the
  // press below.
  for (int press = 0; press < 3; ++press) PressGear(4);
  EXPECT_FALSE(Done("win_frozenpuddle2"));
  // The winning turn: while the cap opens nothing may bring the overlay back.
  play().Click("spr_frozenpuddle2_gear4");
  play().Wait(0.7f);
  // Guards the timing of the checks that follow: they mean something only while the cap is still
  // opening, before the win is recorded.
  ASSERT_FALSE(Done("win_frozenpuddle2"));
  EXPECT_FALSE(CanClick(kGearClickPlace));
  EXPECT_FALSE(CanClick("spr_frozenpuddle2_gear4"));
  play().Settle();
  EXPECT_TRUE(Done("win_frozenpuddle2"));
  EXPECT_FALSE(CanClick(kGearClickPlace));
  Restart();
  GoTo(kAlley);
  EXPECT_TRUE(obj(PuddlePicture("amuletfire")).IsShown() && obj(PuddlePicture("lemonacid")).IsShown());
  EXPECT_FALSE(obj(PuddlePicture("amuletscroll")).IsShown());
  OpenPuddle();
  Click("spr_frozenpuddle2_amuletfire");
  Click("spr_frozenpuddle2_lemonacid");
  EXPECT_TRUE(Holds("amuletfire") && Holds("lemonacid"));
  // The bar is back: the amulet is dragged from it.
  CloseZone();
  Click("gzz_snowyalley2_snowplow2");
  Use("amuletfire", "gfx_snowplow2_amuletfire_zone");
  EXPECT_TRUE(Done("use_amuletfire"));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(SnowyAlleyTest, TheSieveBringsUpTheScrollAmuletForTheAlleyToShow) {
  // The shaft's two finds are already taken, so the scroll amulet is the only thing left for the
  // puddle to show.
  also_done = {"use_gear", "win_frozenpuddle2", "get_amuletfire", "get_lemonacid"};
  Enter();
  EXPECT_FALSE(obj(PuddlePicture("amuletscroll")).IsShown());
  Give("sieve");
  OpenPuddle();
  Use("sieve", "gfx_frozenpuddle2_sieve_zone");
  EXPECT_TRUE(obj(PuddlePicture("amuletscroll")).IsShown());
  Click("spr_frozenpuddle2_amuletscroll");
  EXPECT_TRUE(Holds("amuletscroll"));
  // Before the sieve the picture was merely hidden; once the amulet is taken it is removed from
  // the room altogether, even while the close-up is still open.
  EXPECT_FALSE(obj(PuddlePicture("amuletscroll")).Exists());
}

TEST_F(SnowyAlleyTest, TheNewGarlandLightsTheSoldierAndFreesTheKeyAndANut) {
  also_done = {"clk_christmasinstallation2note"};
  Enter();
  Give("garland");
  Click("gzz_snowyalley2_christmasinstallation2");
  Use("garland", "gfx_christmasinstallation2_garland_zone");
  Click("spr_christmasinstallation2_flatkey");
  Click("spr_christmasinstallation2_nut3");
  EXPECT_TRUE(Holds("flatkey") && Done("get_nut3"));
  Restart();
  GoTo(kAlley);
  EXPECT_TRUE(obj("spr_snowyalley2_zz_christmasinstallation2_arms2").IsShown());
  EXPECT_FALSE(obj("spr_snowyalley2_zz_christmasinstallation2_arms1").IsShown());
  // The close-up has him raise the same arm.
  for (const std::string arm : {"arms1", "arms2"}) {
    // The close-up has not been opened since the restart, so the comparison uses each sprite's own
    // Visible() flag rather than whether it is on screen.
    EXPECT_EQ(obj("spr_christmasinstallation2_" + arm).Visible(),
              obj("spr_snowyalley2_zz_christmasinstallation2_" + arm).Visible())
        << arm;
  }
  EXPECT_TRUE(CanClick("gzz_snowyalley2_christmasinstallation2")) << "its note keeps the zone";
}

// The small picture that the hint and Continue show of the alley keeps up with it: the soldier lit once the
// new garland is hung, the road clear once the plough has been through, each drawn.
TEST_F(SnowyAlleyTest, TheAlleysSmallPictureShowsItAsItStands) {
  also_done = {"clk_christmasinstallation2note"};
  Enter();
  // Asks anew at each call, so the same lambda gives the picture for the progress at that moment.
  const auto picture = [this] { return RoomThumbnail(level(), kAlley, ProgressType::kStd); };
  EXPECT_EQ(picture(), "assets/levels/level/rm_snowyalley2/miniback");
  Give("garland");
  Click("gzz_snowyalley2_christmasinstallation2");
  Use("garland", "gfx_christmasinstallation2_garland_zone");
  EXPECT_EQ(picture(), "assets/levels/level/rm_snowyalley2/miniback3");
  Restart();
  EXPECT_EQ(picture(), "assets/levels/level/rm_snowyalley2/miniback3");
  // The garland and the road give four combinations, one picture each. This test reaches only the
  // first and the third, so it looks up all four files to catch one that is missing.
  for (const char* variant : {"", "2", "3", "4"}) {
    EXPECT_TRUE(
        engine().Assets().FindPicture(std::string("assets/levels/level/rm_snowyalley2/miniback") + variant))
        << variant;
  }
}

// The middle of the latch on the notice case's right edge, in the case's own coordinates.
constexpr Vec2 kCaseLatch{67, 2};

TEST_F(SnowyAlleyTest, TheNoticeBoardShowsTheWayToTheTailorsOnceAsItIsPutAway) {
  // The advertisement and the foil come into view as the note is read, in the alley's view too, and are
  // taken then.
  const std::string advert = "spr_snowyalley2_zz_bulletinboard2_studioad";
  const std::string foil = "spr_snowyalley2_zz_bulletinboard2_foil";
  Enter();
  Give("flatkey");
  EXPECT_FALSE(obj(advert).IsShown() || obj(foil).IsShown());
  Click("gzz_snowyalley2_bulletinboard2");
  EXPECT_FALSE(Shown("spr_bulletinboard2_studioad") || Shown("spr_bulletinboard2_foil"));
  Use("flatkey", "gfx_bulletinboard2_flatkey_zone");
  EXPECT_FALSE(CanClick("spr_bulletinboard2_studioad") || CanClick("spr_bulletinboard2_foil"));
  Click("gfx_bulletinboard2_clk_bulletinboard2note_zone");
  WaitFor("spr_bulletinboard2_note_big");
  Click("spr_bulletinboard2_note_big");
  EXPECT_TRUE(obj(advert).IsShown() && obj(foil).IsShown());
  Click("spr_bulletinboard2_studioad");
  // Taking the advertisement is not enough. The way to the tailor's is shown when the close-up is
  // closed, and only then is the step done.
  EXPECT_FALSE(Done("clk_animstudiopath"));
  CloseZone();
  EXPECT_TRUE(Done("clk_animstudiopath"));
  EXPECT_TRUE(Holds("studioad"));
  Restart();
  GoTo(kAlley);
  // The foil was left behind and must still be there, while the advertisement, already taken, must
  // not return.
  EXPECT_TRUE(obj(foil).IsShown() && !obj(advert).IsShown());
  Click("gzz_snowyalley2_bulletinboard2");
  // A press by the case's scroll-shaped slot, where a player looks for its latch, answers as the case does.
  play().Settle();
  // The press goes to a point rather than to a named object, so whatever lies on top there has to
  // answer. ToField turns the case's own coordinates into those of the field.
  play().Click(obj("anm_bulletinboard2_amuletscroll").ToField(kCaseLatch));
  play().Settle();
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_amuletscroll");
  Give("amuletscroll");
  Use("amuletscroll", "gfx_bulletinboard2_amuletscroll_zone");
  Click("spr_bulletinboard2_ruler");
  Click("spr_bulletinboard2_powerbutton");
  Click("spr_bulletinboard2_foil");
  EXPECT_TRUE(Holds("ruler") && Holds("powerbutton") && Holds("foil"));
  CloseZone();
  EXPECT_TRUE(CanClick("gzz_snowyalley2_bulletinboard2")) << "its note keeps the zone";
}

TEST_F(SnowyAlleyTest, TheFourNutsStartTheSnowplow) {
  Enter();
  Give("nut");
  Click("gzz_snowyalley2_snowplow2");
  Use("nut", "gfx_snowplow2_nut_zone");
  EXPECT_TRUE(Done("use_nut"));
  EXPECT_FALSE(Holds("nut"));
  // Using the nut leads straight into the mini-game's room. The test stops here if it did not,
  // since the skip below needs that game's buttons.
  ASSERT_EQ(play().Room(), "mg_snowplowmg2");
  // The ploughing itself is the mini-game's own; skipped, it brings the player back to the cleared road,
  // where the snowplow's close-up, with its other finds still in it, was left open.
  play().Wait(Driver::kPatienceSeconds);
  Click(kSkip);
  WaitForStep("clk_aftersnowplowmg2");
  play().Settle();
  EXPECT_EQ(play().Room(), kAlley);
  EXPECT_TRUE(CanClick("grm_snowyalley2_sewingstreet2"));
  EXPECT_FALSE(CanClick("gmg_snowyalley2_snowplowmg2"));
}

TEST_F(SnowyAlleyTest, BackFromThePloughingTheWayToTheSewingStreetOpens) {
  // The game is won but clk_aftersnowplowmg2 is not listed, as in a game left between the win and
  // the return. Entering the alley has to complete that step by itself.
  also_done = {"use_nut", "win_snowplowmg2"};
  Enter();
  EXPECT_TRUE(Done("clk_aftersnowplowmg2"));
  EXPECT_TRUE(CanClick("grm_snowyalley2_sewingstreet2"));
  EXPECT_FALSE(CanClick("gmg_snowyalley2_snowplowmg2"));
  EXPECT_FALSE(obj("spr_snowyalley2_zz_snowplow2_snow").IsShown());
  Restart();
  GoTo(kAlley);
  EXPECT_TRUE(CanClick("grm_snowyalley2_sewingstreet2"));
  EXPECT_FALSE(CanClick("gmg_snowyalley2_snowplowmg2"));
}

TEST_F(SnowyAlleyTest, AGameWithTheAlleyFinishedRebuildsItsLook) {
  also_done = {"opn_snowyalley2",
               "get_twine",
               "clk_christmasinstallation2note",
               "get_nut2",
               "use_awl",
               "use_twine",
               "get_gear",
               "use_gear",
               "win_frozenpuddle2",
               "get_amuletfire",
               "get_lemonacid",
               "use_amuletfire",
               "clk_snowplow2note",
               "get_solderingiron",
               "use_garland",
               "get_flatkey",
               "get_nut3",
               "use_flatkey",
               "clk_bulletinboard2note",
               "get_studioad",
               "clk_animstudiopath",
               "get_foil",
               "use_sieve",
               "get_amuletscroll",
               "use_amuletscroll",
               "get_ruler",
               "get_powerbutton",
               "use_nut",
               "win_snowplowmg2",
               "clk_aftersnowplowmg2"};
  Enter();
  for (const char* gone :
       {"spr_snowyalley2_zz_frozenpuddle_amuletfire", "spr_snowyalley2_zz_frozenpuddle_lemonacid",
        "spr_snowyalley2_zz_frozenpuddle_amuletscroll", "spr_snowyalley2_zz_bulletinboard2_studioad",
        "spr_snowyalley2_zz_bulletinboard2_foil", "spr_snowyalley2_zz_bulletinboard2_ruler",
        "spr_snowyalley2_zz_bulletinboard2_powerbutton", "spr_snowyalley2_zz_snowplow2_snow",
        "spr_snowyalley2_zz_bulletinboard2_windows_closed"}) {
    // Asks only that nothing is seen, so it holds for finds that were removed as well as for parts
    // that are just hidden.
    EXPECT_FALSE(obj(gone).IsShown()) << gone;
  }
  EXPECT_TRUE(obj("spr_snowyalley2_zz_bulletinboard2_windows_open").IsShown());
  EXPECT_TRUE(obj("spr_snowyalley2_zz_frozenpuddle_cap_open").IsShown());
  // The puddle and the snowplow have nothing more to give and lose their gates. The notice board
  // and the soldier keep theirs for the notes that can still be read.
  EXPECT_FALSE(CanClick("gzz_snowyalley2_frozenpuddle2"));
  EXPECT_FALSE(CanClick("gzz_snowyalley2_snowplow2"));
  EXPECT_TRUE(CanClick("gzz_snowyalley2_bulletinboard2") &&
              CanClick("gzz_snowyalley2_christmasinstallation2"));
  EXPECT_TRUE(CanClick("grm_snowyalley2_sewingstreet2"));
}

// The room's puddle shows what its close-up shows: the shaft's finds once the cap is off, the scroll once
// the sieve has cleared the slush, and that look comes back from disk.
TEST_F(SnowyAlleyTest, TheRoomsPuddleShowsItsFindsOnlyOnceTheCloseUpDoes) {
  const std::string fire = "spr_snowyalley2_zz_frozenpuddle_amuletfire";
  const std::string acid = "spr_snowyalley2_zz_frozenpuddle_lemonacid";
  const std::string scroll = "spr_snowyalley2_zz_frozenpuddle_amuletscroll";
  also_done = {"use_gear"};
  Enter();
  for (const std::string& hidden : {fire, acid, scroll}) EXPECT_FALSE(obj(hidden).IsShown()) << hidden;
  OpenPuddle();
  // The skip button is pressed only after the driver's patience time has passed, as in the other
  // tests that skip a game.
  play().Wait(Driver::kPatienceSeconds);
  Click(kSkip);
  ASSERT_TRUE(Done("win_frozenpuddle2"));
  CloseZone();
  EXPECT_TRUE(obj(fire).IsShown() && obj(acid).IsShown());
  EXPECT_FALSE(obj(scroll).IsShown()) << "still under the slush";
  Give("sieve");
  OpenPuddle();
  Use("sieve", "gfx_frozenpuddle2_sieve_zone");
  ASSERT_TRUE(Done("use_sieve"));
  CloseZone();
  EXPECT_TRUE(obj(scroll).IsShown());
  Restart();
  GoTo(kAlley);
  // None of the three finds was taken, so all of them must be back in view, each from the step
  // that uncovered it.
  for (const std::string& shown : {fire, acid, scroll}) EXPECT_TRUE(obj(shown).IsShown()) << shown;
}

TEST_F(SnowyAlleyTest, ItsMiniatureIsTakenOnceAndStaysGone) {
  Enter();
  Click("anm_morphcollect_6");
  // Leaves time for the miniature to be collected before its object is expected to be gone.
  play().Wait(4);
  EXPECT_FALSE(obj("anm_morphcollect_6").Exists());
  Restart();
  GoTo(kAlley);
  EXPECT_FALSE(obj("anm_morphcollect_6").Exists());
}

TEST_F(SnowyAlleyTest, TheLocksResetKeepsTheSelectionAndItsSkipOpensTheCap) {
  also_done = {"use_gear"};
  Enter();
  OpenPuddle();
  PressGear(1);
  PressGear(2);
  PressGear(3);  // Selected.
  // The reset button does not have to be ready as soon as the close-up opens, so the test waits
  // until it can be pressed.
  play().WaitUntil([this] { return CanClick(kReset); }, "the mini-game HUD");
  Click(kReset);
  // The reset undoes the swap and sends gear 1 from its home back to its starting point, yet gear
  // 3 stays lit as the selected one.
  EXPECT_EQ(obj("spr_frozenpuddle2_gear1").Pos(), Vec2(-91, -58));
  EXPECT_TRUE(obj("spr_frozenpuddle2_gear3_light_blue").IsShown());
  CloseZone();
  OpenPuddle();
  EXPECT_FALSE(obj("spr_frozenpuddle2_gear3_light_blue").IsShown()) << "a new visit starts unselected";
  play().Wait(Driver::kPatienceSeconds);
  Click(kSkip);
  EXPECT_TRUE(Done("win_frozenpuddle2"));
  // Skipping also moves the gears: gear 4 must stand in its home, not where the reset had left it.
  EXPECT_EQ(obj("spr_frozenpuddle2_gear4").Pos(), Vec2(123, 28));
  EXPECT_TRUE(CanClick("spr_frozenpuddle2_amuletfire"));
}

}  // namespace
}  // namespace sb
