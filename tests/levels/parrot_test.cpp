#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels/level/mg_parrot3/parrot.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = CupRules;

constexpr char kOwner[] = "rm_reception3";
constexpr char kGate[] = "gmg_reception3_parrot3";
constexpr char kBall[] = "spr_parrot3_ball";
constexpr char kRemark[] = "txt_int_blackbartext";
constexpr char kBeaten[] = "bbt_parrot3_beaten";

std::string Cup(int place) { return "obj_parrot3_cup_" + std::to_string(place); }
std::string Light(int stage, const std::string& colour) {
  return "spr_parrot3_lights_num" + std::to_string(stage) + "_add_" + colour;
}

TEST(CupRulesTest, ThreeRightAnswersPassTheStagesAndAWrongOneRepeats) {
  Rules::Board board = Rules::kDefault;
  EXPECT_EQ(Rules::Apply(board, {1, 2}), board);
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    EXPECT_EQ(Rules::Stage(board), stage);
    board = *Rules::Apply(board, {3, 3});
  }
  EXPECT_TRUE(Rules::IsSolved(board));
  EXPECT_EQ(Rules::Stage(board), std::nullopt);
  EXPECT_EQ(Rules::Apply(board, {1, 1}), std::nullopt);
  // The ball follows its cup round the three places, and home.
  int ball = 1;
  for (const Rules::Swap& swap : {Rules::kSwaps[0], Rules::kSwaps[2], Rules::kSwaps[1]})
    ball = Rules::Follow(ball, swap);
  EXPECT_EQ(ball, 1);
}

// The random source is seeded for every run, so each shuffle is the same; the ball lies where it
// shows, under a cup.
class ParrotTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_parrot3", kOwner, kGate); }

  Rules::Board Board() const { return Saved<Rules::Board>(); }
  int BallPlace() const {
    for (int place = 1; place <= Rules::kPlaces; ++place) {
      if (std::abs(obj(Cup(place)).Pos().x - obj(kBall).Pos().x) < 1) return place;
    }
    return 0;
  }
  int WrongPlace() const { return BallPlace() % Rules::kPlaces + 1; }
  bool Lit(int stage, const std::string& colour) const { return obj(Light(stage, colour)).Alpha() == 1; }
};

TEST_F(ParrotTest, IsWonByFollowingTheBallThroughThreeShuffles) {
  EXPECT_TRUE(Lit(1, "blue") && !Lit(1, "green") && !Lit(2, "blue"));
  Click(Cup(WrongPlace()));
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_TRUE(Lit(1, "blue"));

  Click(Cup(BallPlace()));
  EXPECT_EQ(Board(), (Rules::Board{1, 0, 0}));
  EXPECT_TRUE(Lit(1, "green") && Lit(2, "blue"));

  // The stage passed is kept over a restart; the ball starts again under the middle cup.
  Restart();
  EXPECT_TRUE(Lit(1, "green") && Lit(2, "blue"));
  Click(Cup(BallPlace()));
  EXPECT_FALSE(Won());
  Click(Cup(BallPlace()));
  EXPECT_TRUE(Won());
  EXPECT_EQ(obj(kRemark).Text(), kBeaten);
  EXPECT_TRUE(Lit(3, "green") && !Lit(3, "blue"));
  EXPECT_FALSE(CanClick(Cup(1)));

  // A won game is drawn from its win, though the winning answer was not saved.
  Restart();
  EXPECT_TRUE(Lit(1, "green") && Lit(2, "green") && Lit(3, "green"));
  Click("spr_parrot3_screws");
  EXPECT_EQ(play().Room(), Parrot::kName);
  Click("spr_parrot3_lollipop5");
  EXPECT_EQ(play().Room(), kOwner);
  EXPECT_TRUE(Holds("screws") && Done("get_lollipop5"));
  // The owner hides its gate to the game as it shows.
  EXPECT_FALSE(obj(kGate).Visible() || obj(kGate).Input());
}

TEST_F(ParrotTest, ResetsAndSkips) {
  Click(Cup(BallPlace()));
  Click(kGameReset);  // Back to the first stage, against the ball where it lies.
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_TRUE(Lit(1, "blue") && !Lit(1, "green"));
  Click(Cup(BallPlace()));
  EXPECT_EQ(Board(), (Rules::Board{1, 0, 0}));
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Won());
  // Skipped rounds were not won: no word claims they were.
  EXPECT_THAT(obj(kRemark).Text(), testing::Not(testing::HasSubstr("parrot3")));
  EXPECT_TRUE(CanClick("spr_parrot3_screws"));
}

// The lit stage is kept though the game is quit while the next shuffle still plays.
TEST_F(ParrotTest, KeepsAStagePassedOverARelaunchDuringTheNextShuffle) {
  constexpr float kIntoTheShuffleSeconds = 2;
  WaitFor(Cup(1));
  play().Click(Cup(BallPlace()));
  play().Wait(kIntoTheShuffleSeconds);
  ASSERT_FALSE(CanClick(Cup(1))) << "the shuffle is still playing";
  Restart();
  EXPECT_EQ(Board(), (Rules::Board{1, 0, 0}));
  EXPECT_TRUE(Lit(1, "green") && Lit(2, "blue"));
}

// Wherever two cups of a swap overlap, the one drawn over the other stands nearer, lower on the cloth, by
// enough that the one behind still shows its top: no cup hides another, and none is drawn in front of one
// it passes behind. The outer cups' swap is the one that crosses the middle cup.
TEST_F(ParrotTest, EverySwapKeepsTheCupsApartOrOneBehindTheOther) {
  constexpr char kCups[] = "anm_parrot3_cups";
  constexpr float kTopShowing = 40;
  std::vector<std::string> cups;  // In drawing order.
  for (const std::string& part : obj(kCups).Children()) {
    if (!part.starts_with("obj_")) cups.push_back(part);
  }
  ASSERT_EQ(cups.size(), static_cast<std::size_t>(Rules::kPlaces));
  WaitFor(Cup(1));  // The first shuffle has played.
  for (const Rules::Swap& swap : Rules::kSwaps) {
    const std::string clip = "mix_" + std::to_string(swap.a) + "_" + std::to_string(swap.b);
    for (float frame = 0; frame <= obj(kCups).ClipFrames(clip); ++frame) {
      obj(kCups).PoseClip(clip, frame);
      for (std::size_t under = 0; under < cups.size(); ++under) {
        for (std::size_t over = under + 1; over < cups.size(); ++over) {
          const Rect back = obj(cups[under]).BoundsIn();
          const Rect front = obj(cups[over]).BoundsIn();
          if (back.Intersection(front).Empty()) continue;
          EXPECT_GE(front.y - back.y, kTopShowing)
              << clip << " at frame " << frame << ": cup " << under + 1 << " under cup " << over + 1;
        }
      }
    }
  }
}

TEST_F(ParrotTest, StartsAfreshFromABoardThatPlayCannotReach) {
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_parrot3", ToSaved(Rules::Board{0, 1, 0}),
                                    [this] { Restart(); }),
              testing::SizeIs(1));
  EXPECT_TRUE(Lit(1, "blue") && !Lit(2, "green"));
}

}  // namespace
}  // namespace sb
