/*
 * Plays the bus stop through a running game and checks its line puzzle apart from the game. The
 * first two tests work on a bare SaltBoxBoard. The others take the game up at a walkthrough step
 * with StartAt, press objects by name and read back what is held, shown or clickable. Restart in
 * the middle of a test reloads the saved game, so a check made after it covers what was saved as
 * well as what was in memory. Fields such as not_done must be set before StartAt, which prepares
 * the saved game from them.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "levels/level/rm_busstop1/salt_box_board.h"
#include "levels/level/rm_busstop1/salt_box_view.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kStop[] = "rm_busstop1";
constexpr char kBoxGate[] = "gzz_busstop1_saltbox1";
constexpr char kDriverWantsPaper[] = "gfx_busstop1_invoicecopy_zone";

TEST(SaltBoxBoardTest, RefusesMovesWithoutAFreeLine) {
  SaltBoxBoard board;
  // MoveTo answers with the number of the line it draws, and with a false value when it draws
  // none. With the stroke at 1, pressing 1 again is refused, as are 8 and 5, which have no free
  // line from there, and the numbers 0 and 9.
  EXPECT_EQ(board.MoveTo(1), 3);
  const SaltBoxBoard before = board;
  for (const int point : {1, 8, 5, 0, 9}) EXPECT_FALSE(board.MoveTo(point)) << point;
  EXPECT_EQ(board, before);
}

TEST(SaltBoxBoardTest, LoadsOnlyWhatAStrokeCouldLeave) {
  const auto reloaded = [](const SaltBoxBoard& board) {
    return LoadBoard<SaltBoxBoard>(ToSaved(board), [](const SaltBoxBoard& read) { return read.IsValid(); });
  };
  SaltBoxBoard board;
  board.MoveTo(1);
  EXPECT_EQ(reloaded(board), board);
  EXPECT_EQ(reloaded(SaltBoxBoard::Solved()), SaltBoxBoard::Solved());
  // The only line drawn so far leads to 1, so a saved board that claims the stroke stands
  // elsewhere contradicts its own lines. LoadBoard then gives a fresh board instead of a
  // half-repaired one.
  for (const int point : {0, 2, 8, 9}) {
    board.point = point;
    EXPECT_EQ(reloaded(board), SaltBoxBoard()) << point;
  }
}

// The bus stop, with the salt box's lines and the skip button at hand.
class BusStopTest : public StoryTest {
 protected:
  void Trace(const std::vector<int>& points) {
    for (const int point : points) Click(SaltBoxView::Stud(point));
  }
  void SkipPuzzle() {
    // The button may be on screen before it is charged, so both the remaining time and the
    // clickability have to agree before it is pressed.
    const auto charged = [&] { return level().interface.ButtonSkipGetTime() <= 0 && CanClick(kGameSkip); };
    play().WaitUntil(charged, "the skip button", 300);
    Click(kGameSkip);
  }
  // From the medallion's use on: the sign opens, both its things are taken, and the player is back in
  // the street.
  void EmptyTheStopSign() {
    StartAt("use_medallioncylinder", kStop);
    Click("gzz_busstop1_stopsign1");
    Click("gfx_stopsign1_medallioncylinder_zone");
    Use("medallioncylinder", "gfx_stopsign1_medallioncylinder_zone");
    Click("spr_stopsign1_scoop");
    Click("spr_stopsign1_gnomeimage");
    // The close-up may have shut by itself once its last thing was taken, and CloseZone is meant
    // only for one that is still open.
    if (common().IsInSubRoom()) CloseZone();
  }
  Obj Line(int line) const { return obj("spr_saltbox1_mmg_line_" + std::to_string(line)); }
  int LitLines() const {
    int count = 0;
    // Lines are numbered from 1. Only a fully opaque line counts, so one that is still fading in
    // or out is left out of the total.
    for (int line = 1; line <= SaltBoxBoard::kLines; ++line) count += Line(line).Alpha() == 1;
    return count;
  }
};

TEST_F(BusStopTest, PlaysFromTheFirstTalkToTheOpenSaltBox) {
  StartAt("opn_busstop1", kStop);
  EXPECT_FALSE(CanClick(kBoxGate));
  Click("gfx_busstop1_dlg_busstop1_driver1_zone");
  TalkThrough();
  EXPECT_TRUE(Holds("wires") && CanClick("gmg_busstop1_repaircar1"));

  Click("gzz_busstop1_carbodydoor1");
  Click("gfx_carbodydoor1_remotecontrol_zone");
  Click("spr_carbodydoor1_boltcutter");
  CloseZone();

  Click(kBoxGate);
  EXPECT_FALSE(CanClick("spr_saltbox1_powderbox") || CanClick(SaltBoxView::Stud(1)));
  Click("gfx_saltbox1_clk_saltbox1note_zone");
  WaitFor("spr_saltbox1_note_big");
  Click("spr_saltbox1_note_big");
  Click("spr_saltbox1_powderbox");
  Click("gfx_saltbox1_boltcutter_zone");
  Use("boltcutter", "gfx_saltbox1_boltcutter_zone");
  // Seven presses light five lines, as a press draws at most one. The second 1 in a row names the
  // point where the stroke already stands, and one other press finds no free line; neither may
  // spoil the stroke.
  Trace({1, 2, 3, 1, 1, 4, 7});
  EXPECT_EQ(LitLines(), 5);

  Restart();
  Click(kBoxGate);
  EXPECT_EQ(LitLines(), 5);
  // These points carry on from where the stroke stood before the restart. They solve the lock only
  // if the drawn lines and the current point were both saved.
  Trace({6, 5, 7, 8, 3, 4, 8, 5, 4});
  WaitForStep("win_saltbox1");
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow) << "the open box says it all";
  Click("spr_saltbox1_button2");
  EXPECT_FALSE(CanClick("gfx_saltbox1_scoop_zone"));
  Click("spr_saltbox1_cylinderhat");
  EXPECT_TRUE(Holds("powderbox") && Holds("cylinderhat") && CanClick("gfx_saltbox1_scoop_zone"));
}

TEST_F(BusStopTest, TheLockDrawsEachLineBetweenItsPointsAndObeysResetAndSkip) {
  StartAt("win_saltbox1", kStop);
  Click(kBoxGate);
  for (int line = 1; line <= SaltBoxBoard::kLines; ++line) {
    for (const int point : SaltBoxBoard::kEnds[line - 1]) {
      const Vec2 end = Line(line).FromField(obj(SaltBoxView::Stud(point)).PosIn());
      EXPECT_NEAR(end.x, 0, 1) << line;
      EXPECT_NEAR(std::abs(end.y), Line(line).DrawSize().y / 2, 3) << line;
    }
  }
  Click("obj_int_button_reset");
  Trace({4, 5});
  Click("obj_int_button_reset");
  EXPECT_EQ(LitLines(), 0);
  Trace({1});
  EXPECT_EQ(Line(3).Alpha(), 1);

  SkipPuzzle();
  WaitForStep("win_saltbox1");
  EXPECT_TRUE(CanClick("spr_saltbox1_cylinderhat"));
}

TEST_F(BusStopTest, TheScoopFromTheSignEmptiesTheSaltBox) {
  EmptyTheStopSign();

  Click(kBoxGate);
  Click("gfx_saltbox1_scoop_zone");
  Use("scoop", "gfx_saltbox1_scoop_zone");
  Click("spr_saltbox1_suctioncup");
  Click("spr_saltbox1_salt");
  // The restart comes before the checks, so they cover the saved game: the finds are kept, the
  // scoop is spent and the emptied box no longer opens.
  Restart();
  EXPECT_TRUE(Holds("salt") && Holds("suctioncup") && Holds("gnomeimage"));
  EXPECT_FALSE(Holds("scoop") || CanClick(kBoxGate));
}

// The street's small pictures of the sign follow it: the door stays open, and what was taken is gone.
TEST_F(BusStopTest, TheStreetLosesItsPicturesOfWhatIsTakenFromTheSign) {
  EmptyTheStopSign();
  for (const bool reloaded : {false, true}) {
    if (reloaded) Restart();
    SCOPED_TRACE(reloaded ? "after a reload" : "in play");
    EXPECT_TRUE(obj("spr_busstop1_zz_stopsign1_open").IsShown());
    EXPECT_FALSE(obj("spr_busstop1_zz_stopsign1_scoop").Exists());
    EXPECT_FALSE(obj("spr_busstop1_zz_stopsign1_gnomeimage").Exists());
  }
}

TEST_F(BusStopTest, TheVanShowsEachStageOfItsRepair) {
  StartAt("use_sparkplug", kStop);
  Click("gmg_busstop1_repaircar1");
  Use("sparkplug", "gfx_repaircar1_sparkplug_zone");
  Click("grm_repaircar1_busstop1");
  EXPECT_TRUE(obj("spr_busstop1_mg_repaircar_red_add").IsShown());

  Click("gmg_busstop1_repaircar1");
  SkipPuzzle();
  TalkThrough();
  EXPECT_TRUE(obj("spr_busstop1_mg_repaircar_light").IsShown());
  EXPECT_TRUE(CanClick(kDriverWantsPaper));
  EXPECT_FALSE(CanClick("gmg_busstop1_repaircar1"));
}

TEST_F(BusStopTest, TheVanStartsAgainAfterQuittingInTheTalk) {
  StartAt("clk_aftermgrepaircar1", kStop);
  play().WaitUntil([&] { return obj("dlg_busstop1_driver2").IsShown(); }, "the talk");
  // The step counts as done only when the talk has ended. Quitting here leaves it open, and the
  // reloaded game starts the talk again without a press.
  EXPECT_FALSE(Done("clk_aftermgrepaircar1"));
  Restart();
  TalkThrough();
  EXPECT_TRUE(Done("clk_aftermgrepaircar1") && Done("dlg_busstop1_driver2"));
  EXPECT_FALSE(CanClick("gmg_busstop1_repaircar1"));

  Click(kDriverWantsPaper);
  Use("invoicecopy", kDriverWantsPaper);
  EXPECT_FALSE(Done("use_invoicecopy"));
  TalkThrough();
  EXPECT_TRUE(Done("use_invoicecopy") && Holds("windingkey") && Holds("invoiceoriginal"));
}

TEST_F(BusStopTest, SkippingTheLastTalkStillGivesBothThings) {
  StartAt("use_invoicecopy", kStop);
  Use("invoicecopy", kDriverWantsPaper);
  SkipTalk();
  EXPECT_TRUE(Holds("windingkey") && Holds("invoiceoriginal"));
}

TEST_F(BusStopTest, SkippingTheLastTalkAfterThePaperGivesOnlyTheKey) {
  StartAt("use_invoicecopy", kStop);
  Use("invoicecopy", kDriverWantsPaper);
  // Two phrases are enough for the driver to hand over the invoice but not the key. Skipping the
  // rest must then give only what is still owed, which the counts below check: a second invoice
  // would make 2.
  for (int phrase = 1; phrase <= 2; ++phrase) {
    WaitFor("obj_int_dialog_character_input");
    Click("obj_int_dialog_character_input");
    play().Wait(2);
  }
  EXPECT_TRUE(Holds("invoiceoriginal"));
  EXPECT_FALSE(Holds("windingkey"));
  SkipTalk();
  for (const bool restarted : {false, true}) {
    if (restarted) Restart();
    EXPECT_EQ(std::ranges::count(play().Items(), "inv_invoiceoriginal"), 1) << restarted;
    EXPECT_EQ(std::ranges::count(play().Items(), "inv_windingkey"), 1) << restarted;
  }
}

TEST_F(BusStopTest, TheRemoteOpensTheVanAndLeavesNoCutterBehind) {
  // The steps before use_remotecontrol would otherwise count the cutter as taken and spent. Here
  // it is still lying in the van when the remote is used, and the player must end up holding it.
  not_done = {"get_boltcutter", "use_boltcutter"};
  StartAt("use_remotecontrol", kStop);
  Click("gzz_busstop1_carbodydoor1");
  Use("remotecontrol", "gfx_carbodydoor1_remotecontrol_zone");
  EXPECT_TRUE(Holds("boltcutter") && CanClick("gho_busstop1_toys1"));
  EXPECT_FALSE(common().IsInSubRoom());
}

TEST_F(BusStopTest, TheDriverWavesOnceTheParcelIsFound) {
  StartAt("clk_afterhotoys1", kStop);
  WaitForStep("clk_afterhotoys1");
  // The inner parentheses keep the macro from taking the comma between the braces as the end of an
  // argument.
  EXPECT_EQ(obj(kStop).Scale(), (Vec2{1, 1}));
  EXPECT_FALSE(CanClick("gho_busstop1_toys1"));
  EXPECT_TRUE(CanClick("grm_busstop1_mainstreet1"));
}

}  // namespace
}  // namespace sb
