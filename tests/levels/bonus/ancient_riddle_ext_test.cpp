#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/hud/int_panel_notification.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = BalanceRules;

constexpr char kOffice[] = "rm_mayorsofficeext";
constexpr char kGate[] = "gmg_mayorsofficeext_ancientriddleext";
constexpr char kWin[] = "win_ancientriddleext";
constexpr char kMaze[] = "spr_ancientriddleext_maze";
constexpr char kPointer[] = "spr_ancientriddleext_pointerext";
constexpr char kPlate[] = "spr_ancientriddleext_ancientplateext1";

constexpr float kLightSeconds = 0.4f;

std::string Figure(int figure) { return "obj_ancientriddleext_figure" + std::to_string(figure); }

TEST(BalanceRulesTest, FourSwapsDropTheBallThroughTheFourRings) {
  Rules::Board board = Rules::kDefault;
  for (const Rules::Move move : {Rules::Move{1, 4}, {1, 4}, {2, 3}, {2, 3}}) {
    const int layer = board.layer;
    board = *Rules::Apply(board, move);
    EXPECT_EQ(board.layer, layer + 1);
  }
  EXPECT_TRUE(Rules::IsSolved(board));
  // Two figures on the same side keep the tilt: no drop.
  EXPECT_EQ(Rules::Apply(Rules::kDefault, {1, 2})->layer, 1);
  EXPECT_EQ(Rules::Tilt({4, 2, 3, 1}), -2);
  EXPECT_FLOAT_EQ(Rules::MazeAngle(Rules::kDefault.slots), -1.57f);
}

// The way the test bot plays: from the start, and with any figure already pressed, each next swap is on a
// shortest way to the end.
TEST(BalanceRulesTest, NextSwapSolvesFromAnyFigurePressedFirst) {
  EXPECT_EQ(Rules::SwapsToSolve(Rules::kDefault), 4);
  EXPECT_EQ(Rules::SwapsToSolve(Rules::kSolved), 0);
  for (int held = 0; held <= Rules::kFigures; ++held) {
    SCOPED_TRACE(held);
    Rules::Board board = Rules::kDefault;
    int swaps = 0;
    for (int pressed = held; !Rules::IsSolved(board); pressed = 0, ++swaps) {
      const std::optional<Rules::Move> move = Rules::NextSwap(board, pressed);
      ASSERT_TRUE(move);
      if (pressed != 0) {
        EXPECT_EQ(move->first, pressed);
      }
      board = *Rules::Apply(board, *move);
    }
    // A figure that has to move first may cost a swap or two more.
    EXPECT_LE(swaps, held == 0 ? 4 : 6);
  }
  EXPECT_FALSE(Rules::NextSwap(Rules::kSolved));
  EXPECT_FALSE(Rules::SwapsToSolve({2, {1, 1, 3, 4}}));
}

// The riddle on the mayor's mantelpiece, entered from the office.
class AncientRiddleExtTest : public BonusGameTest {
 protected:
  void SetUp() override {
    // Both figures stand on the mantelpiece.
    EnterGame(kWin, kOffice, kGate);
  }
  Rules::Board Board() const { return Saved<Rules::Board>(kWin); }
  void Swap(int first, int second) {
    Click(Figure(first));
    Click(Figure(second));
  }
  // Once its light has faded in or out.
  bool Selected(int figure) const {
    play().Wait(kLightSeconds);
    return obj("spr_ancientriddleext_figure" + std::to_string(figure) + "_l").Alpha() > 0.5f;
  }
};

TEST_F(AncientRiddleExtTest, IsSolvedBySwapsAndItsSecondPrizeLeadsBackToTheOffice) {
  Swap(1, 4);
  EXPECT_EQ(Board(), (Rules::Board{2, {4, 2, 3, 1}}));
  const float ball = obj("spr_ancientriddleext_ball").Y();

  // After a restart the maze stands where the cats turn it, so the next press drops nothing by itself.
  Restart();
  EXPECT_FLOAT_EQ(obj(kMaze).Angle(), Rules::MazeAngle(Board().slots));
  EXPECT_FLOAT_EQ(obj("spr_ancientriddleext_ball").Y(), ball);
  Click(Figure(1));
  EXPECT_TRUE(Selected(1));
  EXPECT_EQ(Board().layer, 2);
  Click(Figure(4));
  EXPECT_FALSE(Selected(1));
  Swap(2, 3);
  Swap(2, 3);
  WaitForStep(kWin);
  EXPECT_FALSE(CanClick(Figure(1)) || CanClick(kGameReset));

  Click(kPointer);
  EXPECT_TRUE(Holds("pointerext"));
  EXPECT_EQ(play().Room(), "mg_ancientriddleext");
  // A prize left behind waits on the opened maze.
  Restart();
  EXPECT_FALSE(CanClick(kPointer));
  WaitFor(kPlate);
  Click(kPlate);
  EXPECT_EQ(play().Room(), kOffice);
  EXPECT_TRUE(Done("get_ancientplateext1") && Holds("ancientplateext"));
  EXPECT_FALSE(obj(kGate).Visible());
  EXPECT_FALSE(obj("spr_mayorsofficeext_zz_mantelpieceext_lever").Visible());
}

// Each drop is drawn: the swap that lets the ball down a ring turns that ring's gap, the innermost the notch
// round the keyhole, to straight under the ball.
TEST_F(AncientRiddleExtTest, EachDropHappensAtAGapDrawnUnderTheBall) {
  const Rules::Move solution[] = {{1, 4}, {1, 4}, {2, 3}, {2, 3}};
  for (int ring = 1; ring <= Rules::kLayers; ++ring) {
    SCOPED_TRACE(ring);
    const auto [first, second] = solution[ring - 1];
    Swap(first, second);
    play().Settle();
    ASSERT_EQ(Board().layer, ring + 1);
    const Vec2 gap = obj("pnt_ancientriddleext_gap" + std::to_string(ring)).PosIn();
    const Vec2 middle = obj(kMaze).PosIn();
    EXPECT_NEAR(gap.x, middle.x, 1);
    EXPECT_LT(gap.y, middle.y);
  }
}

TEST_F(AncientRiddleExtTest, AFigureSelectedOverAResetSwapsWithWhereItNowStands) {
  Swap(1, 4);
  Click(Figure(4));  // Now on the first pan.
  Click(kGameReset);
  EXPECT_EQ(Board(), Rules::kDefault);
  EXPECT_TRUE(Selected(4));
  Click(Figure(3));
  EXPECT_EQ(Board(), (Rules::Board{1, {1, 2, 4, 3}}));

  // A skip asked for while a swap is under way is turned away, and counts for nothing.
  play().Wait(Driver::kPatienceSeconds);
  play().Click(Figure(1));
  play().Click(obj(Figure(4)).PosIn());
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  play().Settle();
  EXPECT_FALSE(Done(kWin));
  EXPECT_FALSE(level().port.skip_mg);

  Click(kGameSkip);
  WaitForStep(kWin);
  EXPECT_TRUE(CanClick(kPointer) && CanClick(kPlate));
  EXPECT_EQ(Board().layer, Rules::kWon);
}

// A reset that leaves the ring where it stands still holds the figures until they are home: a swap pressed
// while they fade out was stopped by their placing, and the game never let go of its lock.
TEST_F(AncientRiddleExtTest, ASwapPressedDuringAResetIsDroppedAndTheGameGoesOn) {
  Swap(1, 2);  // Both on the left: the ring does not turn.
  EXPECT_EQ(Board(), (Rules::Board{1, {2, 1, 3, 4}}));
  play().Click(kGameReset);
  play().Click(obj(Figure(1)).PosIn());
  play().Click(obj(Figure(3)).PosIn());
  play().Settle();
  EXPECT_EQ(Board(), Rules::kDefault);
  Swap(1, 4);
  EXPECT_EQ(Board(), (Rules::Board{2, {4, 2, 3, 1}}));
}

// An achievement won over the riddle stands wholly on the wide screen, its snow cap too, and clear of the
// maze's ring.
TEST_F(AncientRiddleExtTest, AnAchievementsCardStandsOnScreenClearOfTheMaze) {
  interface().PanelNotificationShow("achievement", {.text = "str_achievement_ho_complete_task_5"});
  play().Wait(IntPanelNotificationImpl::SHOW_TIME);
  const Rect card = obj("int_panel_notification_impl_root").BoundsIn();
  const float left_edge = -(engine().ApplicationWidth() - 1024) / 2;
  ASSERT_LT(left_edge, 0) << "a screen wider than the field";
  EXPECT_GE(card.x, left_edge);
  EXPECT_GE(card.y, 0);
  EXPECT_TRUE(card.Intersection(obj(kMaze).BoundsIn()).Empty());
}

}  // namespace
}  // namespace sb
