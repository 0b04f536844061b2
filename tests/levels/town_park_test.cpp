#include <string>
#include <utility>
#include <vector>

#include "game/core/messages.h"
#include "game/core/saved_fields.h"
#include "game/toolkit/sound_effects.h"
#include "levels/level/rm_townpark2/kiosk_door_lock.h"
#include "levels/level/rm_townpark2/sliding_picture_rules.h"
#include "tests/support/board_search.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kPark[] = "rm_townpark2";
constexpr char kTreeGate[] = "gzz_townpark2_christmastree2";
constexpr char kSearch[] = "obj_christmastree2_win_christmastree2_root";
constexpr char kCloseZone[] = "obj_int_frame_subroom_button_over";

// The town park, with the Christmas tree's search.
class TownParkTest : public StoryTest {
 protected:
  static std::string Find(const std::string& key) { return "spr_christmastree2_" + key; }

  // Up to the tree's note read and the star and the dancer at hand.
  void ReadTheNote() {
    StartAt("clk_christmastree2note", kPark);
    Click(kTreeGate);
    Click("gfx_christmastree2_clk_christmastree2note_zone");
    WaitFor("spr_christmastree2_note_big");
    Click("spr_christmastree2_note_big");
    Give("goldenstar");
    Give("ballerina");
  }
  void OpenTheCasket() {
    Use("goldenstar", "gfx_christmastree2_goldenstar_zone");
    Click("spr_christmastree2_fakesnow");
    Use("ballerina", "gfx_christmastree2_ballerina_zone");
    Click("spr_christmastree2_cleaner");
  }
  // Whether a clip's part, such as what a use set in place, can be seen.
  bool PartShown(const std::string& animation, const std::string& tag) const {
    for (const std::string& part : obj(animation).Children()) {
      if (obj(part).Get(Prop::kAnimTag).value_or("").Text() == tag) return obj(part).Alpha() > 0;
    }
    return false;
  }
  bool SearchIsOpen() const {
    return obj(kSearch).IsShown() && common().GetCurrentSubRoom() == "zz_christmastree2";
  }
  std::vector<std::string> Hint() {
    std::vector<std::string> names;
    const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>([&](const auto& command) {
      for (const HoHintTarget& target : command.hint) names.push_back(target.obj_name);
    });
    common_impl().hint.at("win_christmastree2").customhint();
    return names;
  }
};

TEST_F(TownParkTest, TheFirstVisitIsMarkedAndTheTreeWaitsForItsNote) {
  StartAt("opn_townpark2", kPark);
  EXPECT_TRUE(Done("opn_townpark2"));
  Click(kTreeGate);
  EXPECT_FALSE(CanClick("spr_christmastree2_greeneye"));
  Give("goldenstar");
  Use("goldenstar", "gfx_christmastree2_clk_christmastree2note_zone");
  EXPECT_FALSE(Done("use_goldenstar"));
  Restart();
  EXPECT_TRUE(Done("opn_townpark2") && !Done("clk_christmastree2note"));
}

// The park shows a find on the tree only while the close-up does: the eye once the note is read, the two
// behind the star once it is up, and none once taken, across a restart.
TEST_F(TownParkTest, TheParkShowsTheTreesFindsOnlyOnceTheCloseUpDoes) {
  const auto shown = [this](const std::string& item) {
    return obj("spr_townpark2_zz_christmastree2_" + item).IsShown();
  };
  StartAt("clk_christmastree2note", kPark);
  EXPECT_FALSE(shown("greeneye") || shown("fakesnow") || shown("cleaner"));
  Click(kTreeGate);
  Click("gfx_christmastree2_clk_christmastree2note_zone");
  WaitFor("spr_christmastree2_note_big");
  Click("spr_christmastree2_note_big");
  EXPECT_TRUE(shown("greeneye"));
  EXPECT_FALSE(shown("fakesnow") || shown("cleaner"));
  Give("goldenstar");
  Use("goldenstar", "gfx_christmastree2_goldenstar_zone");
  EXPECT_TRUE(shown("fakesnow") && shown("cleaner"));
  Click("spr_christmastree2_fakesnow");
  Restart();
  EXPECT_TRUE(shown("greeneye") && shown("cleaner"));
  EXPECT_FALSE(shown("fakesnow"));
}

TEST_F(TownParkTest, TheCasketOpensAfterTheLastOfItsFourAndItsSearchIsWonAcrossARestart) {
  ReadTheNote();
  OpenTheCasket();
  EXPECT_TRUE(Holds("fakesnow") && Holds("cleaner"));
  EXPECT_TRUE(SearchIsOpen());

  Click(Find("bbb"));
  Click(Find("eee"));
  CloseZone();
  EXPECT_FALSE(obj(kSearch).IsShown());
  Click(kTreeGate);
  EXPECT_TRUE(SearchIsOpen());
  EXPECT_EQ(Hint(), std::vector<std::string>{Find("aaa")});

  Restart();
  EXPECT_FALSE(obj(Find("bbb")).Exists() || obj(Find("eee")).Exists());
  Click(kTreeGate);
  EXPECT_TRUE(SearchIsOpen());
  for (const char* key : {"aaa", "ccc", "ddd", "fff"}) Click(Find(key));
  play().Wait(3);
  Click(kFieldCentre);
  play().WaitUntil([this] { return Holds("amuletskate"); }, "the skate amulet");
  play().Settle();
  EXPECT_TRUE(Done("win_christmastree2"));
  // The zone closes after the win; the green eye is still in it, so the gate stays, and the search is over.
  EXPECT_TRUE(common().GetCurrentSubRoom().empty() && CanClick(kTreeGate));
  Click(kTreeGate);
  EXPECT_FALSE(obj(kSearch).IsShown() || obj(Find("aaa")).IsShown());
  Click("spr_christmastree2_greeneye");
  EXPECT_TRUE(Holds("greeneye") && !CanClick(kTreeGate));
  Restart();
  EXPECT_TRUE(Holds("amuletskate") && Holds("greeneye") && !CanClick(kTreeGate));
  EXPECT_TRUE(obj("spr_townpark2_zz_christmastree2_star").Visible() &&
              obj("spr_townpark2_zz_christmastree2_casket").Visible());
}

// When a take comes last, the spring plays under the lock: the zone cannot be closed meanwhile and leave
// the search open over the park.
TEST_F(TownParkTest, ATakeThatComesLastHoldsTheLockOverTheSpring) {
  ReadTheNote();
  Use("goldenstar", "gfx_christmastree2_goldenstar_zone");
  Click("spr_christmastree2_fakesnow");
  Use("ballerina", "gfx_christmastree2_ballerina_zone");
  play().Click("spr_christmastree2_cleaner");
  for (int frame = 0; frame < 10; ++frame) play().Step();
  EXPECT_FALSE(CanClick(kCloseZone));
  play().Settle();
  EXPECT_TRUE(SearchIsOpen());
  CloseZone();
  EXPECT_FALSE(obj(kSearch).IsShown());
}

TEST_F(TownParkTest, ASearchOpenedOnceCountsAsStartedWithNothingFound) {
  ReadTheNote();
  OpenTheCasket();
  CloseZone();
  Restart();
  EXPECT_EQ(cmn().FindEntry("win_christmastree2")->start, 1);
  Click(kTreeGate);
  for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"}) EXPECT_TRUE(CanClick(Find(key))) << key;
}

using Slide = SlidingPictureRules;
using Direction = Slide::Direction;

TEST(SlidingPictureRulesTest, ShiftsALineRoundAndTakesSixMovesFromTheStart) {
  EXPECT_EQ(Slide::Apply(Slide::kDefault, {Direction::kRight, 1}),
            (Slide::Board{{{9, 7, 1}, {3, 6, 4}, {8, 5, 2}}}));
  EXPECT_EQ(Slide::Apply(Slide::kDefault, {Direction::kUp, 1}),
            (Slide::Board{{{3, 1, 9}, {8, 6, 4}, {7, 5, 2}}}));
  Slide::Board board = Slide::kDefault;
  for (int i = 0; i < 3; ++i) board = *Slide::Apply(board, {Direction::kRight, 2});
  EXPECT_EQ(board, Slide::kDefault);
  EXPECT_EQ(Slide::Apply(*Slide::Apply(board, {Direction::kDown, 3}), {Direction::kUp, 3}), Slide::kDefault);

  // Breadth first from the start: the picture comes whole after six moves, and no fewer.
  std::vector<Slide::Move> moves;
  for (const Direction direction : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight}) {
    for (int line = 1; line <= Slide::kSize; ++line) moves.push_back({direction, line});
  }
  BoardSearch<Slide::Board, Slide::Move> search(moves, Slide::Apply);
  const auto way = search.ShortestWay(Slide::kDefault, Slide::IsSolved);
  ASSERT_TRUE(way);
  EXPECT_EQ(way->size(), 6u);
}

TEST(KioskLockRulesTest, TheCombinationDiffersFromTheStartOnEveryWheelAndNineTurnsComeRound) {
  for (int i = 0; i < KioskLockRules::kWheels; ++i)
    EXPECT_NE(KioskLockRules::kDefault.at(i), KioskLockRules::kSolved.at(i)) << i;
  KioskLockRules::Board board = KioskLockRules::kDefault;
  board = *KioskLockRules::Apply(board, 1);
  EXPECT_EQ(board.at(0), 1);
  for (int i = 0; i < 8; ++i) board = *KioskLockRules::Apply(board, 1);
  EXPECT_EQ(board, KioskLockRules::kDefault);
}

// The kiosk's door in the park, its arrows and wheels.
class KioskDoorTest : public TownParkTest {
 protected:
  static std::string Arrow(const std::string& direction, int line) {
    return "spr_kioskdoor2_arrow_" + direction + "_" + std::to_string(line);
  }
  static std::string Wheel(int wheel) { return "spr_kioskdoor2_wheel_" + std::to_string(wheel); }
  void PutInTheEyes() {
    StartAt("use_greeneye", kPark);
    EyesIn();
  }
  void EyesIn() {
    Give("blueeye");
    Click("gzz_townpark2_kioskdoor2");
    Use("blueeye", "gfx_kioskdoor2_blueeye_zone");
    EXPECT_FALSE(CanClick("gfx_kioskdoor2_win_kioskdoor2_zone"));
    Use("greeneye", "gfx_kioskdoor2_greeneye_zone");
  }
  // The other two rollers are found elsewhere in the chapter; the set comes whole.
  void PutInTheRollers() {
    StartAt("use_lockroller", kPark);
    Give("lockroller");
    obj("inv_lockroller").Set(Prop::kDrag, true);
    Click("gzz_townpark2_kioskdoor2");
    Use("lockroller", "gfx_kioskdoor2_lockroller_zone");
  }
  Slide::Board Saved() const {
    Slide::Board board{};
    EXPECT_TRUE(FromSaved(cmn().FindEntry("win_kioskdoor2")->state, board));
    return board;
  }
  void Turn(int wheel, int times) {
    while (times-- > 0) Click(Wheel(wheel));
  }
  std::string Shows(int wheel) const { return obj(Wheel(wheel)).Res(); }
};

// The winning push saves the picture at its answer before the door opens: a quit while it opens wins on
// the next entry, with no push left to make.
TEST_F(KioskDoorTest, AQuitDuringTheWinWinsOnTheNextEntry) {
  edit_profile = [](ProfileState& profile) {
    ProgressEntry& win = profile.Of(ProgressType::kStd).steps["win_kioskdoor2"];
    win.start = true;
    win.state = ToSaved(Slide::Board{{{1, 2, 3}, {4, 5, 6}, {8, 9, 7}}});  // One push right short.
  };
  StartAt("win_kioskdoor2", kPark);
  Click("gzz_townpark2_kioskdoor2");
  if (CanClick("gfx_kioskdoor2_win_kioskdoor2_zone")) Click("gfx_kioskdoor2_win_kioskdoor2_zone");
  WaitForHud();
  play().Click(Arrow("right", 3));
  play().WaitUntil([this] { return cmn().current_mg.empty(); }, "the win to begin");
  ASSERT_FALSE(Done("win_kioskdoor2"));
  Restart();
  Click("gzz_townpark2_kioskdoor2");
  WaitForStep("win_kioskdoor2");
  EXPECT_EQ(Saved(), Slide::kSolved);
}

TEST_F(KioskDoorTest, TheSecondEyeOpensThePictureWhichIsSolvedAcrossARestart) {
  PutInTheEyes();
  EXPECT_TRUE(obj("obj_kioskdoor2_win_kioskdoor2_zoom").IsShown());
  Click(Arrow("up", 1));
  Click(Arrow("left", 2));
  EXPECT_EQ(Saved(), (Slide::Board{{{3, 1, 9}, {6, 4, 8}, {7, 5, 2}}}));
  Restart();
  Click("gzz_townpark2_kioskdoor2");
  Click("gfx_kioskdoor2_win_kioskdoor2_zone");
  for (const auto& [direction, line] :
       std::vector<std::pair<std::string, int>>{{"up", 3}, {"left", 1}, {"left", 2}, {"up", 2}}) {
    Click(Arrow(direction, line));
  }
  EXPECT_TRUE(Done("win_kioskdoor2"));
  Click("spr_kioskdoor2_corn");
  Click("spr_kioskdoor2_rightbunny");
  EXPECT_TRUE(Holds("corn") && Holds("rightbunny"));
  Restart();
  EXPECT_FALSE(obj("spr_townpark2_zz_kioskdoor2_mmg").Visible());
  EXPECT_TRUE(Holds("corn") && Holds("rightbunny"));
}

// The glass eyes stay in the cat's face once they are in, as the park's picture of the door shows them.
// The solved picture stays up for a moment under the lock before its overlay fades away and the compartment
// opens behind it.
TEST_F(KioskDoorTest, TheSolvedPictureStaysUpBeforeItsOverlayCloses) {
  PutInTheEyes();
  const Obj overlay = obj("obj_kioskdoor2_win_kioskdoor2_zoom");
  for (const auto& [direction, line] : std::vector<std::pair<std::string, int>>{
           {"up", 1}, {"left", 2}, {"up", 3}, {"left", 1}, {"left", 2}}) {
    Click(Arrow(direction, line));
  }
  play().Click(Arrow("up", 2));
  play().Wait(0.6f);  // The last slide takes 0.2 s.
  EXPECT_TRUE(overlay.IsShown());
  EXPECT_FLOAT_EQ(overlay.Alpha(), 1);
  EXPECT_TRUE(interface().IsInputLocked());
  EXPECT_FALSE(Done("win_kioskdoor2"));
  play().Settle();
  EXPECT_FALSE(overlay.IsShown());
  EXPECT_TRUE(Done("win_kioskdoor2"));
}

TEST_F(KioskDoorTest, TheCatKeepsItsEyesAcrossARestart) {
  const auto eye_shown = [this](const std::string& eye) {
    return PartShown("anm_kioskdoor2_" + eye + "_eye", "eye");
  };
  PutInTheEyes();
  EXPECT_TRUE(eye_shown("green") && eye_shown("blue"));
  Restart();
  Click("gzz_townpark2_kioskdoor2");
  EXPECT_TRUE(eye_shown("green") && eye_shown("blue"));
}

TEST_F(KioskDoorTest, ThePictureCanBeResetAndSkipped) {
  PutInTheEyes();
  Click(Arrow("right", 1));
  Click("obj_int_button_reset");
  EXPECT_EQ(Saved(), Slide::kDefault);
  play().Wait(59);
  Click("obj_int_button_skip_button");
  EXPECT_TRUE(Done("win_kioskdoor2") && CanClick("spr_kioskdoor2_corn"));
}

TEST_F(KioskDoorTest, TheLockOpensOnThePlateNumberAndKeepsItsWheelsAcrossARestart) {
  PutInTheRollers();
  ASSERT_TRUE(Done("use_lockroller"));
  const std::string pictures = "assets/levels/level/rm_townpark2/zz_kioskdoor2/anims/lockroller_";
  EXPECT_EQ(Shows(1), pictures + "9");
  Turn(1, 1);
  EXPECT_EQ(Shows(1), pictures + "1");
  Turn(1, 3);
  Turn(2, 4);
  Restart();
  Click("gzz_townpark2_kioskdoor2");
  EXPECT_EQ(Shows(1), pictures + "4");
  EXPECT_EQ(Shows(2), pictures + "7");
  // Wheels 1 and 2 are right, so the hint points at wheel 3.
  common_impl().hint.at("clk_kioskdoor2int").customhint();
  EXPECT_TRUE(common_impl().show_hint.targets.contains(Wheel(3)));
  Turn(3, 5);
  EXPECT_FALSE(Done("clk_kioskdoor2int"));
  Turn(4, 2);
  EXPECT_TRUE(Done("clk_kioskdoor2int") && CanClick("grm_townpark2_kiosk2"));
  Restart();
  EXPECT_TRUE(CanClick("grm_townpark2_kiosk2") && obj("spr_townpark2_zz_kioskdoor2_open").Visible());
}

// The open door has no rollers left to turn, also after a restart; the bunny still to take keeps the zone
// open to look at.
TEST_F(KioskDoorTest, TheOpenedLockHidesItsRollers) {
  not_done = {"get_rightbunny"};
  PutInTheRollers();
  Turn(1, 4);
  Turn(2, 4);
  Turn(3, 5);
  Turn(4, 2);
  ASSERT_TRUE(Done("clk_kioskdoor2int") && common().IsInSubRoom());
  EXPECT_FALSE(obj("obj_kioskdoor_2_interactive_root").Visible());
  EXPECT_FALSE(obj(Wheel(1)).IsShown());
  Restart();
  EXPECT_FALSE(obj("obj_kioskdoor_2_interactive_root").Visible());
}

// On a phone with an empty purse the lock still opens at the plate's number, since the end of a puzzle played
// on a zone's picture asks no energy, and its rollers go as it opens.
using KioskDoorWithoutEnergyTest = WithoutEnergy<KioskDoorTest>;

TEST_F(KioskDoorWithoutEnergyTest, TheLockOpensAndItsRollersGoWithNoEnergyLeft) {
  PutInTheRollers();
  purse.full = false;
  Turn(1, 4);
  Turn(2, 4);
  Turn(3, 5);
  Turn(4, 2);
  WaitForStep("clk_kioskdoor2int");
  EXPECT_TRUE(Done("clk_kioskdoor2int"));
  EXPECT_FALSE(obj("obj_kioskdoor_2_interactive_root").Visible());
  EXPECT_FALSE(obj(Wheel(1)).IsShown());
}

TEST_F(TownParkTest, TheBirdIsFedAndTheAmuletsOpenTheDrawerInEitherOrder) {
  StartAt("use_corn", kPark);
  Click("gzz_townpark2_feeder2");
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_zz_feeder2_env")));
  Use("corn", "gfx_feeder2_corn_zone");
  EXPECT_FALSE(engine().audio.IsPlaying(SoundFile("aud_zz_feeder2_env")));
  Click("spr_feeder2_crankhandle");
  Give("amuletclub");
  Use("amuletclub", "gfx_feeder2_amuletclub_zone");
  EXPECT_FALSE(CanClick("spr_feeder2_pass"));
  EXPECT_TRUE(PartShown("anm_feeder2_use_club", "sign"));  // The amulet's sign stays in its slot.
  Restart();
  Click("gzz_townpark2_feeder2");
  EXPECT_FALSE(engine().audio.IsPlaying(SoundFile("aud_zz_feeder2_env")));
  EXPECT_TRUE(PartShown("anm_feeder2_use_club", "sign"));
  Give("amuletskate");
  Use("amuletskate", "gfx_feeder2_amuletskate_zone");
  Click("spr_feeder2_pass");
  EXPECT_TRUE(Holds("pass") && Holds("crankhandle") && !CanClick("gzz_townpark2_feeder2"));
}

TEST_F(TownParkTest, TheRailingsBoxGivesTheLastRollerAndItsFilmIsGoneAfterARestart) {
  StartAt("use_crankhandle", kPark);
  Click("gzz_townpark2_forgedrailing2");
  Use("crankhandle", "gfx_forgedrailing2_crankhandle_zone");
  Click("spr_forgedrailing2_lockroller3");
  EXPECT_TRUE(Done("get_lockroller3") && Holds("lockroller"));
  Restart();
  EXPECT_FALSE(obj("vid_forgedrailing2_mechanism").Exists());
  EXPECT_TRUE(obj("spr_townpark2_zz_forgedrailing_box_open").Visible());
}

TEST_F(TownParkTest, TheRailingsBagGivesTheDancerAndTheGoldAndTheZoneIsDone) {
  StartAt("use_nailscissors", kPark);
  Click("gzz_townpark2_forgedrailing2");
  Use("nailscissors", "gfx_forgedrailing2_nailscissors_zone");
  Click("spr_forgedrailing2_ballerina");
  Click("spr_forgedrailing2_bullion");
  EXPECT_TRUE(Holds("ballerina") && Holds("bullion"));
  EXPECT_FALSE(CanClick("gzz_townpark2_forgedrailing2"));
  Restart();
  EXPECT_TRUE(obj("spr_townpark2_zz_forgedrailing_bag_open").Visible() && Holds("bullion"));
}

TEST_F(TownParkTest, ResetAndSkipDoNothingOutsideThePicture) {
  StartAt("use_greeneye", kPark);
  Click("gzz_townpark2_feeder2");
  EXPECT_FALSE(CanClick("obj_int_button_skip_button"));
}

// Saved states that no play could leave start again from the beginning, each with one warning.
TEST_F(KioskDoorTest, DamagedSavedPuzzlesStartAgainWithOneWarningEach) {
  StartAt("use_greeneye", kPark);
  // The lock's board waits, unchecked, until the lock is looked at.
  const auto with_the_lock = [this](ProgressEntry& picture) {
    picture.state = ToSaved(Slide::Board{{{1, 1, 3}, {4, 5, 6}, {7, 8, 9}}});
    picture.start = true;
    profile_state().Current().steps["clk_kioskdoor2int"].state = ToSaved(KioskLockRules::Board{4, 10, 1, 2});
  };
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_kioskdoor2", with_the_lock,
                                    [this] {
                                      Restart();
                                      EyesIn();
                                      Click(Arrow("right", 1));
                                    }),
              testing::SizeIs(1));
  EXPECT_EQ(Saved(), (Slide::Board{{{9, 7, 1}, {3, 6, 4}, {8, 5, 2}}}));
}

TEST_F(KioskDoorTest, ADamagedSavedLockShowsItsStartWithOneWarning) {
  PutInTheRollers();
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "clk_kioskdoor2int",
                                    ToSaved(KioskLockRules::Board{4, 10, 1, 2}),
                                    [this] {
                                      Restart();
                                      Click("gzz_townpark2_kioskdoor2");
                                    }),
              testing::SizeIs(1));
  EXPECT_EQ(Shows(2), "assets/levels/level/rm_townpark2/zz_kioskdoor2/anims/lockroller_3");
}

TEST_F(TownParkTest, ASavedFindOfAnotherNameIsThrownAwayWithOneWarning) {
  StartAt("win_christmastree2", kPark);
  const auto the_gate = [](ProgressEntry& win) {
    win.start = true;
    win.found = {{.task = "aaa", .item = kTreeGate, .object = kTreeGate}};
  };
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kStd, "win_christmastree2", the_gate, [this] { Restart(); }),
      testing::SizeIs(1));
  EXPECT_TRUE(CanClick(kTreeGate));
  EXPECT_TRUE(cmn().FindEntry("win_christmastree2")->found.empty());
}

}  // namespace
}  // namespace sb
