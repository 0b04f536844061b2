/*
 * Plays the story's taxi scene by pointer and checks what progress, held items and the scene
 * itself show at each stage. Every test begins with StartAt at a named step in the taxi room, then
 * works through close-ups, talks and films in the order that unlocks them. Where a test calls
 * Restart midway, the checks after it concern what a continued game brings back. The tests share
 * the object names below and the Read helper, and are otherwise independent.
 */
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kTaxi[] = "rm_entrypoint";
constexpr char kNick[] = "gfx_entrypoint_dlg_entrypoint_nick1_zone";
constexpr char kGlobe[] = "gfx_entrypoint_snowball_zone";
constexpr char kWayOut[] = "grm_entrypoint_toystoreyard1";

// The taxi, where the story starts, with its papers to read.
class EntryPointTest : public StoryTest {
 protected:
  // The second click goes to the enlarged paper, not the small one, so it has to wait until that
  // picture has come up.
  void Read(const std::string& paper, const std::string& opened) {
    Click(paper);
    WaitFor(opened);
    Click(opened);
  }
};

TEST_F(EntryPointTest, PlaysFromTheIntroToTheHotLighter) {
  StartAt("opn_entrypoint", kTaxi);
  // The step is still open while the intro plays; here the film runs to its own end, unlike the
  // test that skips it.
  EXPECT_FALSE(Done("opn_entrypoint"));
  WaitForStep("opn_entrypoint");
  WaitFor(kNick);
  // The gripsack stays shut until the first talk is over; the same gate is clicked successfully
  // once TalkThrough has returned.
  EXPECT_FALSE(CanClick("gzz_entrypoint_gripsack1"));
  Click(kNick);
  TalkThrough();
  EXPECT_TRUE(Holds("taxishape1"));

  Click("gzz_entrypoint_gripsack1");
  Click("gfx_gripsack1_taxi_zone");
  Click("gfx_gripsack1_goldenclip");
  CloseZone();

  Click("gzz_entrypoint_sunscreen1");
  Read("gfx_sunscreen1_clk_sunscreen1note_zone", "spr_sunscreen1_note_big");
  Click("gfx_sunscreen1_clk_sunscreen11_zone");
  Click("gfx_sunscreen1_goldenclip_zone");
  Use("goldenclip", "gfx_sunscreen1_goldenclip_zone");
  // Using the clip is not enough to reach the wax stick: the sunscreen12 zone has to be pressed
  // first.
  EXPECT_FALSE(CanClick("spr_sunscreen1_waxstick"));
  Click("gfx_sunscreen1_clk_sunscreen12_zone");
  Click("spr_sunscreen1_waxstick");
  Click("spr_sunscreen1_cigarettelighter");
  CloseZone();

  Click("gzz_entrypoint_dashboard1");
  Read("obj_dashboard1_note", "anm_dashboard1_note_big");
  Click("gfx_dashboard1_cigarettelighter_zone");
  Use("cigarettelighter", "gfx_dashboard1_cigarettelighter_zone");
  // The quit falls between heating the lighter and taking it, so the hot one must still be there
  // to pick up once the close-up is opened again.
  Restart();
  Click("gzz_entrypoint_dashboard1");
  Click("spr_dashboard1_hotcigarettelighter");
  Read("spr_dashboard1_note_photo1", "anm_dashboard1_note_big1");
  Read("spr_dashboard1_note_photo2", "anm_dashboard1_note_big2");
  EXPECT_TRUE(Holds("waxstick") && Holds("hotcigarettelighter"));
  // With the or inside EXPECT_FALSE, the check fails if either used item is still held.
  EXPECT_FALSE(Holds("goldenclip") || Holds("cigarettelighter"));
}

// Breaking the zip's pull and mending it say nothing of their own: what the pull's place asked for stays on
// the bar, the player's to put away with a press.
TEST_F(EntryPointTest, MendingThePullLeavesTheRemarkToThePlayer) {
  StartAt("clk_sunscreen11", kTaxi);
  Click("gzz_entrypoint_sunscreen1");
  Click("gfx_sunscreen1_clk_sunscreen11_zone");
  const auto& bar = *modules().Find<IntBlackbartext>();
  EXPECT_FALSE(bar.isalreadyshow);
  Click("gfx_sunscreen1_goldenclip_zone");
  play().WaitUntil([&] { return bar.isalreadyshow; }, "the pull's place asking");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_goldenclip");

  Use("goldenclip", "gfx_sunscreen1_goldenclip_zone");
  EXPECT_TRUE(Done("use_goldenclip"));
  EXPECT_TRUE(bar.isalreadyshow);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_goldenclip");
  // The flag and the text could both hold for a bar that has faded from view, so its opacity is
  // checked as well.
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  PressRemarkAway();
  EXPECT_FALSE(bar.isalreadyshow);
}

// Quit before the first talk, a player who continues is told again what to do first; once Nick has been
// talked to, never again.
TEST_F(EntryPointTest, ContinuingBeforeTheFirstTalkRepeatsTheOpeningRemark) {
  // Finds the bar anew at each call, so the answer is about the running game on both sides of a
  // Restart.
  const auto says_opening_remark = [&] {
    return modules().Find<IntBlackbartext>()->isalreadyshow &&
           obj("txt_int_blackbartext").Text() == "bbt_opn_entrypoint";
  };
  StartAt("dlg_entrypoint_nick1", kTaxi);
  EXPECT_TRUE(says_opening_remark());
  Restart();
  EXPECT_TRUE(says_opening_remark());
  Click(kNick);
  SkipTalk();
  Restart();
  EXPECT_FALSE(says_opening_remark());
}

TEST_F(EntryPointTest, SkippingTheIntroAndTheTalkLosesNothing) {
  StartAt("opn_entrypoint", kTaxi);
  SkipVideo();
  WaitFor(kNick);
  Click(kNick);
  SkipTalk();
  EXPECT_TRUE(Done("opn_entrypoint") && Done("get_taxishape1") && Holds("taxishape1"));
  EXPECT_TRUE(CanClick("gzz_entrypoint_dashboard1"));
}

TEST_F(EntryPointTest, TheTaxiTakesTheForgottenClipAlongAndClosesTheGripsack) {
  // Set before StartAt, so that the saved game reaches use_taxi with the clip neither taken nor
  // used.
  not_done = {"get_goldenclip", "use_goldenclip"};
  StartAt("use_taxi", kTaxi);
  Click("gzz_entrypoint_gripsack1");
  Use("taxi", "gfx_gripsack1_taxi_zone");
  EXPECT_TRUE(Done("get_goldenclip") && Holds("goldenclip"));
  EXPECT_TRUE(CanClick("gho_entrypoint_nicksstuff1"));
  EXPECT_FALSE(obj("gzz_entrypoint_gripsack1").Input());
}

TEST_F(EntryPointTest, QuittingDuringTheSecondTalkGivesTheSnowballBack) {
  StartAt("use_snowball", kTaxi);
  Use("snowball", kGlobe);
  // An assertion that stops the test: the snowball must have left the player's hands, or finding
  // it there after the restart would prove nothing.
  ASSERT_FALSE(Holds("snowball"));
  Restart();
  ASSERT_TRUE(Holds("snowball"));

  Use("snowball", kGlobe);
  TalkThrough();
  // The end of the talk does not open the way out; that comes after the clk_vidgrivvel step, which
  // is waited for next.
  EXPECT_FALSE(obj(kWayOut).Input());
  WaitForStep("clk_vidgrivvel");
  WaitFor(kWayOut);
  EXPECT_TRUE(Done("use_snowball") && Holds("valve") && Holds("hotcocoa"));
  Click(kWayOut);
  EXPECT_EQ(play().Room(), "rm_toystoreyard1");
}

TEST_F(EntryPointTest, GrivvelComesAgainIfHisVisitWasCutShort) {
  StartAt("clk_vidgrivvel", kTaxi);
  SkipVideo();
  WaitFor(kWayOut);
  Restart();
  // The way out was already open before the quit, and it must be open again without the film being
  // played through.
  EXPECT_TRUE(CanClick(kWayOut));
  EXPECT_EQ(obj("anm_entrypoint_func_static_shine").Alpha(), 1);
}

TEST_F(EntryPointTest, OnlyBothPhotosLetTheOrnamentsDown) {
  StartAt("use_cassettebutton", kTaxi);
  Click("gzz_entrypoint_dashboard1");
  Click("gfx_dashboard1_cassettebutton_zone");
  Use("cassettebutton", "gfx_dashboard1_cassettebutton_zone");
  Click("spr_dashboard1_elfboyphoto");
  CloseZone();

  Click("gzz_entrypoint_sunscreen1");
  Click("gfx_sunscreen1_elfboyphoto_zone");
  // One photo alone must leave the icicle out of reach; it can be clicked only after the second
  // photo is in place.
  Use("elfgirlphoto", "gfx_sunscreen1_elfgirlphoto_zone");
  EXPECT_FALSE(CanClick("spr_sunscreen1_icicle"));
  Use("elfboyphoto", "gfx_sunscreen1_elfboyphoto_zone");
  // Measured within the close-up, so the height can be compared after the restart wherever the
  // close-up itself stands. The ornaments must come back lowered, within half a unit of this
  // height.
  const float hanging = obj("spr_sunscreen1_roundsnowflake").PosIn("zz_sunscreen1").y;
  Click("spr_sunscreen1_icicle");
  Restart();

  Click("gzz_entrypoint_sunscreen1");
  EXPECT_NEAR(obj("spr_sunscreen1_roundsnowflake").PosIn("zz_sunscreen1").y, hanging, 0.5);
  Click("spr_sunscreen1_roundsnowflake");
  CloseZone();
  EXPECT_TRUE(Holds("icicle") && Holds("roundsnowflake"));
  EXPECT_TRUE(CanClick("gzz_entrypoint_sunscreen1") && CanClick("gzz_entrypoint_dashboard1"));
}

}  // namespace
}  // namespace sb
