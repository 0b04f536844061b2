#include <gmock/gmock.h>

#include <string>

#include "game/core/messages.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = GiftRules;

constexpr char kPark[] = "rm_catstownparkext";
constexpr char kGate[] = "gmg_catstownparkext_placinggiftsext";
constexpr char kWin[] = "win_placinggiftsext";
constexpr char kDressed[] = "spr_catstownparkext_zz_tallspruceext_mg_end";
constexpr const char* kKinds[] = {"box", "bow", "label"};

std::string Piece(int phase, int number) {
  return std::string("spr_placinggiftsext_") + kKinds[phase - 1] + "_" + std::to_string(number);
}
std::string Spot(int number) { return "gfx_placinggiftsext_zone_" + std::to_string(number); }

// The gifts under the park's tall spruce, entered from the park.
class PlacingGiftsExtTest : public BonusGameTest {
 protected:
  void SetUp() override {
    // The park's gate opens once the story has come so far.
    EnterGame(kWin, kPark, kGate);
  }
  Rules::Board Board() const { return Saved<Rules::Board>(kWin); }
  void Put(int phase, int number, const Target& where) {
    play().Drag(Piece(phase, number), where);
    play().Settle();
  }
  void PlaceRound(int phase) {
    for (int number = 1; number <= Rules::kPieces; ++number) Put(phase, number, Spot(number));
  }
};

TEST_F(PlacingGiftsExtTest, IsDressedRoundByRoundAndWonOnceWithTheLastLabel) {
  Put(1, 3, Spot(4));  // Another box's spot.
  Put(1, 3, Vec2{100, 200});
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_TRUE(CanClick(Piece(1, 3)));
  PlaceRound(1);
  EXPECT_EQ(Board(), (Rules::Board{{}, Rules::kBows}));
  EXPECT_TRUE(obj("spr_placinggiftsext_boxend_5").Visible() && CanClick(Piece(2, 1)));
  Put(2, 2, Spot(2));

  Restart();
  WaitForHud();
  EXPECT_EQ(Board(), (Rules::Board{{0, 1, 0, 0, 0}, Rules::kBows}));
  EXPECT_TRUE(obj("spr_placinggiftsext_bowend_2").Visible() && !CanClick(Piece(2, 2)));
  EXPECT_FALSE(obj(Piece(3, 1)).IsShown());
  for (const int number : {1, 3, 4, 5}) Put(2, number, Spot(number));
  PlaceRound(3);
  WaitForStep(kWin);
  EXPECT_EQ(play().Room(), kPark);
  EXPECT_EQ(obj(kDressed).Alpha(), 1);
}

TEST_F(PlacingGiftsExtTest, ResetGoesBackToTheBoxesAndADropUnderTheSkipChangesNothing) {
  PlaceRound(1);
  Put(2, 1, Spot(1));
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_FALSE(obj(Piece(2, 1)).IsShown());
  EXPECT_TRUE(CanClick(Piece(1, 1)));

  int wins = 0;
  cmn().AddSubscriber(
      kWin, [&] { ++wins; }, "instant");
  play().Wait(Driver::kPatienceSeconds);
  // A box is held when the skip key wins the game; letting it go on its spot counts for nothing.
  const Vec2 spot = obj(Spot(1)).ToField(obj(Spot(1)).InputRect()->Centre());
  play().Press(Piece(1, 1));
  play().Move(spot);
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  play().Release(spot);
  play().Settle();
  EXPECT_TRUE(Done(kWin));
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Board(), Rules::kSolved);
}

// A drop is no scripted sequence and takes no lock of its own: a box let go on its spot while the general
// lock is held elsewhere lands all the same, and the end of its move lets the lock go.
TEST_F(PlacingGiftsExtTest, ADropTakesNoLockOfItsOwn) {
  const Vec2 spot = obj(Spot(2)).ToField(obj(Spot(2)).InputRect()->Centre());
  play().Press(Piece(1, 2));
  play().Move(spot);
  ASSERT_TRUE(common_impl().Lock(true));
  play().Release(spot);
  play().Wait(0.5f);
  EXPECT_EQ(Board(), (Rules::Board{{0, 1, 0, 0, 0}, Rules::kBoxes}));
  EXPECT_FALSE(interface().IsInputLocked());
}

}  // namespace
}  // namespace sb
