/*
 * Plays the yard's puzzles through a simulated pointer and checks what the player then sees, holds
 * and can still press. A test picks its starting step with StartAt, having first set whatever the
 * save must differ in, then opens zones, uses items and waits for steps to finish. Many tests
 * restart midway, because progress has to come back from the save alone, both between steps and
 * inside a half-played board. The chalk and painting boards are also tested by themselves, since
 * their validity rules decide which saved states are resumed and which are set aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "levels/level/rm_toystoreyard1/chalk_board.h"
#include "levels/level/rm_toystoreyard1/painting.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kYard[] = "rm_toystoreyard1";
constexpr char kBrush[] = "obj_showcase1_brush_drag";

// The toy store's yard and its zones, with boards saved as a test needs.
class ToyStoreYardTest : public StoryTest {
 protected:
  void OpenZone(const std::string& zone) { Click("gzz_toystoreyard1_" + zone); }
  // Looks at the part as drawn in the yard, not inside its own zone, so it tells whether the yard
  // reflects what happened in the close-up.
  bool InYardPicture(const std::string& part) { return Shown("spr_toystoreyard1_zz_" + part); }
  // Must come before StartAt, as the edit applies to the profile the test starts from. The lambda
  // copies the step and board, so temporaries may be passed; a second call replaces the first
  // edit.
  void SaveWith(const std::string& step, const SavedValue& board) {
    edit_profile = [=](ProfileState& profile) { profile.Current().steps[step].state = board; };
  }

  // Lets go of the brush at `point`, picking it up first unless it is in the hand.
  void BrushAt(Vec2 point) {
    // The brush stays in the hand between strokes, so a second drag would have nothing on the rack
    // to pick up; a plain click at the point is enough then.
    if (play().GetEngine().GetInput().Dragged().empty()) {
      play().Drag(kBrush, point);
    } else {
      play().Click(point);
    }
    // Lets the dip or stroke play out, so that the next press finds the brush back in the hand.
    play().Wait(1);
  }
  // Dips first, then strokes, since each stroke needs fresh paint. Patches and pots count from 1:
  // Paint(1, 3) dips in pot 3 and strokes kOnPatch[0], {44, 22}, which ToField turns from the
  // zone's own coordinates into the field's. Patch 0 would index before the array.
  void Paint(int patch, int pot) {
    // The middle of the coat lies under the beard, and that of the boots between them.
    constexpr std::array<Vec2, Painting::kPatches> kOnPatch = {
        {{44, 22}, {36, 72}, {-68, 64}, {8, -118}, {44, 114}}};
    BrushAt(play()["obj_showcase1_paints_" + std::to_string(pot)].PosIn());
    BrushAt(play()["zz_showcase1"].ToField(kOnPatch[patch - 1]));
  }
  // The sprite covers the patch while it is unpainted and fades away with the right colour, so
  // painted means an alpha of exactly 0; ask only after the fade has ended.
  bool IsPainted(int patch) { return play()["spr_showcase1_" + std::to_string(patch)].Alpha() == 0; }
  // The showcase open, with the paints, the brush and the picture set out for painting.
  void SetUpPortrait() {
    // The order matters: the gas spray frees the paints in the lamppost zone, and those are the
    // last of the three items laid out in the showcase.
    StartAt("use_gasspray", kYard);
    OpenZone("lamppost1");
    Use("gasspray", "gfx_lamppost1_gasspray_zone");
    Click("spr_lamppost1_paints");
    CloseZone();
    OpenZone("showcase1");
    Click("obj_showcase1_note");
    Click("spr_showcase1_gnomenote");
    Click("gfx_showcase1_hh_coin_zone");
    for (const std::string item : {"softbrush", "gnomeimage", "paints"})
      Use(item, "gfx_showcase1_" + item + "_zone");
  }

  // The pause keeps one find from running into the next press when toys are taken in a row.
  void FindToy(const std::string& key) {
    play().Click("spr_decoratedchristmastree1_" + key);
    play().Wait(1);
  }
};

TEST(ToyStoreYardBoards, RefuseSavesThatPlayCannotReach) {
  ChalkBoard chalk;
  EXPECT_FALSE(chalk.Place(2));
  EXPECT_TRUE(chalk.IsValid());
  // A wrong cross is accepted as a move yet makes the board invalid: play wipes it after judging,
  // so a save holding one cannot be resumed. Adding the winning cross afterwards does not make it
  // solved.
  EXPECT_TRUE(chalk.Place(8));
  EXPECT_FALSE(chalk.IsValid());
  chalk.Place(ChalkBoard::kWinningCell);
  EXPECT_FALSE(chalk.IsSolved());

  Painting painting;
  painting.Fill(1);
  EXPECT_TRUE(painting.IsValid());
  EXPECT_FALSE(painting.Accepts(1, Painting::Paint::kGreen));
  EXPECT_EQ(painting.FirstUnpainted(), 2);
  // Written straight into the array, past Accepts, to build a board that painting by the rules
  // would not give.
  painting.patches[1] = Painting::Paint::kRed;
  EXPECT_FALSE(painting.IsValid());
}

TEST_F(ToyStoreYardTest, CocoaEarnsTheStoryAndThePhoto) {
  StartAt("opn_toystoreyard1", kYard);
  Click("gfx_toystoreyard1_dlg_toystoreyard1_jonathan1_zone");
  TalkThrough();
  Use("hotcocoa", "gfx_toystoreyard1_hotcocoa_zone");
  // Quits before the flashback has been watched. The cocoa is already spent, so the story must
  // still be open and play again, or the photo could not be reached.
  Restart();
  EXPECT_FALSE(Done("clk_jonathanstory"));
  WatchFlashback();
  EXPECT_TRUE(Done("clk_jonathanstory"));
  Click("gfx_toystoreyard1_dlg_toystoreyard1_jonathan2_zone");
  TalkThrough();
  EXPECT_TRUE(Holds("elfgirlphoto"));
  Restart();
  EXPECT_TRUE(Holds("elfgirlphoto") && !Holds("hotcocoa"));
  Click("grm_toystoreyard1_entrypoint");
  EXPECT_EQ(play().Room(), "rm_entrypoint");
}

// The parameter is true when the talk is skipped and false when it is heard to the end; both ways
// must leave the same result.
class JonathansMapTest : public ToyStoreYardTest, public testing::WithParamInterface<bool> {};

TEST_P(JonathansMapTest, IsGivenOnceAndOpensTheRoad) {
  StartAt("use_bunny", kYard);
  EXPECT_FALSE(CanClick("grm_toystoreyard1_mainstreet1"));
  Use("bunny", "gfx_toystoreyard1_bunny_zone");
  GetParam() ? SkipTalk() : TalkThrough();
  // Counts the item instead of asking whether it is held, so a map given twice, by the talk and
  // again by the skip, would fail.
  EXPECT_EQ(std::ranges::count(play().Items(), "inv_routetocenter"), 1);
  EXPECT_TRUE(obj("anm_toystoreyard1_static_jonathan").Playing());
  Use("routetocenter", "gfx_toystoreyard1_routetocenter_zone");
  Restart();
  Click("grm_toystoreyard1_mainstreet1");
  EXPECT_EQ(play().Room(), "rm_mainstreet1");
}
INSTANTIATE_TEST_SUITE_P(SkippedOrHeard, JonathansMapTest, testing::Bool());

TEST_F(ToyStoreYardTest, TheBoxEndsTheChapterEvenAfterQuittingInTheVideo) {
  StartAt("use_box", kYard);
  Use("box", "gfx_toystoreyard1_box_zone");
  // The restart falls after the box is used but before the video ends, so the video has to start
  // again and the chapter must not yet count as finished.
  Restart();
  EXPECT_FALSE(Done("clk_outro1"));
  SkipVideo();
  EXPECT_TRUE(Done("clk_outro1"));
  EXPECT_EQ(play().Room(), "rm_townsquare2");
}

TEST_F(ToyStoreYardTest, OnlyTheCentreCrossWinsTheChalkGame) {
  StartAt("get_chalk", kYard);
  OpenZone("forgedgates1");
  Click("gfx_forgedgates1_boltpart_zone");
  Click("spr_forgedgates1_chalk");
  CloseZone();
  OpenZone("childrenstown1");
  EXPECT_FALSE(CanClick("spr_childrenstown1_musicbox1"));
  Use("chalk", "gfx_childrenstown1_chalk_zone");

  play().Click("obj_childrenstown1_8_click");
  EXPECT_TRUE(Shown("obj_childrenstown1_8"));
  play().Click(play()["obj_childrenstown1_5_click"].PosIn());  // Too soon: the cross is still being judged.
  play().Wait(1);
  // The losing cross is wiped and the early press was dropped, not queued: had it been kept, cell
  // 5 would now show the winning cross.
  EXPECT_FALSE(Shown("obj_childrenstown1_8") || Shown("obj_childrenstown1_5"));

  Restart();
  OpenZone("childrenstown1");
  play().Click("obj_childrenstown1_5_click");
  // A press during the winning cross neither spoils it nor is drawn.
  play().Click(play()["obj_childrenstown1_8_click"].PosIn());
  WaitForStep("clk_childrenstown1int");
  EXPECT_FALSE(Shown("obj_childrenstown1_8"));
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow) << "the marching guard says it all";
  // A won board is kept and drawn after a restart, but its cells take no more presses.
  Restart();
  OpenZone("childrenstown1");
  EXPECT_TRUE(Shown("obj_childrenstown1_5"));
  EXPECT_FALSE(CanClick("obj_childrenstown1_9_click"));
  Click("spr_childrenstown1_cassettebutton");
  EXPECT_TRUE(Holds("cassettebutton"));
}

TEST_F(ToyStoreYardTest, AWonChalkBoardRetriesItsStep) {
  // The save has the winning cross but not the finished step, as when the player quits between the
  // two. Opening the zone must finish the step with no press, since a solved board has no move
  // left to trigger it.
  SaveWith("clk_childrenstown1int", ToSaved(ChalkBoard::Solved()));
  StartAt("clk_childrenstown1int", kYard);
  OpenZone("childrenstown1");
  WaitForStep("clk_childrenstown1int");
  WaitFor("spr_childrenstown1_cassettebutton");
  EXPECT_TRUE(Done("clk_childrenstown1int") && CanClick("spr_childrenstown1_cassettebutton"));
}

TEST_F(ToyStoreYardTest, ADamagedChalkBoardStartsAgainWithOneWarning) {
  ChalkBoard damaged;
  // Cell 9 is a wrong cross, so the board fails its validity check and is replaced by an empty
  // one, on which cell 5 still wins.
  damaged.Place(9);
  StartAt("clk_childrenstown1int", kYard);
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "clk_childrenstown1int", ToSaved(damaged),
                                    [this] {
                                      Restart();
                                      OpenZone("childrenstown1");
                                    }),
              testing::SizeIs(1));
  EXPECT_FALSE(Shown("obj_childrenstown1_9"));
  Click("obj_childrenstown1_5_click");
  WaitForStep("clk_childrenstown1int");
}

TEST_F(ToyStoreYardTest, TheTreeSearchSurvivesARestartAndOpensTheGates) {
  // Leaves the pink step in the tree, so the test takes it by hand before the search.
  not_done = {"get_pinkstep"};
  StartAt("use_icicle", kYard);
  OpenZone("decoratedchristmastree1");
  Click("spr_decoratedchristmastree1_pinkstep");
  Use("icicle", "gfx_decoratedchristmastree1_icicle_zone");
  // The icicle alone does not bare these toys; their patch has to be pressed off first.
  EXPECT_FALSE(CanClick("spr_decoratedchristmastree1_eee") || CanClick("spr_decoratedchristmastree1_fff"));
  Click("obj_decorativechristmastree1_patch_top");
  FindToy("aaa");

  Restart();
  EXPECT_FALSE(InYardPicture("decoratedchristmastree1_mho_end"));
  OpenZone("decoratedchristmastree1");
  EXPECT_FALSE(Shown("spr_decoratedchristmastree1_aaa"));
  // The toy found before the restart stays found and the top patch is not pressed again; only the
  // bottom one is left to clear.
  Click("obj_decorativechristmastree1_patch_bottom");
  for (const char* key : {"bbb", "ccc", "ddd", "eee", "fff"}) FindToy(key);
  play().Wait(1);
  Click(kFieldCentre);  // Closes the win dialog.
  play().WaitUntil([this] { return Holds("boltpart"); }, "the bolt");
  play().Settle();
  EXPECT_TRUE(InYardPicture("decoratedchristmastree1_mho_end"));
  EXPECT_FALSE(CanClick("gzz_toystoreyard1_decoratedchristmastree1"));

  OpenZone("forgedgates1");
  Use("boltpart", "gfx_forgedgates1_boltpart_zone");
  Click("grm_toystoreyard1_warehousedeadend1");
  EXPECT_EQ(play().Room(), "rm_warehousedeadend1");
}

TEST_F(ToyStoreYardTest, ATreeWonBeforeThePinkStepIsTakenWaitsForItToClose) {
  not_done = {"get_pinkstep"};
  StartAt("use_icicle", kYard);
  OpenZone("decoratedchristmastree1");
  Use("icicle", "gfx_decoratedchristmastree1_icicle_zone");
  Click("obj_decorativechristmastree1_patch_top");
  Click("obj_decorativechristmastree1_patch_bottom");
  for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"}) FindToy(key);
  play().Wait(1);
  Click(kFieldCentre);
  play().WaitUntil([this] { return Holds("boltpart"); }, "the bolt");
  play().Settle();
  // The search is won, but the pink step still lies in the zone, so the close-up stays open with
  // its win dialog gone. Taking the step is what closes it and removes its gate.
  EXPECT_TRUE(common().IsInSubRoom());
  EXPECT_FALSE(play()["obj_decoratedchristmastree1_win_decoratedchristmastree1_root"].IsShown());
  Click("spr_decoratedchristmastree1_pinkstep");
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_FALSE(CanClick("gzz_toystoreyard1_decoratedchristmastree1"));
}

TEST_F(ToyStoreYardTest, TheLampGivesTheStepThatMendsTheLadder) {
  // Puts the note and the cut pipe back, to show that the pipe can be taken only after the note is
  // read.
  not_done = {"clk_lamppost1note", "get_pipecut"};
  StartAt("use_stainedglass", kYard);
  OpenZone("lamppost1");
  EXPECT_FALSE(CanClick("spr_lamppost1_pipecut"));
  Click("spr_lamppost1_note");
  Click("spr_lamppost1_note_big");
  Click("spr_lamppost1_pipecut");
  Use("stainedglass", "gfx_lamppost1_stainedglass_zone");
  Click("spr_lamppost1_yellowstep");
  CloseZone();

  OpenZone("childrenstown1");
  Use("pinkstep", "gfx_childrenstown1_pinkstep_zone");
  // One step is not enough: the valve stays out of reach until the yellow step from the lamp joins
  // the pink one.
  EXPECT_FALSE(CanClick("spr_childrenstown1_valve3"));
  Use("yellowstep", "gfx_childrenstown1_yellowstep_zone");
  Click("spr_childrenstown1_musicbox1");
  Click("spr_childrenstown1_valve3");
  EXPECT_TRUE(Holds("pipecut") && Holds("musicbox1") && Done("get_valve3"));
}

TEST_F(ToyStoreYardTest, ThePortraitTakesOnlyItsOwnColoursAndResumes) {
  SetUpPortrait();

  // A click takes the brush up too, and it stays in the hand until the next click.
  play().Click(kBrush);
  EXPECT_EQ(play().GetEngine().GetInput().Dragged(), kBrush);
  // Patch 1 takes pot 3, so pot 1 must leave it bare.
  Paint(1, 1);
  EXPECT_FALSE(IsPainted(1));
  Paint(1, 3);
  Paint(2, 2);
  // Patch 3 takes pot 2, the colour just used on patch 2, so a refusal here can only mean that the
  // brush is dry, not that the colour is wrong.
  BrushAt(play()["spr_showcase1_3"].BoundsIn().Centre());
  EXPECT_FALSE(IsPainted(3)) << "a stroke uses up the paint";

  Restart();
  OpenZone("showcase1");
  EXPECT_TRUE(IsPainted(1) && IsPainted(2) && !IsPainted(3));
  Paint(3, 2);
  Paint(4, 1);
  Paint(5, 1);
  WaitForStep("clk_showcase1int");
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow) << "the gnome's coin says it all";
  Restart();
  OpenZone("showcase1");
  EXPECT_FALSE(CanClick(kBrush));
  Click("spr_showcase1_goldcoin");
  EXPECT_TRUE(Holds("goldcoin"));
  EXPECT_FALSE(CanClick("gzz_toystoreyard1_showcase1"));
}

// The brush is set out posed for its first dip, and rests on its rack. It is carried by its tip, and its
// dip and its stroke play with the brush brought to the pointer in the puzzle's frame, its animation standing
// that far from the pointer; after either it is back on the brush, in the hand.
TEST_F(ToyStoreYardTest, TheBrushDipsAndPaintsWhereThePointerIs) {
  constexpr char kBrushAnimation[] = "anm_showcase1_brush";
  constexpr char kBrushDrawn[] = "obj_showcase1_brush";
  // How far the drawn brush lies from its animation's origin during the dip; the stroke has its
  // own reach. With the pointer at {700, 400}, the dipping animation stands at {98, 52}.
  constexpr Vec2 kDipReach{602, 348};
  constexpr Vec2 kStrokeReach{637, 322};
  SetUpPortrait();
  const auto expect_at = [](Vec2 pos, Vec2 expected, const std::string& when, float within = 0.01f) {
    EXPECT_NEAR(pos.x, expected.x, within) << when;
    EXPECT_NEAR(pos.y, expected.y, within) << when;
  };
  // Set out means frame 0 of the dip animation with the brush drawn exactly at its tip object. A
  // restart must restore this pose too, not just the laying out of the items.
  const auto expect_set_out = [&](const std::string& when) {
    EXPECT_EQ(obj(kBrushAnimation).Get(Prop::kAnimFunc).value_or("").Text(), "use_brush_mg") << when;
    EXPECT_EQ(obj(kBrushAnimation).Number(Prop::kFrame), 0) << when;
    expect_at(obj(kBrushDrawn).PosIn(), obj("obj_showcase1_brush_tip").PosIn(), "on its rack, " + when);
  };
  expect_set_out("set out");
  Restart();
  OpenZone("showcase1");
  expect_set_out("after a restart");

  const Vec2 pot = play()["obj_showcase1_paints_3"].PosIn();
  play().Press(play()[kBrush].BoundsIn().Centre() + Vec2{40, 0});  // By the handle.
  play().Move(pot + Vec2{0, -30});
  expect_at(obj("obj_showcase1_brush_tip").PosIn(), pot + Vec2{0, -30}, "the tip, carried");
  play().Move(pot);
  play().Release(pot);
  play().Wait(0.1f);
  expect_at(obj(kBrushAnimation).Pos(), pot - kDipReach, "dipping");
  // The wide tolerance allows for the brush moving within the dip, which is caught here after a
  // tenth of a second.
  expect_at(obj(kBrushDrawn).PosIn(), pot, "the brush's tip in the pot", 10);
  play().Wait(1);
  // An empty Vec2 is the origin: the offset for the dip must be undone, or the brush would be
  // drawn away from the hand.
  expect_at(obj(kBrushAnimation).Pos(), {}, "after the dip");
  ASSERT_EQ(play().GetEngine().GetInput().Dragged(), kBrush);

  // The same point Paint uses for patch 1, whose colour is in pot 3, so this click is a stroke
  // that takes.
  const Vec2 coat = play()["zz_showcase1"].ToField({44, 22});
  play().Click(coat);
  play().Wait(0.1f);
  expect_at(obj(kBrushAnimation).Pos(), coat - kStrokeReach, "painting");
  play().Wait(1);
  expect_at(obj(kBrushAnimation).Pos(), {}, "after the stroke");
  EXPECT_TRUE(IsPainted(1));
  EXPECT_EQ(play().GetEngine().GetInput().Dragged(), kBrush);
}

TEST_F(ToyStoreYardTest, APortraitSavedFinishedIsWonWhenTheWindowOpens) {
  // All patches are saved in their target colours but the step is not done; opening the showcase
  // must complete it without a stroke, as no bare patch is left to paint.
  SaveWith("clk_showcase1int", ToSaved(Painting::kTarget));
  StartAt("clk_showcase1int", kYard);
  OpenZone("showcase1");
  WaitForStep("clk_showcase1int");
  WaitFor("spr_showcase1_goldcoin");
  EXPECT_TRUE(Done("clk_showcase1int") && CanClick("spr_showcase1_goldcoin"));
}

}  // namespace
}  // namespace sb
