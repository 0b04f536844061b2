#include <gmock/gmock.h>

#include <string>

#include "levels/level/mg_defrost2/defrost.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = RingRules;

constexpr char kOwner[] = "rm_sewingstreet2";
constexpr char kGate[] = "gmg_sewingstreet2_defrost2";
constexpr char kTarget[] = "obj_defrost2_target_root";

std::string Piece(int piece) { return "spr_defrost2_part" + std::to_string(piece); }
std::string Circle(int ring) { return "spr_defrost2_circle_" + std::to_string(ring); }

// The frozen rings, entered from their owner, turned by clicks on their halves.
class DefrostTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_defrost2", kOwner, kGate); }

  Rules::Board Board() const { return Saved<Rules::Board>(); }
  // Clicks the left half of the ring, which turns it one notch counter-clockwise, until it stands there.
  void TurnTo(int ring, int position) {
    while (Board().ring[ring - 1] != position) {
      const auto point = PointOf(Circle(ring), obj(kTarget).PosIn().x, true);
      ASSERT_TRUE(point) << Circle(ring);
      Click(*point);
    }
  }
  void Set(int piece) {
    TurnTo(Rules::RingOf(piece), Rules::PlaceablePosition(piece));
    Click(Piece(piece));
    ASSERT_TRUE(Board().set[piece - 1] || Won()) << piece;
  }
};

TEST_F(DefrostTest, IsWonByTurningTheRingsAndSettingEveryPiece) {
  EXPECT_TRUE(CanClick(kGameReset) && CanClick(kGameSkip));
  Click(Piece(3));  // In front of an empty sector, but tilted.
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_FALSE(CanClick(Piece(2)));  // The outer ring waits for the inner one.

  // The right half turns clockwise.
  Click(*PointOf(Circle(1), obj(kTarget).PosIn().x, false));
  EXPECT_EQ(Board().ring[0], 3);
  for (const int piece : {1, 3, 5, 7}) Set(piece);
  // Piece 11 now faces the place of piece 1, which is taken.
  TurnTo(Rules::kInner, 5);
  Click(Piece(11));
  EXPECT_FALSE(Board().set[10]);
  EXPECT_EQ(obj(Piece(11)).GetColor(), (Color{1, 1, 1}));

  Restart();
  EXPECT_TRUE(Board().set[6] && !Board().set[8]);
  EXPECT_EQ(obj(Piece(7)).Parent(), kTarget);
  for (const int piece : {9, 11, 13, 15}) Set(piece);
  EXPECT_FALSE(CanClick(Circle(1)));
  for (int piece = 2; piece <= Rules::kPieces; piece += 2) Set(piece);
  EXPECT_TRUE(Won());
  EXPECT_EQ(play().Room(), kOwner);
}

TEST_F(DefrostTest, ResetsAndSkips) {
  Set(1);
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_EQ(obj(Piece(1)).Parent(), "obj_defrost2_1_pieces_root");
  Click(kGameReset);  // Even the start board is laid out again, and saved.
  EXPECT_EQ(Board(), Rules::kDefault);
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Won());
  EXPECT_EQ(obj(Piece(16)).Parent(), kTarget);
}

TEST_F(DefrostTest, StartsAfreshFromABoardThatPlayCannotReach) {
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_defrost2",
                                    ToSaved(Rules::Board{{9, 2}, {false, true}}), [this] { Restart(); }),
              testing::SizeIs(1));
  EXPECT_EQ(obj(Piece(2)).Parent(), "obj_defrost2_2_pieces_root");
  Set(1);
  EXPECT_EQ(Board(), (Rules::Board{{4, 2}, {true}}));
}

}  // namespace
}  // namespace sb
