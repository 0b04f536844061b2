#include "levels/level/rm_mayusapartment3/coffee_table_maze.h"

#include <cmath>
#include <string>
#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

using Rules = MazeRules;

constexpr char kBoard[] = "obj_coffeetable3_wall_root";
constexpr char kKnob[] = "spr_coffeetable3_button";
constexpr char kGrip[] = "obj_coffeetable3_input";
constexpr char kSwitchPressSound[] = "aud_get_switch_mmg_coffeetable3";
constexpr char kSwitchDropSound[] = "aud_drop_switch_mmg_coffeetable3";
constexpr float kPitch = 60;       // From one cell to the next, in the board's frame: a cell and a wall.
constexpr float kInset = 35;       // The first cell's centre.
constexpr float kDeadZone = 0.5f;  // In cells: a pointer this close to the knob moves nothing.
constexpr float kStepSeconds = 0.08f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kQuarterTurn = 1.57f;
constexpr float kUpright = 1.57f;  // A door across a passage between a left and a right cell.
constexpr int kTurnSounds = 3;

std::string Door(int door) { return "obj_coffetable_door_" + std::to_string(door); }

}  // namespace

CoffeeTableMaze::CoffeeTableMaze(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_lubricant"}, Setting::kOverlay) {}

// The sign of the step is the pointer's side of the knob, wherever on the board the two are.
std::optional<MazeRules::Move> CoffeeTableMaze::StepTowards(Vec2 offset) {
  if (std::abs(offset.x) < kDeadZone && std::abs(offset.y) < kDeadZone) return std::nullopt;
  if (std::abs(offset.x) >= std::abs(offset.y)) return Rules::Move{0, offset.x > 0 ? 1 : -1};
  return Rules::Move{offset.y > 0 ? 1 : -1, 0};
}

// Every build starts the knob on the start point with the doors as a new game has them, so that the two
// always match; nothing of a maze in progress outlasts the level. Only a board saved at the answer, as a
// quit during the win leaves it, is kept, for the zone to win as it opens.
void CoffeeTableMaze::Build() {
  LoadBoard();
  if (!IsSolved()) board_ = Rules::Default();
  scene[kGrip]
      .Set(Prop::kDrag, true)
      .On(Event::kPress, [this] { ld.SoundSfx(kSwitchPressSound); })
      .On(Event::kDrag, [this] { Follow(); })
      .On(Event::kDrop, [this] {
        ld.SoundSfx(kSwitchDropSound);
        PutGripOnKnob();
      });
  BindCursor(ld, scene[kGrip], CURSOR_GET);
  Show(board_);
}

// At each drag event the knob takes one step towards the pointer, unless it is still taking one.
void CoffeeTableMaze::Follow() {
  const Vec2 pointer = scene[kBoard].FromField(scene.GetInput().Pointer());
  const Vec2 offset = (pointer - CellCentre(board_.knob)) / kPitch;
  if (const auto step = StepTowards(offset)) PlayMove(*step);
}

void CoffeeTableMaze::PutGripOnKnob() const { scene[kGrip].SetPos(scene[kKnob].Pos()); }

Vec2 CoffeeTableMaze::CellCentre(const MazeRules::Cell& cell) const {
  return {cell.column * kPitch + kInset, cell.row * kPitch + kInset};
}

float CoffeeTableMaze::DoorAngle(int door, int turns) const {
  return (Rules::DoorIsUpright(door) ? kUpright : 0) + turns * kQuarterTurn;
}

void CoffeeTableMaze::Show(const Board& board) {
  scene[kKnob].StopAnimation(kPos).SetPos(CellCentre(board.knob));
  if (scene.GetInput().Dragged() != kGrip) PutGripOnKnob();
  for (int door = 1; door <= Rules::kDoors; ++door)
    scene[Door(door)].StopAnimation(Prop::kAng).SetAngle(DoorAngle(door, board.turns[door - 1]));
}

// The knob slides into its cell; on a plate the doors turn from where they stand, and a door that has come
// full circle is set back to its start.
void CoffeeTableMaze::ShowMove(const Board& from, const Move& /*step*/, const Board& to, Callback done) {
  const Obj knob = scene[kKnob];
  knob.Animate(kPos, Tween(knob.Pos(), CellCentre(to.knob), kStepSeconds, Ease::kLinear));
  const bool turns = from.turns != to.turns;
  if (turns)
    ld.SoundSfx("aud_see_rotate" + std::to_string(engine.random.Int(1, kTurnSounds)) + "_mmg_coffeetable3");
  for (int door = 1; door <= Rules::kDoors; ++door) {
    const int by = to.turns[door - 1] - from.turns[door - 1];
    if (by == 0) continue;
    const Obj picture = scene[Door(door)];
    const float start = DoorAngle(door, from.turns[door - 1]);
    const float turned =
        start + (std::abs(by) == Rules::kFullTurn - 1 ? (by > 0 ? -1 : 1) : by) * kQuarterTurn;
    picture.Animate(Prop::kAng, Tween(start, turned, kTurnSeconds, Ease::kLinear),
                    [this, picture, door, to] { picture.SetAngle(DoorAngle(door, to.turns[door - 1])); });
  }
  ld.StartTimer(turns ? kTurnSeconds : kStepSeconds, std::move(done));
}

}  // namespace sb
