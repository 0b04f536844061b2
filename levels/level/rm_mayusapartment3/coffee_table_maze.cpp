#include "levels/level/rm_mayusapartment3/coffee_table_maze.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "game/hubs.h"
#include "game/script/puzzle_tools.h"
#include "game/toolkit/handlers.h"
#include "levels/level/rm_mayusapartment3/maze_rules.h"

namespace sb {
namespace {

using Rules = MazeRules;

constexpr char kKnob[] = "spr_coffeetable3_button";
constexpr char kGrip[] = "obj_coffeetable3_input";
constexpr char kFeeler[] = "obj_coffeetable3_cursor";
constexpr char kWalls[] = "obj_coffeetable3_wall_root";
constexpr char kStart[] = "obj_coffeetable3_start_point";
constexpr char kEnd[] = "obj_coffeetable3_end_point";
constexpr char kGlassKnob[] = "spr_coffeetable3_glass_knob";
constexpr char kSwitchPressSound[] = "aud_get_switch_mmg_coffeetable3";
constexpr char kSwitchDropSound[] = "aud_drop_switch_mmg_coffeetable3";

// The overlay's origin on the field, into whose frame the pointer is brought.
constexpr Vec2 kFrameOrigin{512, 348};
// The maze's numbers, in the overlay's frame. The direction rule measures both points against a corner at
// (250, 250): it steps towards the pointer only while the maze lies left of and above it, as it does.
constexpr float kInputTail = 2000;      // A pointer farther than this from the knob lets the drag go.
constexpr float kMinInputTail = 25;     // A pointer closer than this moves nothing.
constexpr float kCheckDistance = 9;     // How far ahead of the knob the feeler goes.
constexpr float kVectorMultiplier = 2;  // How far the knob moves at one drag event.
constexpr float kIrOffset = 17;         // The length of the feeler's strip.
constexpr float kStripBehind = 5;       // Where the strip begins, behind the feeler; also half its width.
constexpr float kDirectionCorner = 250;
constexpr float kNoDistance = 0.0001f;  // Stands for a pointer on the corner's line, which divides.
constexpr float kCreepSeconds = 0.01f;
constexpr float kLetGoSeconds = 0.02f;
constexpr float kStepAngle = 1.57f;
constexpr float kTurnSeconds = 0.2f;
// A door turned this far either way looks as it did at 0, and is set back there.
constexpr float kFullCircle = 1.5f * std::numbers::pi_v<float>;
constexpr int kTurnSounds = 3;

std::string Door(int door) { return "obj_coffetable_door_" + std::to_string(door); }
std::string DoorPicture(int door) { return "spr_coffetable_door_" + std::to_string(door); }
// The door as the table's glass shows it, in the zone's frame, which matches the overlay's.
std::string GlassDoor(int door) { return "obj_coffeetable3_glass_door_" + std::to_string(door); }
std::string Plate(int plate) { return "obj_coffeetable3_plate_" + std::to_string(plate); }

float Sign(float value) { return value > 0 ? 1.f : value < 0 ? -1.f : 0.f; }

// How much farther than the pointer the knob lies from the corner, on one axis, relative to the pointer.
float Excess(float cursor, float knob) {
  float from_corner = cursor - kDirectionCorner;
  if (from_corner == 0) from_corner = kNoDistance;
  return std::abs((knob - kDirectionCorner) / from_corner) - 1;
}

// The feeler's strip: from 5 behind it to 12 ahead along the move, 10 wide across it.
Rect StripAlong(Vec2 direction) {
  const auto along = [](float component) {
    return component == 0 ? std::pair{-kStripBehind, 2 * kStripBehind}
                          : std::pair{-kStripBehind * component, kIrOffset * component};
  };
  const auto [x, w] = along(direction.x);
  const auto [y, h] = along(direction.y);
  return {x, y, w, h};
}

}  // namespace

CoffeeTableMaze::CoffeeTableMaze(const steps::Section& zone)
    : ZoneMiniGameBase(zone, {"use_lubricant"}, Setting::kOverlay) {}

Vec2 CoffeeTableMaze::Direction(Vec2 cursor, Vec2 knob) {
  const float across = Excess(cursor.x, knob.x);
  const float down = Excess(cursor.y, knob.y);
  if (std::abs(across) >= std::abs(down)) return {Sign(across), 0};
  return {0, Sign(down)};
}

// Without a saved state the knob goes to the start point; with one it stays where the scene places it.
// Either way the doors stand as a new game has them.
void CoffeeTableMaze::Build() {
  std::array<int, Rules::kDoors> state{};
  const SavedValue saved = ReadPuzzleState(*this, StepName());
  if (!saved.IsNothing() && !FromSaved(saved, state)) WarnOfDamagedBoard(*this, StepName());
  if (saved.IsNothing() || state != Rules::kStartTurns) PutKnobOnStart();
  scene[kFeeler].SetInput(false);
  scene[kGrip]
      .Set(Prop::kDrag, true)
      .On(Event::kPress, [this] { Press(); })
      .On(Event::kDrag, [this] { Drag(); })
      .On(Event::kDrop, [this] { Drop(); });
  BindCursor(ld, scene[kGrip], CURSOR_GET);
  SetDoorsAtStart();
}

void CoffeeTableMaze::ResetBoard() {
  PutKnobOnStart();
  SetDoorsAtStart();
  WriteState();
  ReleaseLock();
}

// The box opens while the doors stand back at their start; the lock stays on through the win.
void CoffeeTableMaze::SkipBoard() {
  SetDoorsAtStart();
  WriteState();
  WinOnce();
}

bool CoffeeTableMaze::AtAnswer() const { return scene[kEnd].Overlaps(kKnob); }

void CoffeeTableMaze::Press() {
  ld.SoundSfx(kSwitchPressSound);
  if (!TakeLock()) return scene.GetInput().StopDrag();
  WriteState();
  ReleaseLock();
}

void CoffeeTableMaze::Drag() {
  if (IsWinning() || IsWon()) return;
  Creep(scene.GetInput().Pointer() - kFrameOrigin);
  if (!AtAnswer()) return;
  scene.GetInput().StopDrag();
  TakeLock();
  WinOnce();
}

void CoffeeTableMaze::Drop() {
  ld.SoundSfx(kSwitchDropSound);
  PutFeelerAndGripOnKnob();
}

void CoffeeTableMaze::Creep(Vec2 cursor) {
  const Obj knob = scene[kKnob];
  const Vec2 from = knob.Pos();
  const float distance = (cursor - from).Length();
  if (distance > kInputTail) {
    scene.GetInput().StopDrag();
    ld.StartTimer(kLetGoSeconds, [this] { PutFeelerAndGripOnKnob(); });
    return;
  }
  if (distance < kMinInputTail) return;
  const Vec2 direction = Direction(cursor, from);
  scene[kFeeler].SetPos(from + direction * kCheckDistance).SetInputRect(StripAlong(direction));
  if (!FeelerTouches()) {
    const Vec2 to = from + direction * kVectorMultiplier;
    knob.Animate(kPos, Tween(from, to, kCreepSeconds, Ease::kInOut));
    ShowKnobOnGlass(to);
  }
  TreadPlates();
}

bool CoffeeTableMaze::FeelerTouches() const {
  const Obj feeler = scene[kFeeler];
  for (int door = 1; door <= Rules::kDoors; ++door) {
    if (feeler.Overlaps(DoorPicture(door))) return true;
  }
  for (const std::string& wall : scene[kWalls].Children()) {
    if (feeler.Overlaps(wall)) return true;
  }
  return false;
}

// A plate acts once as the knob runs onto it, and again only once the knob has left it.
void CoffeeTableMaze::TreadPlates() {
  const Obj knob = scene[kKnob];
  if (held_plate_ != 0) {
    if (!knob.Overlaps(Plate(held_plate_))) held_plate_ = 0;
    return;
  }
  for (int plate = 1; plate <= Rules::kPlates; ++plate) {
    if (!knob.Overlaps(Plate(plate))) continue;
    held_plate_ = plate;
    return TurnDoors(plate);
  }
}

// A door that has come full circle is set back to 0, where it looks the same.
void CoffeeTableMaze::TurnDoors(int plate) {
  ld.SoundSfx("aud_see_rotate" + std::to_string(engine.random.Int(1, kTurnSounds)) + "_mmg_coffeetable3");
  const auto& turns = Rules::kPlateTurns[plate - 1];
  for (int door = 1; door <= Rules::kDoors; ++door) {
    if (turns[door - 1] == 0) continue;
    const Obj pivot = scene[Door(door)];
    const float from = pivot.Angle();
    pivot.Animate(Prop::kAng, Tween(from, from + turns[door - 1] * kStepAngle, kTurnSeconds, Ease::kLinear),
                  [this, pivot, door] {
                    if (std::abs(pivot.Angle()) >= kFullCircle) pivot.SetAngle(0);
                    ShowDoorOnGlass(door);
                    WriteState();
                  });
  }
}

void CoffeeTableMaze::PutKnobOnStart() const {
  const Vec2 start = scene[kStart].Pos();
  scene[kKnob].StopAnimation(kPos).SetPos(start);
  ShowKnobOnGlass(start);
  PutFeelerAndGripOnKnob();
}

void CoffeeTableMaze::SetDoorsAtStart() const {
  for (int door = 1; door <= Rules::kDoors; ++door) {
    scene[Door(door)].StopAnimation(Prop::kAng).SetAngle(Rules::kStartTurns[door - 1] * kStepAngle);
    ShowDoorOnGlass(door);
  }
}

// The glass is hidden behind the overlay while the game is played, so it takes each door's angle and the
// knob's place as they are settled, and shows them once the overlay is put away.
void CoffeeTableMaze::ShowDoorOnGlass(int door) const {
  scene[GlassDoor(door)].SetAngle(scene[Door(door)].Angle());
}

void CoffeeTableMaze::ShowKnobOnGlass(Vec2 place) const { scene[kGlassKnob].SetPos(place); }

void CoffeeTableMaze::PutFeelerAndGripOnKnob() const {
  const Vec2 knob = scene[kKnob].Pos();
  scene[kFeeler].SetPos(knob);
  scene[kGrip].SetPos(knob);
}

// The doors' start arrangement, which no move changes.
void CoffeeTableMaze::WriteState() const { SaveBoard(Rules::kStartTurns); }

}  // namespace sb
