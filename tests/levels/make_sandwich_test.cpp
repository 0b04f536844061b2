/*
 * Checks the order of the sandwich recipe on its rules alone, then plays the same recipe with
 * drags in the mini-game. Basil butter is made once and serves two sandwiches, each built from the
 * same eleven moves and ended by a cut. The played tests read the saved board to see which steps
 * were accepted, and cover a restart, a refused drop, reset, skip and a saved board that breaks
 * the rules.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "levels/level/mg_makesandwich3/make_sandwich.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = RecipeRules;
using Move = Rules::Move;

constexpr char kOwner[] = "rm_kitchen3";
constexpr char kGate[] = "gmg_kitchen3_makesandwich3";
constexpr char kKnife[] = "obj_makesandwich3_knife";
constexpr char kSideSlice[] = "spr_makesandwich3_breadcut1";

std::string Place(const std::string& word) { return "obj_makesandwich3_" + word; }

TEST(RecipeRulesTest, EveryStepComesInItsTurnAndTheRecipeEndsSolved) {
  // The loaf and the slice are each cut twice for one sandwich, and the butter, cheese, ham and
  // top must follow in that order.
  const std::vector<Move> sandwich = {Move::kCutHam,  Move::kCutCheese, Move::kCutLoaf,      Move::kCutSlice,
                                      Move::kCutLoaf, Move::kCutSlice,  Move::kSpreadButter, Move::kLayCheese,
                                      Move::kLayHam,  Move::kLayTop,    Move::kCutSandwich};
  Rules::Board board = Rules::Default();
  EXPECT_FALSE(Rules::Apply(board, Move::kRunMixer));  // Nothing in it yet.
  // These four moves stand outside the rounds because the basil butter is not made again for the
  // second sandwich.
  for (const Move move :
       {Move::kBasilIntoMixer, Move::kButterIntoMixer, Move::kRunMixer, Move::kTakeBasilButter})
    board = *Rules::Apply(board, move);
  for (int round = 1; round <= 2; ++round) {
    EXPECT_EQ(Rules::Sandwich(board), round);
    for (const Move move : sandwich) {
      // Asked before each move, this shows that even the second sandwich is not enough until its
      // final cut.
      EXPECT_FALSE(Rules::IsSolved(board));
      const auto next = Rules::Apply(board, move);
      // Apply gives no board for a refused move, so this must stop the test before the result is
      // dereferenced.
      ASSERT_TRUE(next && Rules::IsValid(*next)) << round << " " << static_cast<int>(move);
      board = *next;
    }
  }
  EXPECT_TRUE(Rules::IsSolved(board));
  // A third cut of the loaf, or a cheese laid on an unbuttered slice, is not in the recipe.
  Rules::Board twice = Rules::Default();
  for (const Move move : {Move::kCutLoaf, Move::kCutSlice, Move::kCutLoaf, Move::kCutSlice, Move::kCutCheese})
    twice = *Rules::Apply(twice, move);
  EXPECT_FALSE(Rules::Apply(twice, Move::kCutLoaf));
  EXPECT_FALSE(Rules::Apply(twice, Move::kLayCheese));
}

// The sandwich, entered from its owner, put together by drags.
class MakeSandwichTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_makesandwich3", kOwner, kGate); }

  Rules::Board Board() const { return Saved<Rules::Board>(); }
  void Drag(const std::string& piece, const std::string& place) {
    play().Drag(piece, Place(place));
    play().Settle();
  }
  void Knife(const std::string& place) { Drag(kKnife, "use_knife" + place); }
  // Makes ten of the eleven moves and leaves the final cut to the caller, who can check the state
  // just before it. The basil butter must be ready beforehand, or the spreading would be refused.
  void MakeSandwichUpToTheTop() {
    for (const char* place : {"ham", "cheese", "bread", "breadcut", "bread", "breadcut", "butter"})
      Knife(place);
    Drag("spr_makesandwich3_cheese", "use_cheese1");
    Drag("spr_makesandwich3_ham", "use_ham1");
    Drag(kSideSlice, "use_bread1");
  }
  // Butter goes in before basil here, while the rules test adds them the other way round; both
  // orders are accepted.
  void MakeBasilButter() {
    Drag("spr_makesandwich3_butter", "use_butter");
    Drag("spr_makesandwich3_basil", "use_basil");
    Click(Place("clk_mixer"));
    Click(Place("clk_mixerbutter"));
  }
};

TEST_F(MakeSandwichTest, IsWonByMakingBothSandwichesAndTheirTakeReturnsToTheKitchen) {
  EXPECT_FALSE(CanClick(Place("clk_mixer")));
  MakeBasilButter();
  EXPECT_TRUE(Board()[Rules::kClkMixerButter]);
  Knife("ham");
  Knife("cheese");
  // The cheese waits for a buttered base: dropped on the board now, it goes back.
  Drag("spr_makesandwich3_cheese", "use_cheese1");
  EXPECT_FALSE(Board()[Rules::kCheese1]);
  // A refused piece must be visible again, not just missing from the board.
  EXPECT_EQ(obj("spr_makesandwich3_cheese").Alpha(), 1);
  Knife("bread");
  Knife("breadcut");
  EXPECT_EQ(obj(kSideSlice).Pos(), (Vec2{945, 351}));

  Restart();
  // The restart falls between the two rounds of loaf cutting: the first slice is cut, the second
  // loaf cut is not. The loop below goes on from there.
  EXPECT_TRUE(Board()[Rules::kKnifeBreadCut1] && !Board()[Rules::kKnifeBread2]);
  EXPECT_TRUE(CanClick(kSideSlice));
  for (const char* place : {"bread", "breadcut", "butter"}) Knife(place);
  Drag("spr_makesandwich3_cheese", "use_cheese1");
  Drag("spr_makesandwich3_ham", "use_ham1");
  Drag(kSideSlice, "use_bread1");
  EXPECT_EQ(obj("spr_makesandwich3_breadcut3").Alpha(), 1);
  Knife("sandwich");
  // The final cut moves the board on to sandwich 2, which is built without mixing again.
  EXPECT_EQ(Rules::Sandwich(Board()), 2);
  EXPECT_EQ(obj("anm_makesandwich3_sandwich1").Alpha(), 1);

  MakeSandwichUpToTheTop();
  EXPECT_FALSE(Won());
  Knife("sandwich");
  EXPECT_TRUE(Won());
  // Winning does not leave the game by itself. The player returns to the kitchen only on taking
  // the finished sandwiches.
  EXPECT_EQ(play().Room(), MakeSandwich::kName);
  Click("spr_makesandwich3_coldsandwiches");
  EXPECT_TRUE(Holds("coldsandwiches"));
  EXPECT_EQ(play().Room(), kOwner);
  // The owner hides its gate to the game as it shows.
  EXPECT_FALSE(obj(kGate).IsShown() || CanClick(kGate));
}

// "That doesn't go there yet" answers the wrong drop; it stays through the right cut after it, until the
// player presses it away.
TEST_F(MakeSandwichTest, ARefusalsRemarkStaysThroughTheNextRightMove) {
  const Obj bar = obj("int_blackbartext_impl");
  const std::string refusal = engine().strings.Get("bbt_makesandwich3_wrong");
  // This is the mixer's place for the butter; the knife's own butter place is use_knifebutter, so
  // the drop is a wrong one.
  Drag(kKnife, "use_butter");
  play().Wait(1);
  ASSERT_EQ(bar.Alpha(), 1);
  ASSERT_EQ(obj("txt_int_blackbartext").ShownText(), refusal);
  Knife("ham");
  play().Wait(1);
  EXPECT_TRUE(Board()[Rules::kKnifeHam1]);
  EXPECT_EQ(bar.Alpha(), 1);
  EXPECT_EQ(obj("txt_int_blackbartext").ShownText(), refusal);
  PressRemarkAway();
  EXPECT_EQ(bar.Alpha(), 0);
}

TEST_F(MakeSandwichTest, ResetsAndSkipsUnderTheVeil) {
  MakeBasilButter();
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::Default());
  // The butter had gone into the mixer, so it must be visible again, with the black veil fully
  // faded.
  EXPECT_EQ(obj("spr_makesandwich3_butter").Alpha(), 1);
  EXPECT_EQ(obj("spr_makesandwich3_black").Alpha(), 0);
  Click(kGameReset);  // The start board is laid out again too.
  EXPECT_EQ(Board(), Rules::Default());
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Won());
  EXPECT_TRUE(CanClick("spr_makesandwich3_coldsandwiches"));
}

TEST_F(MakeSandwichTest, StartsAfreshFromABoardThatPlayCannotReach) {
  Rules::Board board = Rules::Default();
  board.done[Rules::kCheese1] = true;  // On a slice never cut.
  // The restart runs inside the call, after the bad board is planted, so the one expected warning
  // comes from loading it. The cheese picture staying hidden then shows that the default board was
  // laid out.
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kStd, "win_makesandwich3", ToSaved(board), [this] { Restart(); }),
      testing::SizeIs(1));
  EXPECT_EQ(obj("spr_makesandwich3_cheese1").Alpha(), 0);
}

}  // namespace
}  // namespace sb
