/*
 * Plays the sewing street as a player would, pressing gates, taking things and using them, and
 * then checks what can be pressed, held and seen. StartAt puts each test at its own story step, so
 * none relies on another having run. Restart builds the scene anew, so the checks after it pass
 * only on what was saved. Click serves for ordinary presses, while the test that watches an
 * animation on its way presses through play() and does its own waiting.
 */
#include <initializer_list>
#include <string>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_sewingstreet2";
// A gate's prefix goes with where it leads: gzz_ opens a close-up over the street, gmg_ enters a
// mini-game and grm_ another room.
constexpr char kDoorGate[] = "gzz_sewingstreet2_tailorshopdoor2";
constexpr char kMailboxGate[] = "gzz_sewingstreet2_mailbox2";
constexpr char kDefrostGate[] = "gmg_sewingstreet2_defrost2";
constexpr char kIntoTheShop[] = "grm_sewingstreet2_tailorshop2";

// The sewing street and the small search behind its basement window.
class SewingStreetTest : public StoryTest {
 protected:
  void Find(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      // The key is the tail of the sprite's name, so "aaa" presses spr_basementwindow2_aaa.
      // Waiting first matters because a thing may not be ready to press yet.
      const std::string find = std::string("spr_basementwindow2_") + key;
      WaitFor(find);
      Click(find);
    }
  }
};

TEST_F(SewingStreetTest, TheFrozenDoorAndTheMailboxGiveTheirThingsAndKeepThemOverARestart) {
  StartAt("opn_sewingstreet2", kStreet);
  EXPECT_FALSE(CanClick(kDoorGate) || CanClick(kMailboxGate));
  Click("gfx_sewingstreet2_clk_animclosed_zone");
  SkipVideo();
  WaitForStep("clk_animclosed");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_sewingstreet2");

  Click(kDoorGate);
  Click("spr_tailorshopdoor2_threads");
  CloseZone();
  Click(kMailboxGate);
  // The place for the threads stays shut until the broken hot air gun in front has been taken.
  EXPECT_FALSE(CanClick("gfx_mailbox2_threads_zone"));
  Click("spr_mailbox2_brokenhotairgun2");
  Use("threads", "gfx_mailbox2_threads_zone");
  Click("spr_mailbox2_greenball");
  Click("spr_mailbox2_goldenangel");
  EXPECT_TRUE(common().IsInSubRoom());  // The jigsaw piece still lies in it.
  // The jigsaw piece is the last thing in the mailbox, and taking it closes the close-up without a
  // CloseZone.
  Click("spr_puzzle_9");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(obj("spr_sewingstreet2_zz_mailbox2_opened").IsShown());

  Restart();
  EXPECT_TRUE(Holds("brokenhotairgun2") && Holds("greenball") && Holds("goldenangel"));
  // The threads were used up and the mailbox is empty, so neither may come back. The door keeps
  // its gate, as it still waits for the hot air gun.
  EXPECT_FALSE(Holds("threads") || CanClick(kMailboxGate));
  EXPECT_TRUE(CanClick(kDoorGate) && obj("spr_sewingstreet2_zz_mailbox2_opened").IsShown());
  EXPECT_FALSE(obj("spr_sewingstreet2_zz_mailbox2_closed").IsShown());
}

TEST_F(SewingStreetTest, TheHotAirGunShowsTheThawingGame) {
  StartAt("use_hotairgun", kStreet);
  Click(kDoorGate);
  Give("hotairgun");
  Use("hotairgun", "gfx_tailorshopdoor2_hotairgun_zone");
  // Using the gun closes the close-up by itself, and the gate to the thawing game takes the place
  // of the door's own.
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick(kDefrostGate));
  EXPECT_FALSE(obj("spr_sewingstreet2_zz_tailorshop2_ice").IsShown());
  Restart();
  EXPECT_TRUE(CanClick(kDefrostGate) && !CanClick(kDoorGate));
}

TEST_F(SewingStreetTest, TheThreeBallsSpillTheSackForASearchThatSurvivesLeavingAndGivesTheSieve) {
  StartAt("use_blueball", kStreet);
  Click("gzz_sewingstreet2_basementwindow2");
  // Only the red ball has to be given; the blue and the green one are already held at this step.
  Give("redball");
  Use("blueball", "gfx_basementwindow2_blueball_zone");
  Use("greenball", "gfx_basementwindow2_greenball_zone");
  EXPECT_FALSE(CanClick("spr_basementwindow2_aaa"));
  Use("redball", "gfx_basementwindow2_redball_zone");
  // The cups go with the tied sack: no ball is left hanging over the opened one.
  const auto no_ball_left = [this] {
    for (const char* color : {"blue", "red", "green"}) {
      const std::string ball = std::string("spr_basementwindow2_ball_") + color;
      EXPECT_FALSE(obj(ball).IsShown() || obj(ball + "_sh").IsShown()) << color;
    }
  };
  no_ball_left();
  Find({"aaa", "bbb"});
  EXPECT_FALSE(CanClick("gfx_basementwindow2_ruler_zone"));
  CloseZone();
  Restart();
  Click("gzz_sewingstreet2_basementwindow2");
  no_ball_left();
  // Found things are not built again, which is stronger than being hidden. The four left are
  // enough to finish the search.
  EXPECT_FALSE(obj("spr_basementwindow2_aaa").Exists() || obj("spr_basementwindow2_bbb").Exists());
  Find({"ccc", "ddd", "eee", "fff"});
  // The last find brings up the dialog, and the sieve is checked only after its exit has been
  // pressed.
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().Settle();
  EXPECT_TRUE(Holds("sieve") && CanClick("gfx_basementwindow2_ruler_zone"));

  Give("ruler");
  Use("ruler", "gfx_basementwindow2_ruler_zone");
  Click("spr_basementwindow2_battery");
  Click("spr_basementwindow2_glue");
  // With the battery and the glue taken the window has nothing left, so it closes and its gate is
  // gone for good.
  EXPECT_FALSE(common().IsInSubRoom());
  Restart();
  EXPECT_TRUE(Holds("sieve") && Holds("battery") && Holds("glue"));
  EXPECT_FALSE(CanClick("gzz_sewingstreet2_basementwindow2"));
  EXPECT_TRUE(obj("spr_sewingstreet2_zz_basementwindow2_window_open").IsShown());
}

// At every opening of the window the search comes up out of nothing over half a second, under the lock.
TEST_F(SewingStreetTest, TheSearchFadesInFromNothingAtEveryOpening) {
  StartAt("win_basementwindow2", kStreet);
  const auto fades_in = [this] {
    const Obj root = obj("obj_basementwindow2_win_basementwindow2_root");
    play().Click("gzz_sewingstreet2_basementwindow2");
    play().WaitUntil([&] { return root.IsShown(); }, "the search");
    EXPECT_LT(root.Alpha(), 0.1f);
    play().Wait(0.25f);
    // Halfway through a fade of half a second an even rise would stand near 0.5; the wide bounds
    // leave room for easing and frame steps.
    EXPECT_GT(root.Alpha(), 0.3f);
    EXPECT_LT(root.Alpha(), 0.8f);
    play().Settle();
    EXPECT_FLOAT_EQ(root.Alpha(), 1);
  };
  fades_in();
  CloseZone();
  fades_in();
}

// Back from the won thawing game the door swings open by itself, also after quitting before it did.
TEST_F(SewingStreetTest, TheThawedDoorOpensIntoTheTailorShop) {
  StartAt("clk_aftermgdefrost2", kStreet);
  WaitForStep("clk_aftermgdefrost2");
  EXPECT_FALSE(CanClick(kDefrostGate) || obj("spr_sewingstreet2_zz_tailorshop2_closed").Exists());
  Restart();
  Click(kIntoTheShop);
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_tailorshop2");
}

}  // namespace
}  // namespace sb
