#include "game/script/carried_piece.h"

#include <gtest/gtest.h>

#include <string>

#include "game/hubs.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kBox[] = "spr_sledge_box";
constexpr char kShadow[] = "spr_sledge_box_sh";
constexpr char kSpot[] = "gfx_sledge_spot";
constexpr Vec2 kAway = {100, 200};
constexpr float kLifted = 50;
constexpr float kLying = 1;
constexpr float kFade = 0.2f;
constexpr float kSlowFlight = 300;  // Field pixels a second: long enough to see it on its way.

// A sledge with one box on it and a spot in the snow: a box let go over the spot flies onto it, one let go
// anywhere else goes back to the sledge.
class CarriedPieceTest : public GameFixture {
 protected:
  void SetUp() override {
    AddPlace("rm_sledge", [this](ScriptedPlace&) {
      const CarriedPiece box(level(), kBox,
                             {.shadow = kShadow,
                              .shadow_fade = kFade,
                              .carried_depth = kLifted,
                              .resting_depth = kLying,
                              .flight_speed = kSlowFlight});
      box.Bind([this, box] {
        if (!obj(kBox).Overlaps(kSpot)) return box.Miss();
        box.Release();
        box.FlyTo(obj(kSpot).Pos());
      });
    });
    Start();
    home_ = obj(kBox).Pos();
  }

  Vec2 home_;
};

TEST_F(CarriedPieceTest, ALiftedPieceRisesWithoutItsShadowAndAMissLaysItBackWithIt) {
  play().Press(kBox);
  play().Move(kAway);
  play().Wait(2 * kFade);
  EXPECT_EQ(obj(kBox).Z(), kLifted);
  EXPECT_EQ(obj(kShadow).Alpha(), 0);

  play().Release(kAway);
  play().Wait(2 * kFade);
  EXPECT_EQ(obj(kBox).Pos(), home_) << "the engine puts a missed piece back";
  EXPECT_EQ(obj(kBox).Z(), kLying);
  EXPECT_EQ(obj(kShadow).Alpha(), 1);
}

TEST_F(CarriedPieceTest, APieceLetGoOverItsPlaceFliesOntoItAndLiesThere) {
  const Vec2 spot = obj(kSpot).Pos();
  const Vec2 edge_of_spot = spot + Vec2{100, 0};
  play().Press(kBox);
  play().Move(edge_of_spot);
  play().Release(edge_of_spot);
  play().Step();
  EXPECT_NE(obj(kBox).Pos(), home_) << "it flies from where it fell, not from the sledge";
  EXPECT_NE(obj(kBox).Pos(), spot) << "on its way";
  play().Settle();
  play().Wait(1);
  EXPECT_EQ(obj(kBox).Pos(), spot);
  EXPECT_EQ(obj(kBox).Z(), kLying);
}

TEST_F(CarriedPieceTest, APieceThatIsGoneWhenItIsLetGoCastsNoShadow) {
  play().Press(kBox);
  play().Move(kAway);
  obj(kBox).SetVisible(false);
  play().Release(kAway);
  play().Wait(2 * kFade);
  EXPECT_EQ(obj(kShadow).Alpha(), 0);
}

}  // namespace
}  // namespace sb
