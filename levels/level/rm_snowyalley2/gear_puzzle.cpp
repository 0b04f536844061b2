/*
 * Plays the gear puzzle on the overlay: the first press selects a gear, a second press on it turns
 * it a quarter, and a press on another gear swaps the two. Press turns the gears into slots and
 * hands the move on with the input lock held, ShowMove animates it from the old board, and EndMove
 * sets the pictures by the new one. Blue lights mark the selection and green ones the gear under
 * the pointer.
 */
#include "levels/level/rm_snowyalley2/gear_puzzle.h"

#include <array>
#include <numbers>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kBoardBackground[] = "obj_frozenpuddle2_exit_block";
constexpr float kMoveSeconds = 0.5f;
constexpr float kLightSeconds = 0.2f;
constexpr float kQuarter = std::numbers::pi_v<float> / 2;
// Where each slot holds its gear, on the overlay.
constexpr std::array<Vec2, GearRules::kSlots> kSlotAt{{{61, -90}, {-4, 90}, {-91, -58}, {123, 28}}};

std::string Gear(int gear) { return "spr_frozenpuddle2_gear" + std::to_string(gear); }
std::string Light(int gear, const char* colour) { return Gear(gear) + "_light_" + colour; }
float AngleOf(int turns) { return static_cast<float>(turns) * kQuarter; }

void FadeLight(const Obj& light, bool on) {
  if (on) {
    light.SetVisible(true).SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kLightSeconds);
  } else {
    // The time shrinks with what is left to fade: from alpha 0.5 it takes 0.1 seconds. Hiding the
    // light at the end matters, because Hover and Select ask Visible whether it is lit.
    light.AnimateTo(Prop::kAlpha, 0, kLightSeconds * light.Alpha(), Ease::kLinear,
                    [light] { light.SetVisible(false); });
  }
}

}  // namespace

GearPuzzle::GearPuzzle(const steps::Section& zone) : ZoneMiniGame(zone, {"use_gear"}, Setting::kOverlay) {}

void GearPuzzle::Build() {
  LoadBoard();
  OnPress(kBoardBackground, [this] { ForgetSelection(); });
  for (int gear = 1; gear <= GearRules::kSlots; ++gear) {
    OnPress(Gear(gear), [this, gear] { Press(gear); });
    scene[Gear(gear)].On(Event::kEnter, [this, gear] { Hover(gear, true); }).On(Event::kLeave, [this, gear] {
      Hover(gear, false);
    });
  }
  Show(board_);
}

void GearPuzzle::ForgetSelection() { Select(std::nullopt); }

bool GearPuzzle::IsFinished(int gear) const {
  const int slot = GearRules::SlotOf(board_, gear);
  // The slot is tested first, so a gear found in no slot counts as unfinished and never reaches
  // the rules.
  return slot > 0 && GearRules::IsFinished(board_, slot);
}

void GearPuzzle::Press(int gear) {
  if (!TakeLock()) return;  // A swap or a turn is still under way.
  // A finished gear can be neither selected nor moved; pressing it just drops the selection.
  if (IsFinished(gear)) {
    Select(std::nullopt);
  } else if (!selected_) {
    ld.SoundSfx("aud_clk_gear_mmg_frozenpuddle2");
    Select(gear);
  } else {
    const GearRules::Move move{GearRules::SlotOf(board_, *selected_), GearRules::SlotOf(board_, gear)};
    // The same gear twice gives a move from a slot to itself, which is a turn, and it stays
    // selected so that further presses turn it on. A swap ends the selection.
    if (*selected_ != gear) Select(std::nullopt);
    // The lock taken above goes along with the move, so the release below is left out.
    return PlayMoveLocked(move);
  }
  SaveBoard();
  ReleaseLock();
}

void GearPuzzle::Hover(int gear, bool over) const {
  ld.ShCur(over ? CURSOR_HAND : CURSOR_DEFAULT);
  const Obj green = scene[Light(gear, "green")];
  // Leaving puts the green light out whatever the gear's state, while entering lights it only on a
  // gear neither selected nor finished.
  if (!over) return FadeLight(green, false);
  if (!scene[Light(gear, "blue")].Visible() && !IsFinished(gear)) FadeLight(green, true);
}

void GearPuzzle::Select(std::optional<int> gear) {
  for (int other = 1; other <= GearRules::kSlots; ++other) {
    const Obj blue = scene[Light(other, "blue")];
    // An empty selection equals no gear number, so Select(std::nullopt) fades out every blue light
    // that shows.
    if (other == gear) {
      FadeLight(blue, true);
      FadeLight(scene[Light(other, "green")], false);
    } else if (blue.Visible()) {
      FadeLight(blue, false);
    }
  }
  selected_ = gear;
}

void GearPuzzle::Show(const Board& board) {
  for (int slot = 1; slot <= GearRules::kSlots; ++slot) {
    const GearSlot& held = board.at(slot - 1);
    scene[Gear(held.gear)].StopAnimations().SetPos(kSlotAt.at(slot - 1)).SetAngle(AngleOf(held.turns));
  }
}

void GearPuzzle::ShowMove(const Board& from, const Move& move, const Board& /*to*/, Callback done) {
  const GearSlot moving = from.at(move.from - 1);
  if (move.from == move.to) {
    ld.SoundSfx("aud_clk_rotate_mmg_frozenpuddle2");
    const float angle = AngleOf(moving.turns);
    // The turn counts on from the old angle, so a gear at three quarters goes forward to a full
    // circle instead of spinning back to 0.
    scene[Gear(moving.gear)].Animate(
        Prop::kAng, {{0, Ease::kLinear, angle}, {kMoveSeconds, Ease::kLinear, angle + kQuarter}},
        std::move(done));
    return;
  }
  ld.SoundSfx("aud_clk_switch_mmg_frozenpuddle2");
  const GearSlot other = from.at(move.to - 1);
  const Vec2 a = kSlotAt.at(move.from - 1);
  const Vec2 b = kSlotAt.at(move.to - 1);
  // The pressed gear is the one under the pointer, and its hover light would otherwise travel with
  // it.
  scene[Light(other.gear, "green")].SetVisible(false);
  scene[Gear(other.gear)].Animate(kPos,
                                  {{0, Ease::kInOut, b.x, b.y}, {kMoveSeconds, Ease::kInOut, a.x, a.y}});
  // Both slides last equally long, so one callback, on the selected gear, ends the whole swap.
  scene[Gear(moving.gear)].Animate(
      kPos, {{0, Ease::kInOut, a.x, a.y}, {kMoveSeconds, Ease::kInOut, b.x, b.y}}, std::move(done));
}

void GearPuzzle::EndMove() {
  // Sets places and angles exactly by the board, whatever the animation left behind.
  Show(board_);
  // A turn that brings the selected gear home ends the selection.
  if (selected_ && IsFinished(*selected_)) Select(std::nullopt);
  ZoneMiniGame::EndMove();
}

}  // namespace sb
