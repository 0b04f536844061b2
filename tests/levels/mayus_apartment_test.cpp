#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "levels/level/rm_mayusapartment3/coffee_table_maze.h"
#include "levels/level/rm_mayusapartment3/maze_rules.h"
#include "levels/level/walkthrough.h"
#include "tests/support/board_search.h"
#include "tests/support/restart_facts.h"
#include "tests/support/seen_on_screen.h"

namespace sb {
namespace {

using Rules = MazeRules;

constexpr char kApartment[] = "rm_mayusapartment3";
constexpr char kBoard[] = "obj_coffeetable3_wall_root";
constexpr char kGrip[] = "obj_coffeetable3_input";
constexpr char kKnob[] = "spr_coffeetable3_button";
constexpr char kMazeStep[] = "win_coffeetable3";
// The room and its zones.
const std::vector<std::string> kPlaces = {"rm_mayusapartment3", "zz_samsbedroomdoor3", "zz_coffeetable3",
                                          "zz_oldarmchair3", "zz_undersofa3"};

// The shortest way from a board to the catch, by the rules alone: steps, in order.
std::vector<Rules::Move> Solve(const Rules::Board& from) {
  const auto key = [](const Rules::Board& board) {
    std::vector<int> parts = {board.knob.row, board.knob.column};
    for (int turns : board.turns)
      parts.push_back(((turns % Rules::kFullTurn) + Rules::kFullTurn) % Rules::kFullTurn);
    return parts;
  };
  BoardSearch<Rules::Board, Rules::Move, std::vector<int>> search({{0, 1}, {0, -1}, {1, 0}, {-1, 0}},
                                                                  Rules::Apply, key);
  return search.ShortestWay(from, Rules::IsSolved).value_or(std::vector<Rules::Move>{});
}

TEST(MazeRulesTest, TheStartReachesTheCatchOnlyByWayOfThePlates) {
  const std::vector<Rules::Move> path = Solve(Rules::Default());
  ASSERT_FALSE(path.empty());
  Rules::Board board = Rules::Default();
  std::set<char> plates;
  for (const Rules::Move& step : path) {
    board = *Rules::Apply(board, step);
    if (Rules::At(board.knob) >= 'a' && Rules::At(board.knob) <= 'd') plates.insert(Rules::At(board.knob));
  }
  EXPECT_TRUE(Rules::IsSolved(board));
  EXPECT_FALSE(plates.empty());
  // The doors as a new game has them bar the way on their own: off the plates there is none.
  const auto off_the_plates = [](const Rules::Board& from, const Rules::Move& step) {
    auto to = Rules::Apply(from, step);
    if (to && Rules::At(to->knob) >= 'a' && Rules::At(to->knob) <= 'd') to.reset();
    return to;
  };
  BoardSearch<Rules::Board, Rules::Move, std::pair<int, int>> without_plates(
      {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}, off_the_plates, [](const Rules::Board& board) {
        return std::pair{board.knob.row, board.knob.column};
      });
  EXPECT_FALSE(without_plates.ShortestWay(Rules::Default(), Rules::IsSolved));
}

TEST(MazeRulesTest, FourQuarterTurnsBringADoorBackToWhereItStarted) {
  Rules::Board board = Rules::Default();
  const Rules::Cell plate = Rules::PlateCell(2);
  board.knob = {plate.row, plate.column + 1};
  for (int time = 0; time < Rules::kFullTurn; ++time) {
    board = *Rules::Apply(board, {0, -1});
    board = *Rules::Apply(board, {0, 1});
  }
  EXPECT_EQ(board.turns, Rules::kStartTurns);
}

// Each door is hinged on a post inside the frame, and whichever way it is turned its arm lies along a wall
// line of the plan, where it bars a passage or doubles a wall: never over a cell and so never over a mark.
TEST(MazeRulesTest, EveryDoorHingesOnAPostAndLiesAlongAWallLine) {
  for (int door = 1; door <= Rules::kDoors; ++door) {
    const Rules::Cell post = Rules::DoorSpot(door);
    EXPECT_TRUE(post.row % 2 == 0 && post.column % 2 == 0) << "door " << door << " stands off a post";
    EXPECT_TRUE(post.row > 0 && post.row < 2 * Rules::kRows && post.column > 0 &&
                post.column < 2 * Rules::kColumns)
        << "door " << door << " hinges on the frame";
    Rules::Board board = Rules::Default();
    for (int turn = 0; turn < Rules::kFullTurn; ++turn) {
      board.turns[door - 1] = turn;
      const Rules::Cell arm = Rules::DoorArm(board, door);
      EXPECT_NE(arm.row % 2 == 0, arm.column % 2 == 0) << "door " << door << " turned " << turn;
    }
  }
}

// Mayu's apartment and its zones, with the coffee table's maze at hand.
class MayusApartmentTest : public LocationTest {
 protected:
  MayusApartmentTest() : LocationTest(kPlaces) {}

  void OpenZone(const std::string& zone) { Click("gzz_mayusapartment3_" + zone); }
  void OpenMaze() {
    OpenZone("coffeetable3");
    Click("gfx_coffeetable3_win_coffeetable3_zone");
    play().Settle();
  }
  // The knob in the wall root's frame, in which the plan's cells lie 60 apart.
  Vec2 Knob() const { return obj(kKnob).PosIn(kBoard); }
  static Vec2 CellCentre(const Rules::Cell& cell) { return {cell.column * 60.f + 35, cell.row * 60.f + 35}; }
  // One drag event with the held grip and the pointer at `point` of the wall root's frame, and a frame for
  // the knob to get there.
  void DragTo(Vec2 point) {
    play().Move(obj(kBoard).ToField(point));
    play().Step();
  }
  // Leads the held knob along one axis (0 is x) until it stands at `target` there, or stops moving: the
  // pointer stays a little ahead of it on that axis, level with it on the other.
  void CreepTo(int axis, float target) {
    constexpr float kAhead = 60;
    constexpr int kPatience = 20;  // Drag events: longer than a door takes to turn out of the way.
    for (int still = 0; still < kPatience;) {
      const Vec2 knob = Knob();
      const float gap = target - (axis == 0 ? knob.x : knob.y);
      if (std::abs(gap) < 1 || Done(kMazeStep)) return;
      // A pointer that stays put makes no drag event: it keeps moving while the knob waits for a turning
      // door.
      const float ahead = (gap > 0 ? 1.f : -1.f) * (kAhead + static_cast<float>(still % 2));
      DragTo(knob + (axis == 0 ? Vec2{ahead, 0} : Vec2{0, ahead}));
      still = Knob() == knob ? still + 1 : 0;
    }
  }
  // Holds the knob's grip and leads it along the plan's way to the catch, cell by cell, on the middle lines
  // of the cells, as far as the feeler lets it.
  // Each door stands at its quarter turns times 1.57 once it has turned, and at exactly 0 where four turns
  // one way have brought it round.
  void ExpectDoorsTurnedAsThePlanSays(const Rules::Board& from, const Rules::Board& to) {
    play().Wait(0.25f);
    for (int door = 1; door <= Rules::kDoors; ++door) {
      EXPECT_NEAR(DoorAngle(door), to.turns[door - 1] * 1.57f, 1e-4) << "door " << door;
      if (to.turns[door - 1] == 0 && from.turns[door - 1] != 0) {
        EXPECT_EQ(DoorAngle(door), 0) << "door " << door;
        ++full_turns;
      }
    }
  }
  int full_turns = 0;
  void PlayTheMaze(Rules::Board from = Rules::Default()) {
    constexpr float kNear =
        16;  // A door shut across the far side of a cell stops the knob 12 short of its middle.
    play().Press(kGrip);
    for (const Rules::Move& step : Solve(from)) {
      const Rules::Board to = *Rules::Apply(from, step);
      const int along = step.column != 0 ? 0 : 1;
      const Vec2 here = CellCentre(from.knob);
      const Vec2 there = CellCentre(to.knob);
      const auto on = [](Vec2 point, int axis) { return axis == 0 ? point.x : point.y; };
      CreepTo(1 - along, on(here, 1 - along));
      CreepTo(along, on(there, along));
      // The catch ends the drag as the knob reaches it.
      if (engine().GetInput().Dragged() != kGrip) break;
      ASSERT_LT((Knob() - there).Length(), kNear)
          << "stuck at " << Knob().x << ", " << Knob().y << " on the way to cell " << to.knob.row << ", "
          << to.knob.column;
      if (to.turns != from.turns) ExpectDoorsTurnedAsThePlanSays(from, to);
      from = to;
    }
    play().Release(engine().GetInput().Pointer());
    play().Settle();
  }
  // Runs the knob from the start onto the first plate, with the pointer in the middle of the row.
  void RunOntoTheFirstPlate() { CreepTo(0, CellCentre(Rules::PlateCell(1)).x); }
  float DoorAngle(int door) const { return obj("obj_coffetable_door_" + std::to_string(door)).Angle(); }
  void ExpectDoorsAtTheirStart() const {
    for (int door = 1; door <= Rules::kDoors; ++door)
      EXPECT_FLOAT_EQ(DoorAngle(door), Rules::kStartTurns[door - 1] * 1.57f) << "door " << door;
  }
};

// Mayu's talk ends the first visit, and the remark that the player is left with on the bar sends them on to
// the next goal: something of Sam's from home.
TEST_F(MayusApartmentTest, TheRemarkAfterMayusTalkPointsOnToSamsThings) {
  StartAt("clk_vidapartmententrance", kApartment);
  SkipVideo();
  TalkThrough();
  play().Wait(1);
  ASSERT_TRUE(modules().Find<IntBlackbartext>()->isalreadyshow);
  const std::string words = engine().strings.Get(obj("txt_int_blackbartext").Text());
  EXPECT_THAT(words, testing::HasSubstr("something from home")) << words;
}

// The apartment through the pointer, up to the open door of Sam's room; the street's things are handed over.
TEST_F(MayusApartmentTest, PlaysFromTheArrivalToSamsDoorAndRestartsAfterEveryStep) {
  StartAt("clk_vidapartmententrance", kApartment);
  EXPECT_EQ(obj(kApartment).GetColor().r, 0);
  SkipVideo();
  TalkThrough();
  EXPECT_TRUE(Done("dlg_mayusapartment3_mayu1") && Holds("santadummy"));
  EXPECT_EQ(obj(kApartment).GetColor().r, 1);
  ExpectARestartToChangeNothing();

  OpenZone("samsbedroomdoor3");
  EXPECT_TRUE(obj("anm_samsbedroomdoor_static_objects").IsShown());
  Click("spr_samsbedroomdoor3_fabricpouch");
  EXPECT_TRUE(Holds("fabricpouch"));
  // The cord it hung by goes with it.
  EXPECT_FALSE(obj("anm_samsbedroomdoor_static_objects").IsShown());
  CloseZone();
  OpenZone("coffeetable3");
  EXPECT_FALSE(CanClick("gfx_coffeetable3_fabricpouch_zone"));
  Click("gfx_coffeetable3_clk_coffeetable3note_zone");
  WaitFor("spr_coffeetable3_note_big");
  Click("spr_coffeetable3_note_big");
  // The shut box points to the maze that opens it.
  Click("gfx_coffeetable3_box_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_coffeetable3_box_shut");
  Use("fabricpouch", "gfx_coffeetable3_fabricpouch_zone");
  // The box stays shut, so its lid stays on it in the room.
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_coffeetable3_cap_open"));
  Click("spr_coffeetable3_catmint");
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_coffeetable3_magnet3"));
  Click("spr_coffeetable3_magnet3");
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_coffeetable3_magnet3"));
  EXPECT_TRUE(Holds("catmint") && Holds("magnet3"));
  ExpectARestartToChangeNothing();

  OpenZone("oldarmchair3");
  Use("magnet3", "gfx_oldarmchair3_magnet3_zone");
  // What the magnet fishes out lies beside the chair in the room too, until it is taken.
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_oldarmchair3_sewingkit"));
  Click("spr_oldarmchair3_sewingkit");
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_oldarmchair3_sewingkit"));
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_oldarmchair3_metalpaw"));
  Click("spr_oldarmchair3_metalpaw");
  EXPECT_TRUE(Holds("sewingkit") && Holds("metalpaw"));
  ExpectARestartToChangeNothing();

  Give("toyfish");
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_undersofa3_cane")) << "the cat lies on it";
  OpenZone("undersofa3");
  EXPECT_TRUE(ld().SoundIsPlaying("aud_zz_undersofa3_env"));
  Use("toyfish", "gfx_undersofa3_toyfish_zone");
  play().Wait(0.5f);
  EXPECT_FALSE(ld().SoundIsPlaying("aud_zz_undersofa3_env")) << "the cat has come out";
  EXPECT_FALSE(Shown("anm_mayusapartment_static_cat"));
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_undersofa3_cane") &&
              Shown("spr_mayusapartment3_zz_undersofa3_emptybottle"));
  Click("spr_undersofa3_cane");
  Click("spr_undersofa3_emptybottle");
  EXPECT_TRUE(Holds("cane") && Holds("emptybottle"));
  EXPECT_TRUE(IsZoneOpen("zz_undersofa3"));
  ExpectARestartToChangeNothing();

  Give("lubricant");
  OpenZone("coffeetable3");
  Use("lubricant", "gfx_coffeetable3_lubricant_zone");
  PlayTheMaze();
  EXPECT_TRUE(Done(kMazeStep));
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_coffeetable3_table_open"));
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_coffeetable3_cap_closed"));
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_coffeetable3_cap_open"));
  EXPECT_FALSE(CanClick("gfx_coffeetable3_box_zone"));
  Click("spr_coffeetable3_massivehandle");
  EXPECT_FALSE(IsZoneOpen("zz_coffeetable3"));
  // The handle in hand is no longer drawn in the open box.
  EXPECT_FALSE(Shown("spr_mayusapartment3_zz_coffeetable3_table_open"));
  ExpectARestartToChangeNothing();

  OpenZone("samsbedroomdoor3");
  Use("massivehandle", "gfx_samsbedroomdoor3_massivehandle_zone");
  EXPECT_TRUE(CanClick("grm_mayusapartment3_samsbedroom3"));
  ExpectARestartToChangeNothing();
  // The way back to the street stays open, for whatever was left there.
  Click("grm_mayusapartment3_outsideentrance3");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_outsideentrance3");
  EXPECT_TRUE(TakeProblems().empty());
}

// The room shows the glow stick from when the patch comes off until it is taken, as the close-up does.
TEST_F(MayusApartmentTest, TheGlowStickUnderThePatchShowsInTheRoomUntilItIsTaken) {
  constexpr char kRoomStick[] = "spr_mayusapartment3_zz_oldarmchair3_glowstick";
  StartAt("clk_vidapartmententrance", kApartment);
  SkipVideo();
  TalkThrough();
  EXPECT_FALSE(Shown(kRoomStick));
  Give("seamripper");
  OpenZone("oldarmchair3");
  Use("seamripper", "gfx_oldarmchair3_seamripper_zone");
  EXPECT_TRUE(Shown(kRoomStick));
  ExpectARestartToChangeNothing();
  OpenZone("oldarmchair3");
  Click("spr_oldarmchair3_glowstick");
  EXPECT_TRUE(Holds("glowstick"));
  EXPECT_FALSE(Shown(kRoomStick));
  ExpectARestartToChangeNothing();
}

// After a restart the doors stand as a new game has them, whatever plates were run onto, and the knob on
// the start, where the scene places it; the saved state is the doors' start arrangement, which no move
// changes.
TEST_F(MayusApartmentTest, ARestartInMidMazeStartsTheKnobAndTheDoorsOverTogether) {
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  play().Press(kGrip);
  RunOntoTheFirstPlate();
  play().Wait(0.3f);
  play().Release(kGrip);
  play().Settle();
  ASSERT_NE(DoorAngle(1), 0);
  EXPECT_EQ(cmn().FindEntry(kMazeStep)->state, ToSaved(Rules::kStartTurns));
  Restart();
  OpenMaze();
  EXPECT_EQ(Knob(), CellCentre(Rules::Start()));
  ExpectDoorsAtTheirStart();
  PlayTheMaze();
  EXPECT_TRUE(Done(kMazeStep));
  EXPECT_GT(full_turns, 0) << "the way turns no door round";
  EXPECT_EQ(cmn().FindEntry(kMazeStep)->state, ToSaved(Rules::kStartTurns));
}

// With the overlay put away, the table's glass shows the maze beneath it as the game left it: each door
// turned as it stands, the knob where it stopped, and after a reset the start again.
TEST_F(MayusApartmentTest, TheGlassShowsTheDoorsAndTheKnobAsTheyWereLeft) {
  constexpr char kOverlay[] = "obj_coffeetable3_win_coffeetable3_zoom";
  constexpr Vec2 kBesideTheMaze{280, 200};  // On the overlay's veil, off the table: a press puts it away.
  static constexpr double kSeen = 0.9;      // Under the pane, over the table's floor.
  const auto expect_on_glass = [this] {
    for (int door = 1; door <= Rules::kDoors; ++door) {
      const Obj glass = obj("obj_coffeetable3_glass_door_" + std::to_string(door));
      EXPECT_GT(ShareSeen(play(), glass.Name()), kSeen) << "door " << door;
      EXPECT_NEAR(glass.Angle(), DoorAngle(door), 1e-4) << "door " << door;
    }
    EXPECT_GT(ShareSeen(play(), "spr_coffeetable3_glass_knob"), kSeen);
    EXPECT_EQ(obj("spr_coffeetable3_glass_knob").Pos(), obj(kKnob).Pos());
  };
  const auto put_away = [&] {
    play().Click(obj(kOverlay).ToField(kBesideTheMaze));
    play().Settle();
    if (!IsZoneOpen("zz_coffeetable3")) OpenZone("coffeetable3");
  };
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  put_away();
  expect_on_glass();
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  play().Press(kGrip);
  RunOntoTheFirstPlate();
  play().Wait(0.3f);
  play().Release(kGrip);
  play().Settle();
  ASSERT_NE(DoorAngle(1), Rules::kStartTurns[0] * 1.57f);
  put_away();
  expect_on_glass();
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  Click("obj_int_button_reset");
  put_away();
  expect_on_glass();
  EXPECT_EQ(obj("spr_coffeetable3_glass_knob").Pos(), CellCentre(Rules::Start()) + obj(kBoard).Pos());
}

// The knob creeps 2 at each drag event towards a pointer 25 or more away from it, and not at all nearer; the
// feeler ahead of it stops it short of a wall or a shut door.
TEST_F(MayusApartmentTest, TheKnobCreepsTowardsThePointerUntilAWallOrADoorIsAhead) {
  constexpr float kStripAhead = 21;  // The feeler's 9 and its strip's 12 beyond it.
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  play().Press(kGrip);
  const Vec2 start = Knob();
  for (int event = 0; event < 3; ++event) DragTo(start + Vec2{24, 0});
  EXPECT_EQ(Knob(), start) << "within the dead zone";
  DragTo(start + Vec2{26, 0});
  EXPECT_EQ(Knob(), (start + Vec2{2, 0}));
  DragTo(start + Vec2{2, 30});
  EXPECT_EQ(Knob(), (start + Vec2{2, 2}));
  // The wall below the start cell.
  CreepTo(1, start.y + 60);
  EXPECT_NEAR(Knob().y + kStripAhead, 60, 2.5f);
  // The first door stands shut across the way from the second cell of the second row to the third.
  CreepTo(1, start.y);
  CreepTo(0, CellCentre({0, 1}).x);
  CreepTo(1, CellCentre({1, 1}).y);
  CreepTo(0, CellCentre({1, 2}).x);
  const float door = obj("spr_coffetable_door_1").BoundsIn(kBoard).x;
  EXPECT_NEAR(Knob().x + kStripAhead, door, 2.5f);
  play().Release(kGrip);
}

// A plate turns its doors as the knob runs onto it, once: moving on over it does nothing, leaving it and
// coming back turns them again.
TEST_F(MayusApartmentTest, APlateTurnsItsDoorsOnceEachTimeTheKnobRunsOntoIt) {
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  play().Press(kGrip);
  const Vec2 start = Knob();
  const Vec2 plate = CellCentre(Rules::PlateCell(1));
  for (const float angle : {-1.57f, -3.14f}) {
    CreepTo(0, plate.x);
    play().Wait(0.3f);
    EXPECT_NEAR(DoorAngle(1), angle, 1e-4);
    CreepTo(0, plate.x - 10);
    play().Wait(0.3f);
    EXPECT_NEAR(DoorAngle(1), angle, 1e-4) << "once for each run onto the plate";
    CreepTo(0, start.x + 60);
  }
  play().Release(kGrip);
}

// The HUD's reset puts the knob on the start and the doors at their start angles at once; its skip sets the
// doors back at once and opens the box, and the saved state stays the start arrangement.
TEST_F(MayusApartmentTest, TheHudResetsTheMazeAndItsSkipOpensTheBox) {
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  const auto run_onto_the_plate = [this] {
    play().Press(kGrip);
    RunOntoTheFirstPlate();
    play().Wait(0.3f);
    play().Release(kGrip);
    play().Settle();
    ASSERT_NE(Knob(), CellCentre(Rules::Start()));
    ASSERT_NE(DoorAngle(1), 0);
  };
  run_onto_the_plate();
  Click("obj_int_button_reset");
  EXPECT_EQ(Knob(), CellCentre(Rules::Start()));
  ExpectDoorsAtTheirStart();
  play().Wait(Driver::kPatienceSeconds);
  run_onto_the_plate();
  Click("obj_int_button_skip_button");
  ExpectDoorsAtTheirStart();
  play().Settle();
  EXPECT_TRUE(Done(kMazeStep));
  EXPECT_TRUE(CanClick("spr_coffeetable3_massivehandle"));
  EXPECT_EQ(cmn().FindEntry(kMazeStep)->state, ToSaved(Rules::kStartTurns));
}

// The knob lies in the overlay's own frame, and the whole maze left of and above the corner (250, 250) of
// that frame, where a drag moves the knob towards the pointer.
TEST_F(MayusApartmentTest, TheMazeLiesWhereADragLeadsTheKnobTowardsThePointer) {
  constexpr char kFrame[] = "obj_coffeetable3_win_coffeetable3_zoom";
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  EXPECT_EQ(obj(kKnob).Pos(), obj(kKnob).PosIn(kFrame));
  for (const char* part : {kBoard, kKnob, "obj_coffeetable3_end_point"}) {
    const Rect box = obj(part).BoundsIn(kFrame);
    EXPECT_LT(box.x + box.w, 250) << part;
    EXPECT_LT(box.y + box.h, 250) << part;
  }
}

// The board is drawn as the rules lay it out: each door on the post where the plan hinges it, and, turned
// either way, clear of the start, the catch and the plates.
TEST_F(MayusApartmentTest, TheMazesDoorsStandInTheirPassagesClearOfItsMarks) {
  StartAt(kMazeStep, kApartment);
  OpenMaze();
  const auto drawn_at = [](int plan) { return plan / 2 * 60.f + (plan % 2 != 0 ? 35 : 5); };
  std::vector<std::string> marks = {"obj_coffeetable3_start_point", "obj_coffeetable3_end_point"};
  for (int plate = 1; plate <= Rules::kPlates; ++plate)
    marks.push_back("obj_coffeetable3_plate_" + std::to_string(plate));
  for (int door = 1; door <= Rules::kDoors; ++door) {
    const Obj pivot = obj("obj_coffetable_door_" + std::to_string(door));
    const Rules::Cell spot = Rules::DoorSpot(door);
    EXPECT_EQ(pivot.PosIn(kBoard), Vec2(drawn_at(spot.column), drawn_at(spot.row))) << "door " << door;
    const float start = pivot.Angle();
    for (const float turn : {0.f, 1.57f}) {
      pivot.SetAngle(start + turn);
      for (const std::string& mark : marks)
        EXPECT_FALSE(obj("spr_coffetable_door_" + std::to_string(door)).Overlaps(mark))
            << "door " << door << " turned by " << turn << " over " << mark;
    }
    pivot.SetAngle(start);
  }
}

// A door lying along a wall leaves the wall showing either side of it, on the maze and on the table's glass,
// so that the player can tell it from a door barring an open passage: beside the door, the strips over a wall
// line look otherwise than those over a passage.
TEST_F(MayusApartmentTest, AWallUnderADoorShowsBesideIt) {
  constexpr float kAlongFrom = 15;  // From the post's middle, clear of its foot and of the door's stud.
  constexpr float kAlongTo = 40;
  constexpr float kBesideFrom = 6.5f;  // From the wall line's middle, just past the door's leaf.
  constexpr float kBesideTo = 8.5f;
  constexpr double kOtherwise = 0.5;
  constexpr Vec2 kGlassBoard{-185, -150};  // The glass draws the board at this place of the zone.
  const auto drawn_at = [](int plan) { return plan / 2 * 60.f + (plan % 2 != 0 ? 35 : 5); };
  struct View {
    const char* name;
    std::function<std::string(int)> door;
    std::function<Vec2(Vec2)> to_field;  // From the board's frame.
  };
  // The glass first, as the zone opens; then the maze played over it.
  const View kViews[] = {
      {"glass", [](int door) { return "obj_coffeetable3_glass_door_" + std::to_string(door); },
       [this, kGlassBoard](Vec2 point) { return obj("zz_coffeetable3").ToField(point + kGlassBoard); }},
      {"maze", [](int door) { return "obj_coffetable_door_" + std::to_string(door); },
       [this](Vec2 point) { return obj(kBoard).ToField(point); }},
  };
  StartAt(kMazeStep, kApartment);
  int on_walls = 0;
  for (const View& view : kViews) {
    if (std::string(view.name) == "glass") {
      OpenZone("coffeetable3");
    } else {
      Click("gfx_coffeetable3_win_coffeetable3_zone");
      play().Settle();
    }
    for (int door = 1; door <= Rules::kDoors; ++door) {
      const Rules::Cell post = Rules::DoorSpot(door);
      const Vec2 middle{drawn_at(post.column), drawn_at(post.row)};
      const Obj pivot = obj(view.door(door));
      const float start = pivot.Angle();
      std::vector<std::pair<bool, std::vector<Rgba>>> ways;  // Over a wall, and what shows beside the door.
      Rules::Board board = Rules::Default();
      for (int turn = 0; turn < Rules::kFullTurn; ++turn) {
        board.turns[door - 1] = Rules::kStartTurns[door - 1] + turn;
        pivot.SetAngle(start + turn * 1.57f);
        const Rules::Cell arm = Rules::DoorArm(board, door);
        const Vec2 along{static_cast<float>(arm.column - post.column),
                         static_cast<float>(arm.row - post.row)};
        const Vec2 across{along.y, along.x};
        std::vector<Rect> strips;
        for (const float side : {1.f, -1.f}) {
          const Vec2 a = view.to_field(middle + along * kAlongFrom + across * (side * kBesideFrom));
          const Vec2 b = view.to_field(middle + along * kAlongTo + across * (side * kBesideTo));
          strips.push_back(
              {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
        const std::vector<Rgba> beside = PixelsOver(play(), strips);
        ways.emplace_back(Rules::kPlan[arm.row][arm.column] == '#', beside);
      }
      pivot.SetAngle(start);
      const auto passage = std::ranges::find(ways, false, &decltype(ways)::value_type::first);
      ASSERT_NE(passage, ways.end()) << "door " << door << " bars no passage";
      for (const auto& [over_wall, beside] : ways) {
        if (!over_wall) continue;
        ++on_walls;
        EXPECT_GT(ShareChanged(beside, passage->second), kOtherwise) << view.name << ": door " << door;
      }
    }
  }
  EXPECT_GT(on_walls, 0);
}

// The shut drawer says it has no keyhole, only the golden catch inside: the middle of its front, where a
// keyhole would be, is drawn in bright brass.
TEST_F(MayusApartmentTest, TheShutDrawerShowsNoKeyholeAsItsRemarkSays) {
  constexpr Rect kFrontsMiddle{-3, -5, 6, 8};
  constexpr double kNoHole = 90;  // A hole shows darker than any brass.
  StartAt("use_fabricpouch", kApartment);
  OpenZone("coffeetable3");
  Click("gfx_coffeetable3_box_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_coffeetable3_box_shut");
  EXPECT_GT(DarkestSeen(play(), kFrontsMiddle, "anm_coffeetable3_box"), kNoHole);
}

// The cat has hidden under the sofa, as the remark on arrival says and the close-up shows: in the room she
// shows only in the dark strip under its seat, which is the way into that close-up.
TEST_F(MayusApartmentTest, TheCatHidesUnderTheSofaInTheRoomAsInItsCloseUp) {
  StartAt("get_fabricpouch", kApartment);
  ASSERT_TRUE(Shown("anm_mayusapartment_static_cat"));
  const Rect cat = obj("anm_mayusapartment_static_cat").BoundsIn();
  const Rect under_sofa = obj("gzz_mayusapartment3_undersofa3").BoundsIn();
  EXPECT_GE(cat.x, under_sofa.x);
  EXPECT_LE(cat.x + cat.w, under_sofa.x + under_sofa.w);
  EXPECT_GE(cat.y, under_sofa.y);
  EXPECT_LE(cat.y + cat.h, under_sofa.y + under_sofa.h);
}

// A thing filled in play goes by what went into it, and the note and the remark that ask for it ask for
// that: each word of its name is said where it was filled (the empty vessel's name first, then the remark as
// it fills), and what it holds is named by the texts that send the player for it.
TEST_F(MayusApartmentTest, AFilledThingIsCalledWhatWentInAndAskedForByThat) {
  StartAt("use_lubricant", kApartment);
  const struct {
    const char* item;
    std::vector<const char*> filled_by;
    std::vector<const char*> asked_by;
  } cases[] = {{"lubricant",
                {"pop_inv_emptybottle", "bbt_need_emptybottle"},
                {"str_coffeetable3_note", "bbt_need_lubricant"}}};
  const auto words = [](const std::string& text) {
    std::vector<std::string> found;
    std::string word;
    for (const char c : text + ' ') {
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else if (!word.empty()) {
        found.push_back(std::exchange(word, {}));
      }
    }
    return found;
  };
  const auto says = [&](const char* text, const std::string& word) {
    const std::vector<std::string> said = words(engine().strings.Get(text));
    return std::ranges::find(said, word) != said.end();
  };
  constexpr std::size_t kShortestWord = 3;  // "of", "a" join the words of a name
  for (const auto& [item, filled_by, asked_by] : cases) {
    const std::string name = engine().strings.Get(std::string("pop_inv_") + item);
    SCOPED_TRACE(name);
    for (const std::string& word : words(name)) {
      if (word.size() < kShortestWord) continue;
      EXPECT_TRUE(std::ranges::any_of(filled_by, [&](const char* text) { return says(text, word); }))
          << "\"" << word << "\" never went in";
      if (says(filled_by.front(), word)) continue;  // the vessel's own word
      for (const char* text : asked_by) EXPECT_TRUE(says(text, word)) << text << " asks for no " << word;
    }
  }
}

// The remarks that send the player on with something name the thing that is taken there, or the place that
// takes what is in hand: the torn fish asks for catmint, not for the herb pouch that it refuses, and the cat,
// offered the pouch, sends it to the tin on the coffee table where it is used.
TEST_F(MayusApartmentTest, TheRemarksSendThePouchToTheTinAndTheCatmintToTheFish) {
  StartAt("use_fabricpouch", kApartment);
  const struct {
    const char* text;
    const char* names;
    const char* never;
  } cases[] = {
      {"bbt_after_clk_tornfish3opn", "catmint", "pouch"},
      {"bbt_need_catmint", "catmint", "pouch"},
      {"bbt_wrong_fabricpouch", "tin", "toy"},
  };
  const auto says = [&](const char* text, const std::string& word) {
    std::string said;
    for (const char c : engine().strings.Get(text))
      said += std::isalpha(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : ' ';
    return (" " + said + " ").find(" " + word + " ") != std::string::npos;
  };
  for (const auto& [text, names, never] : cases) {
    EXPECT_TRUE(says(text, names)) << text << " names no " << names;
    EXPECT_FALSE(says(text, never)) << text << " sends the player with a " << never;
  }
}

TEST_F(MayusApartmentTest, TheStoreroomGateGoesWithItsSearch) {
  also_done = {"win_indarkness3"};
  StartAt("win_indarkness3", kApartment);
  EXPECT_FALSE(CanClick("gho_mayusapartment3_indarkness3"));
  EXPECT_TRUE(Shown("spr_mayusapartment3_zz_undersofa3_lightstick"));
  EXPECT_TRUE(obj("spr_undersofa3_lightstick").Visible())
      << "the close-up keeps the light and the door it found";
}

}  // namespace
}  // namespace sb
