#include <gmock/gmock.h>

#include <string>

#include "levels/level/mg_intercomlock3/intercom_lock.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = TabletRules;

constexpr char kOwner[] = "rm_outsideentrance3";
constexpr char kGate[] = "gmg_outsideentrance3_intercomlock3";
constexpr char kGreen[] = "spr_intercomlock3_add_true";
constexpr char kRed[] = "spr_intercomlock3_add_false";

std::string Tablet(int tablet) { return "spr_intercomlock3_tablet_" + std::to_string(tablet); }
std::string Socket(int socket) { return "obj_intercomlock3_socket_" + std::to_string(socket); }

TEST(TabletRulesTest, SwapsReachTheOrderFromTheStartBoard) {
  Rules::Board board = Rules::kDefault;
  int moves = 0;
  for (int socket = 1; socket <= Rules::kTablets; ++socket) {
    if (board[socket - 1] == socket) continue;
    board = *Rules::Apply(board, {socket, board[socket - 1]});
    ++moves;
  }
  EXPECT_TRUE(Rules::IsSolved(board));
  EXPECT_EQ(moves, 6);  // Tablets 2 and 6 start at home; 1 and 8 swap, and six others go round.
  EXPECT_EQ(Rules::Apply(Rules::kDefault, {8, 8}), Rules::kDefault);
}

// The intercom's tablets, entered from their owner, played by drags.
class IntercomLockTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_intercomlock3", kOwner, kGate); }

  Rules::Board Board() const { return Saved<Rules::Board>(); }
  void Drag(int tablet, const Target& to) {
    play().Drag(Tablet(tablet), to);
    play().Settle();
  }
  // Drags the tablet onto the one in its own socket.
  void PutHome(int tablet) {
    const Rules::Board board = Board();
    const int other = board[tablet - 1];
    if (other != tablet) Drag(tablet, Tablet(other));
  }
  bool AtSocket(int tablet, int socket) const {
    return obj(Tablet(tablet)).Pos() == obj(Socket(socket)).Pos();
  }
};

TEST_F(IntercomLockTest, IsWonBySwappingTabletsIntoOrder) {
  EXPECT_TRUE(CanClick(kGameReset) && CanClick(kGameSkip));
  EXPECT_TRUE(AtSocket(2, 2) && AtSocket(6, 6) && AtSocket(8, 1));

  // Dropped on the wall, a tablet travels back; the red lamp answers and the board is saved as it was.
  Drag(8, Vec2{100, 300});
  EXPECT_TRUE(AtSocket(8, 1));
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_EQ(obj(kRed).Alpha(), 1);
  EXPECT_EQ(obj(kGreen).Alpha(), 0);

  Drag(8, Tablet(1));
  EXPECT_TRUE(AtSocket(1, 1) && AtSocket(8, 8));
  EXPECT_EQ(Board(), (Rules::Board{1, 2, 4, 5, 10, 6, 9, 8, 3, 7}));

  Restart();
  EXPECT_TRUE(AtSocket(1, 1) && AtSocket(8, 8));
  EXPECT_EQ(obj(kRed).Alpha(), 1) << "the order is still wrong";
  EXPECT_EQ(obj(kGreen).Alpha(), 0);
  // The last swap puts two tablets home.
  for (int tablet = 3; tablet < Rules::kTablets; ++tablet) {
    EXPECT_FALSE(Won());
    PutHome(tablet);
  }
  EXPECT_TRUE(Won());
  EXPECT_EQ(obj(kGreen).Alpha(), 1);
  EXPECT_EQ(play().Room(), kOwner);
}

// The winning drop keeps the lock into the win: a press in the lamp's time does nothing, and the win runs
// once.
TEST_F(IntercomLockTest, APressAfterTheWinningDropIsHeldOff) {
  SaveBoard(ToSaved(Rules::Board{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}));
  Restart();
  play().Drag(Tablet(9), Tablet(10));
  play().Wait(0.2f);  // The lamp shows; the win has not begun.
  EXPECT_FALSE(CanClick(Tablet(1)));
  play().Settle();
  EXPECT_TRUE(Won());
  EXPECT_EQ(play().Room(), kOwner);
}

// The winning drop saves its board: a quit before the win's end wins on the next entry.
TEST_F(IntercomLockTest, AQuitBeforeTheWinEndsWinsOnTheNextEntry) {
  SaveBoard(ToSaved(Rules::Board{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}));
  Restart();
  play().Drag(Tablet(9), Tablet(10));
  play().Wait(0.2f);  // The lamp shows; the win has not begun.
  ASSERT_FALSE(Won());
  Restart();
  EXPECT_TRUE(Won());
  EXPECT_EQ(play().Room(), kOwner);
}

TEST_F(IntercomLockTest, ResetsAndSkips) {
  Drag(8, Tablet(1));
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_TRUE(AtSocket(8, 1));
  Click(kGameReset);  // Nothing to undo: the tablets only pulse.
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_EQ(obj(Tablet(5)).Scale(), (Vec2{1, 1}));
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Won());
  EXPECT_TRUE(AtSocket(9, 9));
}

TEST_F(IntercomLockTest, StartsAfreshFromABoardThatPlayCannotReach) {
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kStd, "win_intercomlock3",
                            ToSaved(Rules::Board{1, 1, 3, 4, 5, 6, 7, 8, 9, 10}), [this] { Restart(); }),
      testing::SizeIs(1));
  EXPECT_TRUE(AtSocket(8, 1));
}

}  // namespace
}  // namespace sb
