/*
 * Holds the rules of each puzzle in `AllRules` to the same three checks, calling the rules
 * directly with no game started. `Moves<Rules>` supplies sample moves and a board that must be
 * invalid, the typed fixture takes a board through its saved text and back, and the typed tests
 * join the two. Legal moves are chained, each applied to the board that the one before it left,
 * while refused moves are each tried on the default board. So a move may stand in both lists of
 * one puzzle, where an earlier move is what makes it legal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/script/puzzle_rules.h"
#include "levels/level/mg_bell2/casting_rules.h"
#include "levels/level/mg_defrost2/ring_rules.h"
#include "levels/level/mg_hotwater1/valve_rules.h"
#include "levels/level/mg_intercomlock3/tablet_rules.h"
#include "levels/level/mg_lighting1/disc_rules.h"
#include "levels/level/mg_makesandwich3/recipe_rules.h"
#include "levels/level/mg_parrot3/cup_rules.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"
#include "levels/level/mg_snowplowmg2/drift_rules.h"
#include "levels/level/rm_busstop1/salt_box_board.h"
#include "levels/level/rm_mainstreet1/tangle.h"
#include "levels/level/rm_mainstreet1/wheel_lock.h"
#include "levels/level/rm_mayusapartment3/maze_rules.h"
#include "levels/level/rm_outsideentrance3/rubbing_rules.h"
#include "levels/level/rm_samsbedroom3/key_lock_rules.h"
#include "levels/level/rm_snowyalley2/gear_rules.h"
#include "levels/level/rm_townpark2/kiosk_door_lock.h"
#include "levels/level/rm_townpark2/sliding_picture_rules.h"
#include "levels/level/rm_toystoreyard1/chalk_board.h"
#include "levels/level/rm_toystoreyard1/painting.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"
#include "levels/levelext/mg_attackext/route_rules.h"
#include "levels/levelext/mg_embroideryext/stitch_rules.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "levels/levelext/rm_caveext/mosaic_rules.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"
#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"
#include "levels/levelext/rm_outsideparkext/keypad_rules.h"
#include "levels/levelext/rm_tailorshouseext/fireflies_rules.h"

// What every puzzle's rules must hold to. A new puzzle adds its rules to `AllRules` with a `Moves` entry:
// a few moves that are legal one after another from the default board, moves that the default board
// refuses, and a board that no play could leave.
namespace sb {
namespace {

// Declared but never defined, so rules listed in `AllRules` without an entry of their own stop the
// build instead of passing untested.
template <class Rules>
struct Moves;

template <>
struct Moves<DiscRules> {
  static std::vector<DiscRules::Move> Legal() { return {0, 8, 8}; }
  // Discs count from 0, so these are the numbers just outside the range on either side.
  static std::vector<DiscRules::Move> Refused() { return {-1, DiscRules::kDiscs}; }
  static DiscRules::Board Broken() { return {1, 1, 1, 1, 0, 1, 1, 1, 1}; }
};

template <>
struct Moves<ValveRules> {
  using Swap = ValveRules::Swap;
  using Turn = ValveRules::Turn;
  // Valves count from 1 but pipes from 0: `Turn{0}` is a move, while a swap with valve 0 is
  // refused below.
  static std::vector<ValveRules::Move> Legal() { return {Swap{8, 1}, Turn{0}, Turn{3}, Swap{2, 7}}; }
  static std::vector<ValveRules::Move> Refused() {
    // A valve can't be swapped with itself; the others lie one past an end of their range.
    return {Swap{1, 1}, Swap{0, 2}, Swap{1, ValveRules::kValves + 1}, Turn{-1}, Turn{ValveRules::kPipes}};
  }
  // Valve 1 stands twice and valve 2 is missing, which swaps alone can never bring about.
  static ValveRules::Board Broken() { return {{1, 1, 3, 4, 5, 6, 7, 8}, {}}; }
};

template <>
struct Moves<WiringRules> {
  static std::vector<WiringRules::Move> Legal() { return {{1, 2}, {9, 3}}; }
  static std::vector<WiringRules::Move> Refused() {
    return {{1, 1}, {0, 3}, {WiringRules::kFirstContact, 2}};
  }
  // 8 stands twice and 9 nowhere, though no single number is out of range.
  static WiringRules::Board Broken() { return {{{1, 2, 3}, {4, 5, 6}, {7, 8, 8}}}; }
};

template <>
struct Moves<SaltBoxRules> {
  // From point 8 along the lines to 1, 3 and 4.
  static std::vector<SaltBoxRules::Move> Legal() { return {1, 3, 4}; }
  // 8 is the point already stood on and 2 is a real point that can't be reached from there; 0 and
  // `kPoints + 1` are no points at all, as they count from 1.
  static std::vector<SaltBoxRules::Move> Refused() { return {8, 2, 0, SaltBoxBoard::kPoints + 1}; }
  static SaltBoxBoard Broken() {
    SaltBoxBoard board;
    board.point = 2;  // With no line drawn to it.
    return board;
  }
};

template <>
struct Moves<TangleRules> {
  static std::vector<TangleRules::Move> Legal() { return {{1, {5, 5}}, {7, {500, -500}}}; }
  static std::vector<TangleRules::Move> Refused() { return {{0, {}}, {Tangle::kKnots + 1, {}}}; }
  static Tangle Broken() {
    Tangle tangle;
    // Holds the knot directly instead of through `Apply`, to get it to twice the reach.
    tangle.Hold(3, {0, 2 * Tangle::kReach});
    return tangle;
  }
};

template <>
struct Moves<WheelRules> {
  static std::vector<WheelRules::Move> Legal() { return {1, 4, 4}; }
  static std::vector<WheelRules::Move> Refused() { return {0, Wheels::kCount + 1}; }
  static WheelRules::Board Broken() { return {1, 5, 1, 1}; }
};

template <>
struct Moves<ChalkRules> {
  static std::vector<ChalkRules::Move> Legal() { return {8, ChalkBoard::kWinningCell}; }
  // Cell 1 exists but isn't free to take on the default board; the other two lie outside the
  // cells, which count from 1.
  static std::vector<ChalkRules::Move> Refused() { return {1, 0, ChalkBoard::kCells + 1}; }
  static ChalkBoard Broken() {
    ChalkBoard board;
    // Marks the cell on the board itself, past the checks of `Apply`, so that `IsValid` alone has
    // to notice it.
    board.Place(9);
    return board;
  }
};

template <>
struct Moves<PaintingRules> {
  using Paint = Painting::Paint;
  static std::vector<PaintingRules::Move> Legal() { return {{1, Paint::kGreen}, {4, Paint::kRed}}; }
  static std::vector<PaintingRules::Move> Refused() {
    // Patch 1 takes green above but not red here, and patch 4 takes red, so the refusal hangs on
    // the pair of patch and paint. `kNone` is no paint to lay on.
    return {{1, Paint::kRed}, {2, Paint::kNone}, {0, Paint::kGreen}, {Painting::kPatches + 1, Paint::kRed}};
  }
  static Painting Broken() { return {{Paint::kRed}}; }
};

template <>
struct Moves<RingRules> {
  using Kind = RingRules::Move::Kind;
  static std::vector<RingRules::Move> Legal() {
    return {{Kind::kPress, 1}, {Kind::kTurn, RingRules::kInner, 1}, {Kind::kPress, 5}};
  }
  static std::vector<RingRules::Move> Refused() {
    return {{Kind::kPress, 3}, {Kind::kPress, 2}, {Kind::kPress, 0}, {Kind::kTurn, 3, 1}};
  }
  static RingRules::Board Broken() { return {{9, 2}, {}}; }
};

template <>
struct Moves<CastingRules> {
  using Move = CastingRules::Move;
  static std::vector<Move> Legal() { return {Move::kLightStove, Move::kSetLadle, Move::kMeltBell}; }
  // `kMeltBell` is legal as the third move above and refused here, because the stove and the ladle
  // have to come first.
  static std::vector<Move> Refused() { return {Move::kOpenBox, Move::kPour, Move::kQuench, Move::kMeltBell}; }
  static CastingRules::Board Broken() { return {.use_brace = true}; }
};

template <>
struct Moves<DriftRules> {
  static std::vector<DriftRules::Move> Legal() { return {{{2, 1}, {2, 2}}, {{5, 1}, {5, 3}}}; }
  static std::vector<DriftRules::Move> Refused() {
    return {{{1, 1}, {5, 5}}, {{1, 1}, {6, 3}}, {{2, 1}, {2, 1}}, {{0, 0}, {2, 1}}};
  }
  static DriftBoard Broken() {
    DriftBoard board = DriftRules::Default();
    // Changes one drift of a default board and leaves the rest as it was. The default board must
    // hold a drift in this first place, since it is reached through here.
    board.levels[0][0]->cords = {6, 5};  // A drift that was never there.
    return board;
  }
};

template <>
struct Moves<TabletRules> {
  // A pair of equal numbers, {3, 3}, is a legal move here, unlike the valves' `Swap{1, 1}`.
  static std::vector<TabletRules::Move> Legal() { return {{8, 1}, {3, 3}, {4, 9}}; }
  static std::vector<TabletRules::Move> Refused() { return {{0, 1}, {1, TabletRules::kTablets + 1}}; }
  static TabletRules::Board Broken() { return {1, 1, 3, 4, 5, 6, 7, 8, 9, 10}; }
};

template <>
struct Moves<CupRules> {
  static std::vector<CupRules::Move> Legal() { return {{1, 2}, {2, 2}, {3, 3}}; }
  static std::vector<CupRules::Move> Refused() { return {{0, 1}, {1, CupRules::kPlaces + 1}}; }
  static CupRules::Board Broken() { return {0, 1, 0}; }
};

template <>
struct Moves<RecipeRules> {
  using Move = RecipeRules::Move;
  static std::vector<Move> Legal() { return {Move::kButterIntoMixer, Move::kCutLoaf, Move::kCutSlice}; }
  static std::vector<Move> Refused() {
    // `kCutSlice` is refused only while the loaf is whole: in the legal moves it follows
    // `kCutLoaf`.
    return {Move::kRunMixer, Move::kCutSlice, Move::kLayCheese, Move::kCutSandwich};
  }
  static RecipeRules::Board Broken() {
    RecipeRules::Board board;
    // One step marked as done on a fresh board, with none of the steps before it.
    board.done[RecipeRules::kKnifeSandwich2] = true;
    return board;
  }
};

template <>
struct Moves<SlidingPictureRules> {
  using Direction = SlidingPictureRules::Direction;
  static std::vector<SlidingPictureRules::Move> Legal() {
    return {{Direction::kUp, 1}, {Direction::kRight, 3}, {Direction::kLeft, 3}};
  }
  static std::vector<SlidingPictureRules::Move> Refused() {
    // Lines count from 1 to 3, so 0 and 4 are the first numbers outside them.
    return {{Direction::kUp, 0}, {Direction::kLeft, 4}};
  }
  static SlidingPictureRules::Board Broken() { return {{{1, 2, 3}, {4, 5, 6}, {7, 8, 8}}}; }
};

template <>
struct Moves<KioskLockRules> {
  static std::vector<KioskLockRules::Move> Legal() { return {1, 4, 2}; }
  static std::vector<KioskLockRules::Move> Refused() { return {0, KioskLockRules::kWheels + 1}; }
  static KioskLockRules::Board Broken() { return {4, 0, 1, 2}; }
};

template <>
struct Moves<MosaicRules> {
  // From the start the gap is in the lower right corner, with 1 on its left and 3 above it.
  static std::vector<MosaicRules::Move> Legal() { return {1, 5, 8, 2}; }
  // 0 is the gap itself, 7 is a piece that doesn't lie beside it, and 9 is no piece.
  static std::vector<MosaicRules::Move> Refused() { return {0, 7, 9}; }
  // Each number from 0 to 8 stands here once, so a check for missing or double pieces would let
  // this board through. Sliding pieces through one gap reaches only half of all arrangements, so
  // `IsValid` has to tell the two halves apart.
  static MosaicRules::Board Broken() { return {{{7, 8, 6}, {4, 2, 3}, {5, 1, 0}}}; }
};

template <class Rules>
// Whatever holds for the rules of every puzzle, typed by its rules.
class PuzzleRulesTest : public testing::Test {
 protected:
  // Checked as the fixture is built for a type, so rules that lack a part of the concept fail here
  // by name.
  static_assert(PuzzleRules<Rules>);
  using Board = typename Rules::Board;

  // The saved form, through its text as a profile keeps it.
  static std::optional<Board> Reloaded(const Board& board) {
    // Goes through the JSON text and not only the `SavedValue`, so a value that the text can't
    // carry shows up as a difference.
    const std::optional<SavedValue> saved = SavedValue::FromJson(ToSaved(board).ToJson());
    // `FromSaved` fills in an existing board, so one has to be made first.
    Board read = DefaultBoard<Rules>();
    // The order matters: `saved` is read only once it is known to hold a value, and `IsValid` sees
    // the board only after it was filled. Unreadable text, a wrong shape and an impossible board
    // all end as the same empty result.
    if (!saved || !FromSaved(*saved, read) || !Rules::IsValid(read)) return std::nullopt;
    return read;
  }
};

template <>
struct Moves<AngelRules> {
  // One part turned all the way round, and the second angel's skirt once.
  static std::vector<AngelRules::Move> Legal() { return {1, 1, 1, 5}; }
  // Parts count from 0, so -1 and `kParts` are the nearest numbers outside.
  static std::vector<AngelRules::Move> Refused() { return {-1, AngelRules::kParts}; }
  static AngelRules::Board Broken() { return {0, 2, 0, 0, 0, 0}; }
};

template <>
struct Moves<GearRules> {
  // Gear 1 home, a quarter turn in slot 2, and a swap of two gears that are not home.
  static std::vector<GearRules::Move> Legal() { return {{3, 1}, {2, 2}, {2, 4}}; }
  // {5, 5} asks for a turn in a slot past the fourth: turns need the range check as much as swaps
  // do.
  static std::vector<GearRules::Move> Refused() { return {{0, 1}, {1, GearRules::kSlots + 1}, {5, 5}}; }
  // Gear 1 sits in two slots and gear 2 in none.
  static GearRules::Board Broken() { return {{{1, 0}, {1, 0}, {3, 0}, {4, 0}}}; }
};

template <>
struct Moves<BalanceRules> {
  // Each of the three drops the ball one ring.
  static std::vector<BalanceRules::Move> Legal() { return {{1, 4}, {1, 4}, {2, 3}}; }
  static std::vector<BalanceRules::Move> Refused() {
    return {{1, 1}, {0, 2}, {1, BalanceRules::kFigures + 1}};
  }
  static BalanceRules::Board Broken() { return {2, {1, 2, 3, 4}}; }  // Standing over its ring's gap.
};

template <>
struct Moves<RouteRules> {
  static std::vector<RouteRules::Move> Legal() {
    return {RouteRules::kUp, RouteRules::kLeft, RouteRules::kDown};
  }
  // `kDown` is refused at the start but legal after up and left, so the way matters and not the
  // direction alone. 0 and 5 are no directions.
  static std::vector<RouteRules::Move> Refused() { return {RouteRules::kRight, RouteRules::kDown, 0, 5}; }
  static RouteRules::Board Broken() { return 0; }
};

template <>
struct Moves<StitchRules> {
  static std::vector<StitchRules::Move> Legal() { return {{10, 1}, {1, 6}, {9, 3}}; }
  // Patch 10 takes 1 above but not 2 here, so the second number is checked against the patch and
  // not only against a range.
  static std::vector<StitchRules::Move> Refused() {
    return {{10, 2}, {1, 0}, {0, 1}, {StitchRules::kPatches + 1, 1}};
  }
  static StitchRules::Board Broken() { return {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; }
};

template <>
struct Moves<GiftRules> {
  static std::vector<GiftRules::Move> Legal() { return {{1, {1}}, {2, {2, 3}}, {3, {3}}}; }
  // {1, {}} shows that a move with an empty list is refused too, not taken as a move that changes
  // nothing.
  static std::vector<GiftRules::Move> Refused() { return {{1, {2}}, {1, {}}, {0, {1}}, {6, {6}}}; }
  static GiftRules::Board Broken() { return {{1, 1, 1, 1, 1}, GiftRules::kBoxes}; }
};

template <>
struct Moves<RubbingRules> {
  static std::vector<RubbingRules::Move> Legal() { return {1, 1, 5}; }
  // A move is an amount and not an index, so it has to be above 0.
  static std::vector<RubbingRules::Move> Refused() { return {0, -1}; }
  static RubbingRules::Board Broken() { return {RubbingRules::kStrokes + 1}; }
};

template <>
struct Moves<MazeRules> {
  // Right out of the start, then down the first turning.
  static std::vector<MazeRules::Move> Legal() { return {{0, 1}, {1, 0}}; }
  // {1, 0} is blocked at the start and open after one step right. {0, 0} goes nowhere and {1, 1}
  // goes along both axes at once; a step is one cell along one axis.
  static std::vector<MazeRules::Move> Refused() { return {{-1, 0}, {1, 0}, {0, 0}, {1, 1}}; }
  // Rows count from 0, so `kRows` is one past the last. The turns keep their starting value, which
  // leaves the position as the only thing wrong.
  static MazeRules::Board Broken() { return {{MazeRules::kRows, 0}, MazeRules::kStartTurns}; }
};

template <>
struct Moves<KeyLockRules> {
  static std::vector<KeyLockRules::Move> Legal() { return {1, 2, 2, 3}; }
  static std::vector<KeyLockRules::Move> Refused() { return {0, KeyLockRules::kKeys + 1}; }
  static KeyLockRules::Board Broken() { return {1, 4, 2}; }
};

template <>
struct Moves<FirefliesRules> {
  // Each firefly to its own lamp, and one dropped there again.
  static std::vector<FirefliesRules::Move> Legal() { return {{3, 2}, {3, 2}, {1, 1}, {8, 4}}; }
  // The wrong lamp, no lamp, and fireflies that are not there.
  static std::vector<FirefliesRules::Move> Refused() { return {{3, 1}, {2, 0}, {0, 1}, {9, 5}}; }
  // Firefly 2 at lamp 2, which is the lamp of firefly 3 in the legal moves.
  static FirefliesRules::Board Broken() { return {0, 2, 0, 0, 0, 0, 0, 0}; }
};

template <>
struct Moves<KeypadRules> {
  static std::vector<KeypadRules::Move> Legal() { return {3, 8, 1}; }
  // -1 marks a place with no digit yet, as on the board below, so it must not be accepted as a
  // digit.
  static std::vector<KeypadRules::Move> Refused() { return {-1, KeypadRules::kHighestDigit + 1}; }
  static KeypadRules::Board Broken() { return {3, 9, -1, -1}; }
};

template <>
struct Moves<CutterRules> {
  static std::vector<CutterRules::Move> Legal() { return {1, 1, 1}; }
  // Only a step of exactly one point counts: 2 would skip a point, and 0 and -1 make no headway.
  static std::vector<CutterRules::Move> Refused() { return {0, -1, 2}; }
  static CutterRules::Board Broken() { return {CutterRules::kPoints + 1}; }
};

using AllRules =
    testing::Types<DiscRules, ValveRules, WiringRules, SaltBoxRules, TangleRules, WheelRules, ChalkRules,
                   PaintingRules, RingRules, CastingRules, DriftRules, GearRules, TabletRules, CupRules,
                   RecipeRules, SlidingPictureRules, KioskLockRules, BalanceRules, RouteRules, StitchRules,
                   GiftRules, RubbingRules, MazeRules, KeyLockRules, FirefliesRules, AngelRules, MosaicRules,
                   CutterRules, KeypadRules>;
// Builds each test below once for each type in the list; it has to stand after the fixture and
// before the tests.
TYPED_TEST_SUITE(PuzzleRulesTest, AllRules);

// A default board that counted as solved would leave the player nothing to do, and a solved board
// that failed `IsValid` would be turned away when loaded. The broken board makes sure that
// `IsValid` does refuse something.
TYPED_TEST(PuzzleRulesTest, TheSolvedBoardIsSolvedAndTheDefaultIsNot) {
  EXPECT_TRUE(TypeParam::IsValid(SolvedBoard<TypeParam>()));
  EXPECT_TRUE(TypeParam::IsSolved(SolvedBoard<TypeParam>()));
  EXPECT_TRUE(TypeParam::IsValid(DefaultBoard<TypeParam>()));
  EXPECT_FALSE(TypeParam::IsSolved(DefaultBoard<TypeParam>()));
  EXPECT_FALSE(TypeParam::IsValid(Moves<TypeParam>::Broken()));
}

TYPED_TEST(PuzzleRulesTest, LegalMovesLeaveBoardsThatSaveAndLoad) {
  auto board = DefaultBoard<TypeParam>();
  int number = 0;
  for (const auto& move : Moves<TypeParam>::Legal()) {
    const auto next = TypeParam::Apply(board, move);
    // Stops the test here, as the lines below read the board inside `next`.
    ASSERT_TRUE(next) << "move " << number;
    EXPECT_TRUE(TypeParam::IsValid(*next)) << "move " << number;
    // Compares two optionals: `next` holds a board by now, so a reload that came back empty fails
    // as well as one that came back different.
    EXPECT_EQ(this->Reloaded(*next), next) << "move " << number;
    // Carries the result forward. For the recipe, `kCutSlice` is tried on the board where
    // `kCutLoaf` is already done.
    board = *next;
    ++number;
  }
  EXPECT_EQ(this->Reloaded(SolvedBoard<TypeParam>()), SolvedBoard<TypeParam>());
  // The broken board can be written out like any other; it must be turned away on the way back in,
  // so that a damaged save never reaches a puzzle.
  EXPECT_EQ(this->Reloaded(Moves<TypeParam>::Broken()), std::nullopt);
}

TYPED_TEST(PuzzleRulesTest, BadMovesAreRefused) {
  // Never changed in the loop, so no refused move depends on the ones before it.
  const auto board = DefaultBoard<TypeParam>();
  int number = 0;
  for (const auto& move : Moves<TypeParam>::Refused()) {
    EXPECT_EQ(TypeParam::Apply(board, move), std::nullopt) << "move " << number++;
  }
}

}  // namespace
}  // namespace sb
