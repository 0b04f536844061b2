#include <gmock/gmock.h>

#include <string>

#include "levels/levelext/mg_embroideryext/stitch_rules.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = StitchRules;

constexpr char kHouse[] = "rm_juscelinashouseext";
constexpr char kGate[] = "gmg_juscelinashouseext_embroideryext";
constexpr char kWin[] = "win_embroideryext";
constexpr char kNeedle[] = "obj_embroideryext_brush_drag";
constexpr char kTip[] = "obj_embroideryext_brush_tip";
constexpr char kBall[] = "spr_embroideryext_copperballext";
constexpr char kGem[] = "spr_embroideryext_gemstoneext1";

std::string Patch(int patch) { return "spr_embroideryext_" + std::to_string(patch); }
std::string Spool(int thread) { return "spr_embroideryext_paint_" + std::to_string(thread); }

// The sampler, entered from Juscelina's house.
class EmbroideryExtTest : public BonusGameTest {
 protected:
  // The floss is in the sewing box at Juscelina's: the game's gate is open.
  void SetUp() override {
    Begin();
    keep_steps = true;
    EnterGame(kWin, kHouse, kGate);
  }
  Rules::Board Board() const { return Saved<Rules::Board>(kWin); }

  // Lets go of the needle with its point at `point`: picked up where the hit test finds it, or pressed
  // down where it still follows the pointer after a stitch.
  void NeedleTo(Vec2 point) {
    if (engine().GetInput().Dragged() == kNeedle) {
      play().Click(point);
    } else {
      const Vec2 grip = *engine().GetInput().FindHitPoint(kNeedle);
      play().Drag(grip, point + (grip - obj(kTip).PosIn()));
    }
    play().Settle();
  }
  Vec2 Middle(const std::string& object) const { return obj(object).BoundsIn().Centre(); }
  // A point of the patch that no later patch covers.
  Vec2 Corner(int patch) const {
    const Rect box = obj(Patch(patch)).BoundsIn();
    return {box.x + 8, box.y + 8};
  }
  void Stitch(int patch) { NeedleTo(Corner(patch)); }
  bool IsStitched(int patch) const { return obj(Patch(patch)).Alpha() == 0; }
};

// A player takes the needle up by the middle of its shank as readily as by its point; the point still leads.
TEST_F(EmbroideryExtTest, TheNeedleIsTakenUpAnywhereAlongIt) {
  const Vec2 shank = Middle("spr_embroideryext_brush");
  ASSERT_EQ(engine().GetInput().HitTest(shank), kNeedle);
  play().Drag(shank, Middle(Spool(2)) + (shank - obj(kTip).PosIn()));
  play().Settle();
  Stitch(7);
  EXPECT_TRUE(IsStitched(7));
}

TEST_F(EmbroideryExtTest, IsStitchedThreadByThreadAndItsSecondPrizeLeadsBackToTheHouse) {
  Stitch(7);  // No thread on the needle yet: nothing happens, and the move is kept.
  EXPECT_FALSE(IsStitched(7));
  EXPECT_EQ(Board(), Rules::kDefault);
  NeedleTo(Middle(Spool(2)));
  Stitch(1);  // Its symbol is another.
  EXPECT_FALSE(IsStitched(1));
  Stitch(7);
  EXPECT_TRUE(IsStitched(7));
  EXPECT_EQ(engine().GetInput().Dragged(), kNeedle) << "stays in the hand for the next patch";
  Stitch(8);
  NeedleTo({900, 40});  // Put down on the table: the thread comes off.
  Stitch(9);
  EXPECT_FALSE(IsStitched(9));

  Restart();
  WaitForHud();
  EXPECT_TRUE(IsStitched(7) && IsStitched(8) && !IsStitched(9));
  for (int patch = 1; patch <= Rules::kPatches; ++patch) {
    if (IsStitched(patch)) continue;
    NeedleTo(Middle(Spool(Rules::kPatchThreads[patch - 1])));
    Stitch(patch);
  }
  WaitForStep(kWin);
  EXPECT_FALSE(CanClick(kNeedle));
  Click(kGem);
  EXPECT_EQ(play().Room(), "mg_embroideryext");
  Click(kBall);
  EXPECT_EQ(play().Room(), kHouse);
  EXPECT_TRUE(Holds("copperballext") && Holds("gemstoneext"));
  EXPECT_FALSE(obj(kGate).Visible());
}

TEST_F(EmbroideryExtTest, TheWindowWinsOverTheWallUnderItAndResetKeepsTheThread) {
  NeedleTo(Middle(Spool(3)));
  NeedleTo(Middle(Patch(9)));  // Over the wall and its window.
  EXPECT_TRUE(IsStitched(9) && !IsStitched(2));
  NeedleTo({900, 40});
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::kDefault);
  NeedleTo(Middle(Spool(6)));
  Click(kGameReset);
  Stitch(1);
  EXPECT_TRUE(IsStitched(1)) << "the red thread stayed on";

  play().Wait(Driver::kPatienceSeconds);
  NeedleTo({900, 40});
  Click(kGameSkip);
  WaitForStep(kWin);
  EXPECT_EQ(Board(), Rules::kSolved);
  EXPECT_TRUE(CanClick(kBall) && CanClick(kGem));
}

// The finished sampler gives way to the open sewing box: neither the bare patches nor the stitched picture
// stays over it, from the winning stitch on and after a restart.
TEST_F(EmbroideryExtTest, TheWinPutsThePictureAwayForTheBox) {
  const auto picture_gone = [this] {
    return !obj("obj_embroideryext_patch").IsShown() && !obj("obj_embroideryext_patch_colored").IsShown();
  };
  for (int patch = 1; patch < Rules::kPatches; ++patch) {
    NeedleTo(Middle(Spool(Rules::kPatchThreads[patch - 1])));
    Stitch(patch);
  }
  NeedleTo(Middle(Spool(Rules::kPatchThreads[Rules::kPatches - 1])));
  const Vec2 grip = *engine().GetInput().FindHitPoint(kNeedle);
  play().Drag(grip, Corner(Rules::kPatches) + (grip - obj(kTip).PosIn()));
  play().WaitUntil([this] { return obj(kBall).IsShown(); }, "the prizes");
  EXPECT_FALSE(Done(kWin));
  EXPECT_TRUE(picture_gone());
  WaitForStep(kWin);
  EXPECT_TRUE(picture_gone());
  Restart();
  ASSERT_EQ(play().Room(), "mg_embroideryext");
  EXPECT_TRUE(picture_gone());
}

}  // namespace
}  // namespace sb
