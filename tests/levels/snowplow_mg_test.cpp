#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level/mg_snowplowmg2/snowplow_mg.h"
#include "tests/levels/drift_solver.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

constexpr char kOwner[] = "rm_snowyalley2";
constexpr char kGate[] = "gmg_snowyalley2_snowplowmg2";
constexpr char kLines[] = "obj_snowplowmg2_lines";
constexpr char kRoot[] = "obj_snowplowmg2_root";
constexpr char kCar[] = "spr_snowplowmg2_car";
constexpr char kBackground[] = "obj_snowplowmg2_reset_selct";
constexpr char kYardCount[] = "txt_snowplowmg2_yard";

// The snowplow's drifts, entered from their owner.
class SnowplowMgTest : public StoryGameTest {
 protected:
  void SetUp() override { EnterGame("win_snowplowmg2", kOwner, kGate); }

  // Nothing is saved before the first move.
  DriftBoard Board() const {
    return cmn().FindEntry("win_snowplowmg2")->state.IsNothing() ? DriftRules::Default()
                                                                 : Saved<DriftBoard>();
  }
  std::string DriftAt(DriftCell cell) const {
    return "spr_mg_snowplowmg2_snowdrift_" + std::to_string(DriftRules::At(Board(), cell)->idx);
  }
  void Join(const DriftRules::Move& move) {
    Click(DriftAt(move.from));
    Click(DriftAt(move.to));
  }
  // Clears the yard being played, or stops after `limit` moves.
  void ClearYard(std::size_t limit = 99) {
    const auto moves = SolveYard(Board());
    ASSERT_TRUE(moves);
    for (std::size_t i = 0; i < moves->size() && i < limit; ++i) Join((*moves)[i]);
  }
};

TEST_F(SnowplowMgTest, ClearsTheThreeYardsByHand) {
  EXPECT_EQ(obj(kCar).Y(), 506);
  EXPECT_EQ(obj(kYardCount).ShownText(), "Yard 1 of 3");
  Click(DriftAt({2, 1}));
  EXPECT_EQ(obj(kLines).Children().size(), 2u);  // To (5, 1) and down to (2, 5).
  Click(DriftAt({1, 1}));                        // Another form: it becomes the selection, with no line.
  play().Wait(1);
  EXPECT_TRUE(obj(kLines).Children().empty());
  Click(kBackground);
  EXPECT_EQ(Board(), DriftRules::Default());

  ClearYard();
  EXPECT_EQ(Board().header.current_lvl, 2);
  EXPECT_EQ(obj(kRoot).Children().size(), 13u);
  EXPECT_EQ(obj(kCar).Y(), 366);  // Two of the six snowflakes passed.
  EXPECT_EQ(obj(kYardCount).ShownText(), "Yard 2 of 3");
  ClearYard(2);
  const DriftBoard midway = Board();
  Restart();
  EXPECT_EQ(Board(), midway);
  EXPECT_EQ(static_cast<int>(obj(kRoot).Children().size()), DriftRules::DriftCount(midway.Current()));
  EXPECT_EQ(obj(kYardCount).ShownText(), "Yard 2 of 3");

  WaitForHud();
  Click(kGameReset);  // The yard starts over; the game stays in it.
  EXPECT_EQ(Board(), DriftRules::Restarted(midway));
  EXPECT_EQ(obj(kRoot).Children().size(), 13u);
  ClearYard();
  ClearYard();
  EXPECT_TRUE(Won());
  EXPECT_EQ(play().Room(), kOwner);
  EXPECT_TRUE(DriftRules::IsSolved(Board()));
}

// The field takes no presses while the plough drives, and says so: no drift lights up or offers the hand.
// Joining (3, 3) with (5, 5) first strands the form-1 drifts at (1, 1) and (6, 3): once nothing else is
// left to join, the yard says so and points at the reset.
TEST_F(SnowplowMgTest, AYardWithNoMoveLeftSaysSo) {
  const Obj remark = obj("txt_int_blackbartext");
  Join({{3, 3}, {5, 5}});
  while (DriftRules::HasMove(Board())) {
    EXPECT_NE(remark.Text(), "bbt_snowplowmg2_stuck");
    const DriftBoard board = Board();
    for (const auto& slot : board.Current()) {
      const auto lines = slot ? DriftRules::LinesOf(board, slot->cords) : std::vector<DriftRules::Line>{};
      if (lines.empty()) continue;
      Join({slot->cords, lines.front().back()});
      break;
    }
  }
  EXPECT_GT(DriftRules::DriftCount(Board().Current()), 0);
  EXPECT_EQ(remark.Text(), "bbt_snowplowmg2_stuck");

  // Once the remark has been pressed away, a press on a stranded drift says it again, and so does the yard
  // come back to.
  const Obj bar = obj("int_blackbartext_impl");
  PressRemarkAway();
  const DriftBoard stuck = Board();
  const auto stranded =
      std::ranges::find_if(stuck.Current(), [](const auto& slot) { return slot.has_value(); });
  Click(DriftAt((*stranded)->cords));
  play().Wait(1);
  EXPECT_EQ(bar.Alpha(), 1);
  EXPECT_EQ(remark.Text(), "bbt_snowplowmg2_stuck");
  // A restart builds the scene anew, so its objects are looked up again.
  Restart();
  play().Wait(1);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_snowplowmg2_stuck");
}

TEST_F(SnowplowMgTest, WhileThePloughDrivesNoDriftOffersAPress) {
  const DriftRules::Move first = SolveYard(Board())->front();
  const DriftBoard before = Board();
  const auto path = *DriftRules::Path(before, first);
  std::string bystander;
  for (const auto& slot : before.Current()) {
    if (slot && std::ranges::find(path, slot->cords) == path.end()) bystander = DriftAt(slot->cords);
  }
  const Rect aim = obj(bystander).BoundsIn();
  const Vec2 middle{aim.x + aim.w / 2, aim.y + aim.h / 2};
  Click(DriftAt(first.from));
  play().Click(DriftAt(first.to));
  play().Wait(0.2f);
  EXPECT_NE(engine().Cursor(), CURSOR_HAND);
  play().Move(middle);
  play().Wait(0.3f);
  EXPECT_NE(engine().Cursor(), CURSOR_HAND);
  EXPECT_EQ(obj(bystander + "_light").Alpha(), 0);
  play().Click(middle);
  play().Settle();
  EXPECT_TRUE(obj(kLines).Children().empty());  // The press while driving picked nothing.
  play().Move(Vec2{0, 0});
  play().Move(middle);
  play().Wait(0.3f);
  EXPECT_EQ(engine().Cursor(), CURSOR_HAND);  // Once it is parked, the drifts answer again.
}

TEST_F(SnowplowMgTest, SkipsToTheWin) {
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Won());
  EXPECT_EQ(Board(), DriftRules::Solved());
  EXPECT_EQ(obj(kYardCount).ShownText(), "Yard 3 of 3");  // The cleared field is the last yard's.
}

TEST_F(SnowplowMgTest, StartsAfreshFromABoardThatPlayCannotReach) {
  DriftBoard moved = DriftRules::Default();
  moved.levels[0][0]->cords = {6, 5};
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kStd, "win_snowplowmg2", ToSaved(moved), [this] { Restart(); }),
      testing::SizeIs(1));
  EXPECT_EQ(obj(kRoot).Children().size(), 9u);
  EXPECT_TRUE(CanClick("spr_mg_snowplowmg2_snowdrift_1"));
  EXPECT_EQ(obj("spr_mg_snowplowmg2_snowdrift_1").Pos(), (Vec2{279.5f, 137.5f}));
}

}  // namespace
}  // namespace sb
