#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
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
constexpr char kMazeStep[] = "win_coffeetable3";
// The room and its zones.
const std::vector<std::string> kPlaces = {"rm_mayusapartment3", "zz_samsbedroomdoor3", "zz_coffeetable3",
                                          "zz_oldarmchair3", "zz_undersofa3"};

// The shortest way from a board to the catch, by the rules alone: steps, in order.
std::vector<Rules::Move> Solve(const Rules::Board& from) {
  const auto key = [](const Rules::Board& board) {
    std::vector<int> parts = {board.knob.row, board.knob.column};
    for (int turns : board.turns) parts.push_back(((turns % 2) + 2) % 2);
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
  // The doors as a new game has them bar the way on their own.
  EXPECT_FALSE(Rules::IsOpen(Rules::Default(), 6));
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

// Each door stands in a passage between two cells, so that it bars that passage or lies along it, and the
// cells it turns into hold no mark: turned, it lies over neither the start, the catch nor a plate.
TEST(MazeRulesTest, EveryDoorStandsInAPassageBesideEmptyCells) {
  for (int door = 1; door <= Rules::kDoors; ++door) {
    const Rules::Cell spot = Rules::DoorSpot(door);
    EXPECT_NE(spot.row % 2 == 0, spot.column % 2 == 0) << "door " << door << " stands on a corner or a cell";
    const bool upright = Rules::DoorIsUpright(door);
    const Rules::Cell before{(spot.row - (upright ? 1 : 2)) / 2, (spot.column - (upright ? 2 : 1)) / 2};
    const Rules::Cell after{upright ? before.row : before.row + 1,
                            upright ? before.column + 1 : before.column};
    for (const Rules::Cell& beside : {before, after})
      EXPECT_EQ(Rules::At(beside), ' ') << "door " << door << " beside " << Rules::At(beside);
  }
}

// The knob steps towards the pointer whichever side of it the pointer is on.
TEST(MazeRulesTest, TheKnobStepsTowardsThePointerOnEverySide) {
  const struct {
    Vec2 offset;
    std::optional<Rules::Move> step;
  } cases[] = {
      {{2, 0.5f}, Rules::Move{0, 1}},   {{-2, 0.5f}, Rules::Move{0, -1}}, {{0.5f, 2}, Rules::Move{1, 0}},
      {{0.5f, -2}, Rules::Move{-1, 0}}, {{-3, -1}, Rules::Move{0, -1}},   {{1, -3}, Rules::Move{-1, 0}},
      {{0.2f, -0.1f}, std::nullopt},
  };
  for (const auto& [offset, step] : cases) {
    EXPECT_EQ(CoffeeTableMaze::StepTowards(offset), step) << offset.x << ", " << offset.y;
  }
}

// Mayu's apartment and its zones, with the coffee table's maze at hand.
class MayusApartmentTest : public LocationTest {
 protected:
  MayusApartmentTest() : LocationTest(kPlaces) {}

  void OpenZone(const std::string& zone) { Click("gzz_mayusapartment3_" + zone); }
  Vec2 CellPoint(const Rules::Cell& cell) const {
    return obj(kBoard).ToField({cell.column * 60.f + 35, cell.row * 60.f + 35});
  }
  // Holds the knob's grip and leads it along the way to the catch, a cell at a time.
  void PlayTheMaze(Rules::Board from = Rules::Default()) {
    play().Press(kGrip);
    for (const Rules::Move& step : Solve(from)) {
      from = *Rules::Apply(from, step);
      play().Move(CellPoint(from.knob));
      play().Wait(0.3f);
    }
    play().Release(CellPoint(from.knob));
    play().Settle();
  }
};

// The apartment through the pointer, up to the open door of Sam's room; the street's things are handed over.
TEST_F(MayusApartmentTest, PlaysFromTheArrivalToSamsDoorAndRestartsAfterEveryStep) {
  StartAt("opn_mayusapartment3", kApartment);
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
  StartAt("opn_mayusapartment3", kApartment);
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

// A restart in mid-maze starts the knob on the start point again, with the doors as a new game has them.
TEST_F(MayusApartmentTest, ARestartInMidMazeStartsTheKnobAndTheDoorsOverTogether) {
  StartAt(kMazeStep, kApartment);
  OpenZone("coffeetable3");
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  const std::vector<Rules::Move> path = Solve(Rules::Default());
  Rules::Board board = Rules::Default();
  play().Press(kGrip);
  for (int step = 0; step < 5; ++step) {
    board = *Rules::Apply(board, path[step]);
    play().Move(CellPoint(board.knob));
    play().Wait(0.3f);
  }
  play().Release(CellPoint(board.knob));
  play().Settle();
  ASSERT_NE(board.turns, Rules::kStartTurns);
  Restart();
  OpenZone("coffeetable3");
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  const Vec2 knob = obj("spr_coffeetable3_button").Pos();
  EXPECT_EQ(knob.x, Rules::Start().column * 60.f + 35);
  EXPECT_EQ(knob.y, Rules::Start().row * 60.f + 35);
  EXPECT_FLOAT_EQ(obj("obj_coffetable_door_1").Angle(), 1.57f);
  PlayTheMaze();
  EXPECT_TRUE(Done(kMazeStep));
}

TEST_F(MayusApartmentTest, TheHudResetsTheMazeAndItsSkipOpensTheBox) {
  StartAt(kMazeStep, kApartment);
  OpenZone("coffeetable3");
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  const Rules::Board next = *Rules::Apply(Rules::Default(), Solve(Rules::Default()).front());
  play().Press(kGrip);
  play().Move(CellPoint(next.knob));
  play().Wait(0.3f);
  play().Release(CellPoint(next.knob));
  play().Settle();
  EXPECT_NE(obj("spr_coffeetable3_button").Pos().x, Rules::Start().column * 60.f + 35);
  Click("obj_int_button_reset");
  EXPECT_EQ(obj("spr_coffeetable3_button").Pos().x, Rules::Start().column * 60.f + 35);
  play().Wait(Driver::kPatienceSeconds);
  Click("obj_int_button_skip_button");
  play().Settle();
  EXPECT_TRUE(Done(kMazeStep));
  EXPECT_TRUE(CanClick("spr_coffeetable3_massivehandle"));
}

// The board is drawn as the rules lay it out: each door where the plan puts it, and, turned either way, clear
// of the start, the catch and the plates.
TEST_F(MayusApartmentTest, TheMazesDoorsStandInTheirPassagesClearOfItsMarks) {
  StartAt(kMazeStep, kApartment);
  OpenZone("coffeetable3");
  Click("gfx_coffeetable3_win_coffeetable3_zone");
  play().Settle();
  const auto drawn_at = [](int plan) { return plan / 2 * 60.f + (plan % 2 != 0 ? 35 : 5); };
  std::vector<std::string> marks = {"obj_coffeetable3_start_point", "obj_coffeetable3_end_point"};
  for (int plate = 1; plate <= Rules::kPlates; ++plate)
    marks.push_back("obj_coffeetable3_plate_" + std::to_string(plate));
  for (int door = 1; door <= Rules::kDoors; ++door) {
    const Obj pivot = obj("obj_coffetable_door_" + std::to_string(door));
    const Rules::Cell spot = Rules::DoorSpot(door);
    EXPECT_EQ(pivot.Pos(), Vec2(drawn_at(spot.column), drawn_at(spot.row))) << "door " << door;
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
  StartAt("dlg_mayusapartment3_mayu1", kApartment);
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
