#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/rm_townsquare2/park_gate_keys.h"
#include "tests/support/restart_facts.h"

namespace sb {
namespace {

constexpr char kSquare[] = "rm_townsquare2";
constexpr char kBobsPlace[] = "gfx_townsquare2_santacostume_zone";
constexpr char kLock[] = "obj_parkgate2_player_input";
constexpr char kStandGate[] = "gzz_townsquare2_donationstand2";
constexpr char kSceneGate[] = "gho_townsquare2_forgottenstuff2";
// The square and its zones, for what a restart must keep.
const std::vector<std::string> kPlaces = {kSquare, "zz_parkgate2", "zz_donationstand2", "zz_darkarchway2",
                                          "zz_parkingcolumn2"};

TEST(ParkGateKeyRulesTest, TheFifthKeyTurnsAndStaysTheNextKeyWithinTheRing) {
  using Rules = ParkGateKeyRules;
  Rules::Board board = Rules::kDefault;
  std::vector<int> shown;
  std::vector<bool> turns;
  for (int tries = 0; tries < Rules::kKeys; ++tries) {
    turns.push_back(Rules::Turns(board));
    const auto next = Rules::Apply(board, 1);
    ASSERT_TRUE(next);
    board = *next;
    shown.push_back(Rules::KeyShown(board));
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 4}));
  EXPECT_EQ(turns, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(board, (Rules::Board{Rules::kKeys}));
  EXPECT_EQ(Rules::KeyShown(Rules::kDefault), 1);
  for (const int key : {1, 2, 3, 4, 5}) EXPECT_TRUE(Rules::IsValid({key})) << key;
  for (const int key : {0, 6, 9}) EXPECT_FALSE(Rules::IsValid({key})) << key;
  for (const int keys : {0, 2}) EXPECT_EQ(Rules::Apply(Rules::kDefault, keys), std::nullopt) << keys;
}

// The town square and its zones, with the park gate's keys saved as a test needs.
class TownSquareTest : public LocationTest {
 protected:
  TownSquareTest() : LocationTest(kPlaces) {}

  void OpenZone(const std::string& zone) { Click("gzz_townsquare2_" + zone); }
  void SaveKeyBoard(int next_key) {
    edit_profile = [=](ProfileState& profile) {
      profile.Current().steps["clk_parkgate2int"].state = ToSaved(std::array<int, 1>{next_key});
    };
  }
  int KeyInTheLock() {
    int shown = 0;
    for (int key = 1; key <= ParkGateKeyRules::kKeys; ++key) {
      if (play()[ParkGateKeys::KeyPicture(key)].Visible()) shown = shown ? -1 : key;
    }
    return shown;
  }
  void TryKeys(int count) {
    for (int i = 0; i < count; ++i) Click(kLock);
  }
  // The warnings from a saved key board of `next_key`, found on coming back to the gate after a restart.
  std::vector<std::string> WarningsAfterPlantingKeys(int next_key) {
    return WarningsAfterPlanting(ProgressType::kStd, "clk_parkgate2int",
                                 ToSaved(std::array<int, 1>{next_key}), [this] {
                                   Restart();
                                   OpenZone("parkgate2");
                                 });
  }
};

// The whole square through the pointer; the things that other places make are handed over as they would be.
TEST_F(TownSquareTest, PlaysFromTheArrivalToTheChaptersEndAndRestartsAfterEveryStep) {
  StartAt("opn_townsquare2", kSquare);
  EXPECT_EQ(obj(kSquare).GetColor().r, 0);
  SkipVideo();
  EXPECT_TRUE(Done("opn_townsquare2") && Done("clk_vidbob"));
  EXPECT_EQ(obj(kSquare).GetColor().r, 1);
  ExpectARestartToChangeNothing();

  Click("gfx_townsquare2_dlg_townsquare2_bob1_zone");
  TalkThrough();
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidnomoney"));
  ExpectARestartToChangeNothing();
  EXPECT_TRUE(CanClick("obj_townsquare2_atm_bbt"));
  Click("gfx_townsquare2_dlg_townsquare2_bob2_zone");
  TalkThrough();
  EXPECT_TRUE(Holds("amuletumbrella"));
  ExpectARestartToChangeNothing();

  OpenZone("parkgate2");
  Click("gfx_parkgate2_keychain_zone");  // Only a remark: there is no key yet.
  Click("spr_parkgate2_longbranch");
  ExpectARestartToChangeNothing();

  OpenZone("donationstand2");
  EXPECT_FALSE(CanClick("gfx_donationstand2_longbranch_zone"));
  Click("gfx_donationstand2_clk_donationstand2note_zone");
  WaitFor("spr_donationstand2_note_big");
  Click("spr_donationstand2_note_big");
  Click("spr_donationstand2_solder");
  ExpectARestartToChangeNothing();
  OpenZone("donationstand2");
  Use("longbranch", "gfx_donationstand2_longbranch_zone");
  Click("spr_donationstand2_wirecutters");
  Click("spr_donationstand2_coinpurse2");
  EXPECT_TRUE(Holds("solder") && Holds("wirecutters") && Holds("coinpurse2"));
  ExpectARestartToChangeNothing();

  OpenZone("darkarchway2");
  Use("wirecutters", "gfx_darkarchway2_wirecutters_zone");
  Click("spr_darkarchway2_coin");
  Click("spr_darkarchway2_nut1");
  ExpectARestartToChangeNothing();
  OpenZone("parkingcolumn2");
  Use("coin", "gfx_parkingcolumn2_coin_zone");
  EXPECT_TRUE(Shown("spr_parkingcolumn2_paid") && Shown("spr_townsquare2_zz_parkingcolumn2_paid"));
  // The ticket sticks out of the slot in the close-up as in the room.
  EXPECT_TRUE(Shown("spr_parkingcolumn2_cheque") && Shown("spr_townsquare2_zz_parkingcolumn2_cheque"));
  Click("spr_parkingcolumn2_amuletquestion");
  ExpectARestartToChangeNothing();

  OpenZone("donationstand2");
  Use("amuletquestion", "gfx_donationstand2_amuletquestion_zone");
  EXPECT_TRUE(Shown("spr_donationstand2_amuletquestion") && common().IsInSubRoom());
  Use("amuletumbrella", "gfx_donationstand2_amuletumbrella_zone");
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick(kSceneGate));
  EXPECT_FALSE(Shown("spr_townsquare2_zz_donationstand_question"));
  ExpectARestartToChangeNothing();

  Give("electricaltape");
  OpenZone("darkarchway2");
  Use("electricaltape", "gfx_darkarchway2_electricaltape_zone");
  Click("gfx_darkarchway2_clk_darkarchway2click_zone");
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick("grm_townsquare2_snowyalley2"));
  ExpectARestartToChangeNothing();

  Click(kBobsPlace);  // Only a remark.
  Give("santacostume");
  Use("santacostume", kBobsPlace);
  TalkThrough();
  EXPECT_TRUE(Done("use_santacostume") && Holds("magnet"));
  ExpectARestartToChangeNothing();
  OpenZone("parkingcolumn2");
  Use("magnet", "gfx_parkingcolumn2_magnet_zone");
  Click("spr_parkingcolumn2_ladderstep");
  Click("spr_parkingcolumn2_lockroller2");
  EXPECT_TRUE(common().IsInSubRoom());  // The jigsaw piece is still to be found.
  Click("spr_puzzle_7");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  ExpectARestartToChangeNothing();

  Give("stepladder");
  Use("stepladder", "gfx_townsquare2_stepladder_zone");
  Click("spr_townsquare2_dirtycauldron2");
  Click("spr_townsquare2_keychain");
  ExpectARestartToChangeNothing();
  OpenZone("parkgate2");
  Use("keychain", "gfx_parkgate2_keychain_zone");
  TryKeys(5);
  WaitForStep("clk_parkgate2int");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick("grm_townsquare2_townpark2"));
  ExpectARestartToChangeNothing();

  Give("cauldron");
  Use("cauldron", "gfx_townsquare2_cauldron_zone");
  TalkThrough();
  EXPECT_TRUE(Holds("oldbell") && Holds("nailscissors"));
  ExpectARestartToChangeNothing();

  Give("ringingbell");
  Use("ringingbell", "gfx_townsquare2_ringingbell_zone");
  SkipVideo();
  play().Settle();
  EXPECT_TRUE(Done("clk_outro2"));
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
  EXPECT_TRUE(TakeProblems().empty());
}

// The square draws the drain beside the column, with what has fallen through it: a magnet dropped on the
// drain opens the column's close-up, where it goes down on its string.
TEST_F(TownSquareTest, TheMagnetDroppedOnTheDrainAsDrawnOpensItsCloseUp) {
  StartAt("use_magnet", kSquare);
  const Vec2 drains_middle = obj("spr_townsquare2_zz_parkingcolumn2_ladderstep").PosIn();
  Use("magnet", drains_middle);
  ASSERT_TRUE(IsZoneOpen("zz_parkingcolumn2"));
  Use("magnet", "gfx_parkingcolumn2_magnet_zone");
  EXPECT_TRUE(Done("use_magnet") && CanClick("spr_parkingcolumn2_ladderstep"));
}

// The key ring lies flat in the roof's snow; a press between its fanned-out keys takes it as well.
TEST_F(TownSquareTest, TheKeyRingOnTheRoofIsTakenByAPressBetweenItsKeys) {
  StartAt("get_keychain", kSquare);
  const Vec2 ring = obj("spr_townsquare2_keychain").PosIn();
  Click(ring + Vec2{8, -4});
  EXPECT_TRUE(Holds("keychain"));
}

TEST_F(TownSquareTest, TheKeysResumeAfterARestartWithTheLastOneTriedInTheLock) {
  StartAt("use_keychain", kSquare);
  OpenZone("parkgate2");
  Use("keychain", "gfx_parkgate2_keychain_zone");
  EXPECT_EQ(KeyInTheLock(), 1);
  TryKeys(2);
  EXPECT_EQ(KeyInTheLock(), 2);

  Restart();
  OpenZone("parkgate2");
  EXPECT_EQ(KeyInTheLock(), 2);
  TryKeys(2);
  Restart();
  OpenZone("parkgate2");
  EXPECT_EQ(KeyInTheLock(), 4);
  EXPECT_FALSE(Done("clk_parkgate2int"));
  common_impl().hint.at("clk_parkgate2int").customhint();
  EXPECT_TRUE(common_impl().show_hint.targets.contains(kLock));
  TryKeys(1);
  WaitForStep("clk_parkgate2int");
  EXPECT_TRUE(CanClick("grm_townsquare2_townpark2"));
  EXPECT_EQ(TakeWarnings(), 0);
}

// The gate can be opened before the branch by it is picked up; the zone waits for the branch.
TEST_F(TownSquareTest, TheGateZoneStaysOpenUntilTheBranchIsTaken) {
  not_done = {"get_longbranch"};
  SaveKeyBoard(5);
  StartAt("clk_parkgate2int", kSquare);
  OpenZone("parkgate2");
  EXPECT_EQ(KeyInTheLock(), 4);
  TryKeys(1);
  WaitForStep("clk_parkgate2int");
  play().Settle();
  EXPECT_TRUE(common().IsInSubRoom());
  EXPECT_FALSE(CanClick(kLock));
  Click("spr_parkgate2_longbranch");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());

  Restart();
  EXPECT_TRUE(Done("get_longbranch") && CanClick("grm_townsquare2_townpark2"));
}

TEST_F(TownSquareTest, ADamagedKeyBoardStartsAgainWithOneWarning) {
  StartAt("clk_parkgate2int", kSquare);
  EXPECT_THAT(WarningsAfterPlantingKeys(9), testing::SizeIs(1));
  EXPECT_EQ(KeyInTheLock(), 1);
  TryKeys(5);
  WaitForStep("clk_parkgate2int");
}

// The key that turns is not counted on: the saved board stays at the fifth key, an open gate shows that key,
// and a board past the ring, as earlier versions saved an open gate, is set aside with one warning.
TEST_F(TownSquareTest, TheOpenGateKeepsTheFifthKeyAndTheSavedBoardStaysWithinTheRing) {
  not_done = {"get_longbranch"};  // So that the zone keeps its gate.
  StartAt("use_keychain", kSquare);
  OpenZone("parkgate2");
  Use("keychain", "gfx_parkgate2_keychain_zone");
  TryKeys(5);
  WaitForStep("clk_parkgate2int");
  EXPECT_EQ(KeyInTheLock(), 5);
  EXPECT_EQ(ChapterProgress().steps.at("clk_parkgate2int").state, ToSaved(std::array<int, 1>{5}));

  Restart();
  OpenZone("parkgate2");
  EXPECT_EQ(KeyInTheLock(), 5);
  EXPECT_EQ(TakeWarnings(), 0);

  EXPECT_THAT(WarningsAfterPlantingKeys(6), testing::SizeIs(1));
  EXPECT_EQ(KeyInTheLock(), 5);
  EXPECT_TRUE(Done("clk_parkgate2int"));
  EXPECT_FALSE(CanClick(kLock));
}

// Both amulets in place open the chest, but its zone keeps its gate while the solder still lies there.
TEST_F(TownSquareTest, TheAmuletsLeaveTheStandOpenWhileSomethingIsLeftInIt) {
  not_done = {"get_solder"};
  StartAt("use_amuletumbrella", kSquare);
  OpenZone("donationstand2");
  Use("amuletumbrella", "gfx_donationstand2_amuletumbrella_zone");
  Use("amuletquestion", "gfx_donationstand2_amuletquestion_zone");
  EXPECT_TRUE(Done("use_amuletquestion") && common().IsInSubRoom());
  EXPECT_FALSE(Shown("spr_donationstand2_amuletumbrella"));
  CloseZone();
  EXPECT_TRUE(CanClick(kStandGate));

  Restart();
  OpenZone("donationstand2");
  Click("spr_donationstand2_solder");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom() || Shown(kStandGate));
  EXPECT_TRUE(CanClick(kSceneGate));
}

// A remark said in a close-up outlasts it: it stays over the square until the player presses it away.
TEST_F(TownSquareTest, TheGratingsRemarkOutlastsItsCloseUp) {
  StartAt("use_longbranch", kSquare);
  const auto remark_shown = [this] { return obj("int_blackbartext_impl").Alpha() > 0; };
  OpenZone("donationstand2");
  Click("gfx_donationstand2_longbranch_zone");
  ASSERT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_longbranch");
  CloseZone();
  play().Wait(1);
  EXPECT_TRUE(remark_shown());
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_longbranch");
  PressRemarkAway();
  EXPECT_FALSE(remark_shown());
}

// The stand is open to look at before Bob has given anything, so its note must not say that he has. The
// square shows the solder on the stand's roof only once the note, and with it the close-up, does.
TEST_F(TownSquareTest, TheStandsNoteReadBeforeBobSpeaksTellsNoUntruth) {
  const std::string solder = "spr_townsquare2_zz_donationstand_solder";
  StartAt("dlg_townsquare2_bob1", kSquare);
  EXPECT_FALSE(obj(solder).IsShown());
  OpenZone("donationstand2");
  Click("gfx_donationstand2_clk_donationstand2note_zone");
  WaitFor("spr_donationstand2_note_big");
  Click("spr_donationstand2_note_big");
  ASSERT_EQ(obj("txt_int_blackbartext").Text(), "bbt_donationstand2_note");
  EXPECT_FALSE(Holds("amuletumbrella"));
  EXPECT_EQ(obj("txt_int_blackbartext").ShownText().find("Bob"), std::string::npos);
  EXPECT_TRUE(obj(solder).IsShown());
}

// The note's reading is what puts the solder on the stand, with no clip of its own; so it fades in under a
// glint as the note goes down, where the player sees it arrive, and stands whole a moment later.
TEST_F(TownSquareTest, TheSolderThatTheNoteBringsArrivesUnderAGlint) {
  const std::string solder = "spr_donationstand2_solder";
  StartAt("clk_donationstand2note", kSquare);
  OpenZone("donationstand2");
  EXPECT_FALSE(Shown(solder));
  Click("gfx_donationstand2_clk_donationstand2note_zone");
  WaitFor("spr_donationstand2_note_big");
  Click("spr_donationstand2_note_big");
  ASSERT_TRUE(Done("clk_donationstand2note") && Shown(solder));
  EXPECT_LT(obj(solder).Alpha(), 1);
  EXPECT_TRUE(obj("fx_item_name_collectblick_" + solder).Exists());
  play().Wait(1);
  EXPECT_EQ(obj(solder).Alpha(), 1);
  Click(solder);
  EXPECT_TRUE(Holds("solder"));
}

// The old bell and the scissors, held out in Bob's hand, come once each even when the talk is skipped.
TEST_F(TownSquareTest, BobsLastThingsAreGivenOnceAndCannotBeTakenAgain) {
  StartAt("use_cauldron", kSquare);
  Give("cauldron");
  Use("cauldron", "gfx_townsquare2_cauldron_zone");
  for (int phrase = 1; phrase <= 2; ++phrase) {
    WaitFor("obj_int_dialog_character_input");
    Click("obj_int_dialog_character_input");
    play().Wait(2);
  }
  EXPECT_TRUE(Shown("spr_townsquare2_oldbell"));
  EXPECT_FALSE(CanClick("spr_townsquare2_oldbell"));
  SkipTalk();
  play().Settle();
  EXPECT_EQ(std::ranges::count(play().Items(), "inv_oldbell"), 1);
  EXPECT_EQ(std::ranges::count(play().Items(), "inv_nailscissors"), 1);
  EXPECT_FALSE(CanClick("spr_townsquare2_oldbell") || CanClick("spr_townsquare2_nailscissors"));
  Restart();
  EXPECT_TRUE(Holds("oldbell") && Holds("nailscissors") && Done("dlg_townsquare2_bob4"));
}

// Quitting between the bell and the end of the film brings the film back at the next entry.
TEST_F(TownSquareTest, TheClosingFilmComesBackAfterQuittingAndLeadsOutOfTown) {
  StartAt("use_ringingbell", kSquare);
  Give("ringingbell");
  Use("ringingbell", "gfx_townsquare2_ringingbell_zone");
  EXPECT_TRUE(Done("use_ringingbell"));
  Restart();
  EXPECT_FALSE(Done("clk_outro2"));
  SkipVideo();
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
  Restart();
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
}

}  // namespace
}  // namespace sb
