#include <gmock/gmock.h>

#include <string>

#include "levels/level/mg_bell2/bell.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Board = CastingRules::Board;

constexpr char kOwner[] = "rm_kiosk2";
constexpr char kGate[] = "gmg_kiosk2_bell2";
constexpr char kSwitch[] = "obj_bell2_clk_fire";
constexpr char kStove[] = "anm_bell2_clk_switch";
constexpr char kLadle[] = "spr_bell2_ladle";
constexpr char kFullLadle[] = "anm_bell2_use_ladle";
constexpr char kLadleCarrier[] = "obj_bell2_drag_ladle";
constexpr char kMould[] = "anm_bell2_form";
constexpr char kMouldZone[] = "obj_bell2_clk_form";
constexpr char kOldBell[] = "spr_bell2_bell_old";
constexpr char kSilver[] = "spr_bell2_silver";
constexpr char kKey[] = "spr_bell2_key";
constexpr char kBox[] = "anm_bell2_box";
constexpr char kBrace[] = "obj_bell2_box_brace2_get";
constexpr char kBraceSprite[] = "spr_bell2_box_brace2";
constexpr float kBraceGlide = 0.05f;
// The first step of a drag lifts the brace out with its zone; from there on it glides.
constexpr Vec2 kBraceLiftedOut{-20, -10};
constexpr char kTongs[] = "obj_bell2_tongs";
constexpr Vec2 kBenchTop{620, 200};

// The bell casting, entered from the kiosk, played by drags.
class BellTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_bell2", kOwner, kGate); }

  Board Saved() const { return StoryGameTest::Saved<Board>(); }
  void Drag(const Target& from, const Target& to) {
    play().Drag(from, to);
    play().Settle();
  }
  // The hand takes the brace out of the box, carries it over the mould in one step and lets go after
  // `held` seconds there.
  void DropBraceOnMould(float held) {
    const Vec2 taken_at = play().PointOf(kBrace);
    const Vec2 over_mould = obj(kMould).ToField(obj(kMould).InputRect()->Centre());
    play().Press(taken_at);
    play().Move(taken_at + kBraceLiftedOut);
    play().Move(over_mould);
    play().Wait(held);
    play().Release(over_mould);
    play().Settle();
  }
  void Prepare() {
    Click(kSwitch);
    Drag(kLadle, kStove);
    Drag(kKey, kBox);
    Click(kMouldZone);
  }
};

TEST_F(BellTest, IsCastByHandAndTheRewardTaken) {
  Drag(kKey, kBox);  // The ladle is not on the stove yet.
  EXPECT_TRUE(obj(kKey).Visible());
  Drag(kLadle, kStove);
  Drag(kOldBell, kFullLadle);  // The stove is cold.
  EXPECT_TRUE(obj(kOldBell).Visible());
  Click(kSwitch);
  Drag(kOldBell, kFullLadle);
  Drag(kSilver, kFullLadle);    // One metal at a time.
  Drag(kFullLadle, kBenchTop);  // The mould is open: the metal stays in the ladle.
  EXPECT_EQ(Saved(), (Board{.clk_fire = true, .use_ladle = true, .use_oldbell = true}));

  // Poured into a mould that nothing holds together, the bronze runs out and the casting starts over.
  Click(kMouldZone);
  Drag(kFullLadle, kBenchTop);
  EXPECT_EQ(Saved(), CastingRules::kDefault);
  EXPECT_TRUE(obj(kLadle).Visible() && obj(kOldBell).Visible());

  Prepare();
  DropBraceOnMould(kBraceGlide);
  Restart();
  EXPECT_EQ(
      Saved(),
      (Board{.clk_fire = true, .use_ladle = true, .use_key = true, .use_brace = true, .clk1_form = true}));
  Drag(kTongs, kMould);  // Nothing to cool yet.
  EXPECT_TRUE(obj(kTongs).Visible());
  Drag(kSilver, kFullLadle);
  Drag(kFullLadle, kBenchTop);
  Drag(kOldBell, kFullLadle);
  Restart();
  EXPECT_TRUE(obj(kFullLadle).Input());  // Full, and ready to pour.
  Drag(kFullLadle, kBenchTop);
  EXPECT_EQ(obj("anm_bell2_form_add").Alpha(), 1);
  Drag(kTongs, kMould);
  EXPECT_TRUE(Won() && Holds("ringingbell"));
  EXPECT_EQ(play().Room(), kOwner);
}

// Both ladles have a home on the bench that every drop brings them back to: the loose one hangs by its handle
// on the hook, the full one stands on the stove.
TEST_F(BellTest, EachLadleGoesBackToItsHomeAfterEveryDrop) {
  constexpr Vec2 kHook{127, 54};
  constexpr Vec2 kOnStove{-171, 0};
  const auto expect_home = [this](const char* ladle, Vec2 home, float depth) {
    EXPECT_EQ(obj(ladle).Pos(), home) << ladle;
    EXPECT_EQ(obj(ladle).Z(), depth) << ladle;
  };
  expect_home(kLadle, kHook, 2);
  EXPECT_EQ(engine().GetInput().HitTest(kHook + Vec2{0, 12}), kLadle) << "taken by its handle on the hook";
  Drag(kLadle, kBenchTop);
  expect_home(kLadle, kHook, 2);
  Drag(kLadle, kStove);
  EXPECT_FALSE(obj(kLadle).Visible());
  expect_home(kFullLadle, kOnStove, 0.5f);

  Click(kSwitch);
  Drag(kOldBell, kFullLadle);
  Drag(kFullLadle, kBenchTop);  // The mould is open: the metal stays in the ladle, which goes back.
  expect_home(kFullLadle, kOnStove, 0.5f);
  EXPECT_TRUE(obj(kFullLadle).Input());
}

// Carried, a ladle follows the pointer by a fixed hold wherever it was taken: the loose one stands on the
// pointer, the full one that far up and to the left of it, so that the pointer lies on its handle. The hand
// holds the one carrier of both, which the ladle follows.
TEST_F(BellTest, ACarriedLadleHangsFromThePointerByItsHandle) {
  constexpr Vec2 kFullLadleHold{646, 187};
  const auto carry = [this](const char* ladle, Vec2 hold) {
    const Vec2 bowl = obj(ladle).BoundsIn().Centre() + Vec2{0, 30};  // Wherever the hand takes it.
    play().Press(bowl);
    EXPECT_EQ(engine().GetInput().Dragged(), kLadleCarrier) << ladle;
    for (const Vec2 pointer : {Vec2{640, 150}, Vec2{700, 260}}) {
      play().Move(pointer);
      EXPECT_EQ(obj(ladle).Pos(), pointer - hold) << ladle << " taken at " << bowl.x << ", " << bowl.y;
    }
    play().Release(Vec2{700, 260});
    play().Settle();
  };
  carry(kLadle, {});
  Drag(kLadle, kStove);
  Click(kSwitch);
  Drag(kOldBell, kFullLadle);
  carry(kFullLadle, kFullLadleHold);  // The mould is open: the ladle goes back full.
  EXPECT_TRUE(obj(kFullLadle).Input());
}

// Taken out of the box, a brace leaves its zone for the bench itself and glides after the pointer at every
// step; let go where nothing takes it, it goes back into its zone and glides home to the zone's origin.
TEST_F(BellTest, ACarriedBraceGlidesAfterThePointerAndBackIntoTheBox) {
  constexpr char kRoot[] = "mg_bell2";
  Drag(kLadle, kStove);
  Drag(kKey, kBox);  // The mould is open: no brace holds on it yet.
  const Vec2 zone_home = obj(kBrace).Pos();
  ASSERT_EQ(obj(kBraceSprite).Parent(), kBrace);
  ASSERT_EQ(obj(kBraceSprite).Pos(), Vec2{});

  play().Press(obj(kBrace).PosIn() +
               Vec2{20, 8});  // Off the brace's middle, which then glides to the pointer.
  ASSERT_EQ(engine().GetInput().Dragged(), kBrace);
  for (const Vec2 pointer : {Vec2{700, 300}, Vec2{480, 390}}) {
    play().Move(pointer);
    EXPECT_EQ(obj(kBraceSprite).Parent(), kRoot) << "carried to " << pointer.x << ", " << pointer.y;
    EXPECT_NE(obj(kBraceSprite).Pos(), pointer) << "it glides, a frame after the step";
    play().Wait(kBraceGlide);
    EXPECT_EQ(obj(kBraceSprite).Pos(), pointer) << "after the glide";
    EXPECT_EQ(obj(kBraceSprite).PosIn(), pointer) << "the bench's origin is the field's";
  }
  const Vec2 carried_at = obj(kBraceSprite).PosIn();
  play().Release(Vec2{480, 390});
  EXPECT_EQ(obj(kBraceSprite).Parent(), kBrace);
  EXPECT_EQ(obj(kBrace).Pos(), zone_home);
  const Vec2 on_the_way = obj(kBraceSprite).PosIn();
  EXPECT_LT((on_the_way - carried_at).Length(), (on_the_way - obj(kBrace).PosIn()).Length())
      << "it starts back from the hand";
  play().Wait(kBraceGlide);
  EXPECT_EQ(obj(kBraceSprite).Pos(), Vec2{});
  EXPECT_TRUE(obj(kBraceSprite).Visible()) << "the open mould takes no brace";
  EXPECT_FALSE(Saved().use_brace);
}

// A brace is let go where its glide has brought it: a flick that reaches the mould before the brace does
// leaves the brace short of it, and it goes back into the box; held there until it has glided over the
// mould, it fastens it.
TEST_F(BellTest, ABraceFastensTheMouldOnlyOnceItsGlideHasReachedIt) {
  Prepare();
  struct Drop {
    float held_over_mould;
    bool fastens;
  };
  for (const Drop drop : {Drop{0, false}, Drop{kBraceGlide, true}}) {
    DropBraceOnMould(drop.held_over_mould);
    EXPECT_EQ(Saved().use_brace, drop.fastens) << "held " << drop.held_over_mould << " s";
    EXPECT_EQ(obj(kBraceSprite).Parent(), kBrace);
    EXPECT_EQ(obj(kBraceSprite).Pos(), Vec2{}) << "back in the box";
    EXPECT_EQ(obj(kBraceSprite).Visible(), !drop.fastens);
  }
}

// The old bell and the ingot go into the ladle where their middle is let go: with only a rim over the bowl
// they are missed and lie back on the bench, taken again by all of their shape.
TEST_F(BellTest, TheMetalsGoIntoTheLadleByTheirMiddle) {
  Drag(kLadle, kStove);
  Click(kSwitch);
  const Rect taken_by = *obj(kFullLadle).InputRect();
  const Vec2 corner = obj(kFullLadle).ToField({taken_by.x, taken_by.y});
  const Rect bowl{corner.x, corner.y, taken_by.w, taken_by.h};
  for (const char* metal : {kOldBell, kSilver}) {
    const Rect shape = obj(metal).BoundsIn();
    const Vec2 middle = obj(metal).PosIn();
    const Vec2 rim_over_bowl{bowl.x + bowl.w + shape.w / 4, bowl.Centre().y};
    play().Press(middle);
    play().Move(rim_over_bowl);
    EXPECT_EQ(obj(metal).InputRect(), Rect::Around({0, 0}, {2, 2})) << metal;
    ASSERT_LT(shape.x + rim_over_bowl.x - middle.x, bowl.x + bowl.w) << metal << "'s rim is over the bowl";
    play().Release(rim_over_bowl);
    play().Settle();
    EXPECT_TRUE(obj(metal).Visible()) << metal << " dropped with only its rim over the bowl";
    EXPECT_EQ(obj(metal).InputRect(), std::nullopt) << metal;
    EXPECT_EQ(obj(metal).PosIn(), middle) << metal;
  }
  Drag(kOldBell, kFullLadle);
  EXPECT_FALSE(obj(kOldBell).Visible());
}

TEST_F(BellTest, ResetAndSkipHoldTheBenchUntilTheyEnd) {
  const Vec2 stove_switch = play().PointOf(kSwitch);
  const Vec2 reset = play().PointOf(kGameReset);
  Prepare();
  play().Click(reset);
  play().Wait(0.5f);  // Black, and on the way back.
  play().Click(stove_switch);
  play().Settle();
  EXPECT_EQ(Saved(), CastingRules::kDefault);
  EXPECT_TRUE(obj(kSwitch).Input());

  // A move under way keeps the reset out, so that it cannot finish onto the reset board.
  play().Click(stove_switch);
  play().Click(reset);
  play().Settle();
  EXPECT_TRUE(Saved().clk_fire);

  play().Wait(Driver::kPatienceSeconds);
  const Vec2 skip = play().PointOf(kGameSkip);
  Drag(kLadle, kStove);
  play().Click(skip);
  play().Wait(0.5f);
  EXPECT_EQ(cmn().FindEntry("win_bell2")->state, ToSaved(Board{.clk_fire = true, .use_ladle = true}));
  play().Click(skip);
  play().Settle();
  EXPECT_TRUE(Won());
  EXPECT_EQ(Saved(), CastingRules::kSolved) << "the skip's winning board is saved";
}

TEST_F(BellTest, StartsAfreshFromABoardThatPlayCannotReach) {
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_bell2", ToSaved(Board{.use_brace = true}),
                                    [this] { Restart(); }),
              testing::SizeIs(1));
  EXPECT_TRUE(obj(kMouldZone).Input());
  EXPECT_TRUE(obj(kLadle).Visible());
}

}  // namespace
}  // namespace sb
