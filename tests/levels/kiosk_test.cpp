/*
 * Plays through the kiosk by clicks, drags and item use, and checks that each close-up, the room's
 * small pictures of it and the gates onward agree. Each test picks its own starting step with
 * StartAt, then works through a gate into a zone. Most of them restart midway, so the same facts
 * are read once from live play and once from restored progress. A zone that closes by itself is
 * the sign that nothing is left to do in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kKiosk[] = "rm_kiosk2";
constexpr char kMachineGate[] = "gzz_kiosk2_grindingmachine2";
constexpr char kShelvesGate[] = "gzz_kiosk2_highshelves2";
constexpr char kDeskGate[] = "gzz_kiosk2_desk2";
constexpr char kBenchGate[] = "gmg_kiosk2_bell2";
constexpr char kSecretDoorGate[] = "gho_kiosk2_secretdoor2";
constexpr char kDrawer[] = "anm_kiosk_secretdrawer";
constexpr char kOutlines[] = "anm_desk2_hh";
// The desk test walks this list twice: before the note is read no place may take a click, and
// afterwards each one answers.
const std::vector<std::string> kDeskPlaces = {"gfx_desk2_oldbell_zone", "gfx_desk2_bellshape_zone",
                                              "gfx_desk2_bullion_zone"};

// The kiosk, with the items that other places give brought along.
class KioskTest : public StoryTest {
 protected:
  void Enter() { StartAt("opn_kiosk2", kKiosk); }
  // The tests compare this only with 0: a figure or drawer at frame 0 has not moved, and a higher
  // frame means that it has.
  float Frame(const std::string& animation) const { return obj(animation).Number(Prop::kFrame); }
  // The enlarged note has to be waited for, and it takes a second click before the reading counts
  // as finished here.
  void ReadNote() {
    Click("gfx_desk2_clk_desk2note_zone");
    WaitFor("spr_desk2_note_big");
    Click("spr_desk2_note_big");
  }
};

TEST_F(KioskTest, TheGrindingMachineOpensWithThePassAndClosesOnlyWithItsPuzzlePiece) {
  Enter();
  EXPECT_TRUE(Done("opn_kiosk2"));
  Click(kMachineGate);
  Click("spr_grindingmachine2_leftbunny");
  EXPECT_TRUE(Holds("leftbunny") && !Shown("spr_kiosk2_zz_grindingmachine_leftbunny"));
  EXPECT_FALSE(CanClick("spr_grindingmachine2_bellshape"));

  Bring("pass", "gfx_grindingmachine2_pass_zone");
  EXPECT_FALSE(Holds("pass"));
  EXPECT_TRUE(Shown("spr_grindingmachine2_fountainpen_sh") && CanClick("spr_grindingmachine2_bellshape"));
  EXPECT_FALSE(Shown("spr_kiosk2_zz_grindingmachine_lid") || Shown("spr_kiosk2_zz_grindingmachine_redlight"));

  // The restart falls between the pass and the two things it uncovers, so a half-emptied machine
  // has to come back as it was left.
  Restart();
  EXPECT_TRUE(Done("use_pass") && Holds("leftbunny"));
  EXPECT_FALSE(Shown("spr_kiosk2_zz_grindingmachine_lid") ||
               Shown("spr_kiosk2_zz_grindingmachine_leftbunny"));
  Click(kMachineGate);
  Click("gfx_grindingmachine2_fountainpen");
  Click("spr_grindingmachine2_bellshape");
  EXPECT_TRUE(Holds("fountainpen") && Holds("bellshape"));
  EXPECT_FALSE(obj("spr_grindingmachine2_bellshape_sh").Exists() ||
               Shown("spr_kiosk2_zz_grindingmachine_bellform"));
  // Its four steps are done, but the puzzle piece still lies in it.
  EXPECT_TRUE(IsZoneOpen("zz_grindingmachine2"));
  // This is the last thing in the machine. The test never calls CloseZone, so the zone has to
  // close on its own.
  Click("spr_puzzle_8");
  play().Settle();
  EXPECT_FALSE(IsZoneOpen("zz_grindingmachine2"));
  EXPECT_FALSE(CanClick(kMachineGate));
}

TEST_F(KioskTest, TheBunnyPairOpensTheDrawerAndTheWayToTheSecretDoor) {
  Enter();
  Click(kMachineGate);
  Click("spr_grindingmachine2_leftbunny");
  CloseZone();
  Click(kShelvesGate);
  // A base without its figure says which one it wants, and nothing moves.
  Click("gfx_highshelves2_leftbunny_zone");
  EXPECT_FALSE(Done("use_leftbunny"));

  Use("leftbunny", "gfx_highshelves2_leftbunny_zone");
  EXPECT_TRUE(Done("use_leftbunny"));
  // One figure alone must move neither the room's drawer nor the way onward.
  EXPECT_FALSE(CanClick(kSecretDoorGate));
  EXPECT_EQ(Frame(kDrawer), 0);
  Restart();
  EXPECT_FALSE(Holds("leftbunny") || CanClick(kSecretDoorGate));
  Click(kShelvesGate);
  EXPECT_GT(Frame("anm_highshelves2_use_left"), 0);

  Bring("rightbunny", "gfx_highshelves2_rightbunny_zone");
  EXPECT_TRUE(Done("use_rightbunny"));
  EXPECT_FALSE(Shown("anm_highshelves2_use_left") || Shown("anm_highshelves2_use_right"));
  EXPECT_GT(Frame("anm_highshelves2_drawer"), 0);  // The close-up shows the drawer that opens.
  // The club amulet is still on the shelf, so the zone stays open.
  EXPECT_TRUE(IsZoneOpen("zz_highshelves2"));
  Click("spr_highshelves2_amuletclub");
  EXPECT_TRUE(Holds("amuletclub"));
  EXPECT_FALSE(IsZoneOpen("zz_highshelves2"));
  // This is the room's drawer, still at 0 after the first figure; line by line the close-up has
  // its own, checked above.
  EXPECT_GT(Frame(kDrawer), 0);
  EXPECT_TRUE(CanClick(kSecretDoorGate) && Shown("spr_kiosk2_zz_highshelves2_rightbunny"));

  Restart();
  EXPECT_TRUE(CanClick(kSecretDoorGate));
  EXPECT_FALSE(CanClick(kShelvesGate) || Shown("spr_kiosk2_zz_highshelves2_amuletclub"));
  Click(kSecretDoorGate);
  EXPECT_EQ(play().Room(), "ho_secretdoor2");
}

// Quitting while the figures turn leaves the second one to be set on its base again.
TEST_F(KioskTest, QuittingWhileTheFiguresTurnLosesNothing) {
  // Set before StartAt, so that the left figure already stands on its base and only the right one
  // is missing.
  also_done = {"use_leftbunny"};
  StartAt("use_rightbunny", kKiosk);
  Click(kShelvesGate);
  // Elsewhere the step is done as soon as Use returns. A bare drag and 1.5 seconds stop in the
  // middle of the turning instead.
  play().Drag("inv_rightbunny", "gfx_highshelves2_rightbunny_zone");
  play().Wait(1.5f);
  // Had the step already finished, the restart below would no longer test an interrupted turn, so
  // the test stops here.
  ASSERT_FALSE(Done("use_rightbunny"));
  Restart();
  EXPECT_FALSE(Done("use_rightbunny") || CanClick(kSecretDoorGate));
  Click(kShelvesGate);
  EXPECT_TRUE(Frame("anm_highshelves2_use_left") > 0 && CanClick("gfx_highshelves2_rightbunny_zone"));
  // One sum covers two animations: the right figure and the room's drawer must both be back at
  // frame 0.
  EXPECT_EQ(Frame("anm_highshelves2_use_right") + Frame(kDrawer), 0);
  // The bunny is back in the bag, from its take in the park.
  Use("rightbunny", "gfx_highshelves2_rightbunny_zone");
  EXPECT_TRUE(Done("use_rightbunny") && CanClick(kSecretDoorGate));
}

TEST_F(KioskTest, TheDeskTakesItsThreeThingsInAnyOrderAfterTheNote) {
  Enter();
  Click(kDeskGate);
  for (const std::string& place : kDeskPlaces) EXPECT_FALSE(CanClick(place)) << place;
  ReadNote();
  EXPECT_TRUE(Done("clk_desk2note"));

  // Each of the three places shows all outlines for a moment.
  for (const std::string& place : kDeskPlaces) {
    // The outlines must be up 0.3 seconds after the click and gone at 0.3 + 0.5 = 0.8. Each place
    // therefore starts without them, and cannot pass on those of the place before.
    play().Click(place);
    play().Wait(0.3f);
    EXPECT_TRUE(Shown(kOutlines)) << place;
    play().Wait(0.5f);
    EXPECT_FALSE(Shown(kOutlines)) << place;
  }
  play().Settle();

  Bring("oldbell", "gfx_desk2_oldbell_zone");
  EXPECT_FALSE(Shown("spr_desk2_bell_hh") || Shown("spr_desk2_bell_hh_note"));
  EXPECT_TRUE(Shown("spr_kiosk2_zz_desk2_bell_old"));
  Restart();
  EXPECT_TRUE(Shown("spr_kiosk2_zz_desk2_bell_old"));
  Click(kDeskGate);
  EXPECT_TRUE(CanClick("gfx_desk2_bullion_zone"));
  Bring("bullion", "gfx_desk2_bullion_zone");
  // Two things of three keep the desk open and the bench shut; the bell shape, set last, turns
  // both round.
  EXPECT_TRUE(IsZoneOpen("zz_desk2") && !CanClick(kBenchGate));

  Give("bellshape");
  Use("bellshape", "gfx_desk2_bellshape_zone");
  EXPECT_FALSE(IsZoneOpen("zz_desk2"));
  EXPECT_FALSE(CanClick(kDeskGate));
  EXPECT_TRUE(CanClick(kBenchGate));
  Restart();
  EXPECT_FALSE(CanClick(kDeskGate));
  EXPECT_TRUE(CanClick(kBenchGate) && Shown("spr_kiosk2_zz_desk2_form_op"));
  Click(kBenchGate);
  EXPECT_EQ(play().Room(), "mg_bell2");
}

TEST_F(KioskTest, AfterBothWinsTheDoorStandsOpenAndTheDeskIsClearedAgain) {
  // StartAt leaves the step it names still to be played, as with the right bunny above. Naming the
  // same step here starts the test just after it.
  also_done = {"get_ringingbell"};
  StartAt("get_ringingbell", kKiosk);
  EXPECT_FALSE(CanClick(kBenchGate) || obj(kSecretDoorGate).Input());
  EXPECT_TRUE(Shown("spr_kiosk2_ho_secretdoor2_open") && !Shown("spr_kiosk2_ho_secretdoor2_closed"));
  for (const char* picture : {"silveringot", "form_op", "bell_old", "ringingbell"})
    EXPECT_FALSE(Shown(std::string("spr_kiosk2_zz_desk2_") + picture)) << picture;
  // The desk's gate went dead once its three things were in; now it must open again, on an empty
  // desk.
  Click(kDeskGate);
  EXPECT_TRUE(IsZoneOpen("zz_desk2"));
  for (const char* animation : {"anm_desk2_silver", "anm_desk2_shape", "anm_desk2_bell"})
    EXPECT_FALSE(Shown(animation)) << animation;
}

}  // namespace
}  // namespace sb
