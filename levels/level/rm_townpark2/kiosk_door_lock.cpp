/*
 * Plays the kiosk door's number lock: a press on a digit becomes a move, and the view methods
 * repaint that wheel. Wheels count from 1 in names and moves but from 0 in the board, and Draw
 * converts between the two.
 */
#include "levels/level/rm_townpark2/kiosk_door_lock.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr int kPressSounds = 3;
constexpr float kDigitChange = 0.1f;  // The digit changes behind the drum's blur.
constexpr char kDigitPictures[] = "assets/levels/level/rm_townpark2/zz_kioskdoor2/anims/lockroller_";

std::string Digit(int wheel) { return "spr_kioskdoor2_wheel_" + std::to_string(wheel); }
std::string Drum(int wheel) { return "anm_kioskdoor2_wheel_" + std::to_string(wheel); }

}  // namespace

KioskDoorLock::KioskDoorLock(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_lockroller"}, {.step = "clk_kioskdoor2int", .root = kRoot}) {}

void KioskDoorLock::Build() {
  LoadBoard();
  for (int wheel = 1; wheel <= KioskLockRules::kWheels; ++wheel)
    OnPress(Digit(wheel), [this, wheel] { PlayMove(wheel); });
  Show(board_);
  // A lock built again after its win stays hidden.
  scene[Root()].SetVisible(!IsWon());
}

void KioskDoorLock::ShowHint() {
  if (const auto wheel = KioskLockRules::FirstWrong(board_)) common_impl.HintShowAnm(Digit(*wheel));
}

void KioskDoorLock::Show(const Board& board) {
  for (int wheel = 1; wheel <= KioskLockRules::kWheels; ++wheel) Draw(board, wheel);
}

void KioskDoorLock::ShowMove(const Board& /*from*/, const Move& wheel, const Board& to, Callback done) {
  ld.SoundSfx("aud_clk_number" + std::to_string(engine.random.Int(1, kPressSounds)) + "_mmg_kioskdoor2_2");
  scene[Digit(wheel)].SetVisible(false);
  // The picture is swapped while the digit is hidden. The board is captured by value because the
  // timer fires after this call has returned.
  ld.StartTimer(kDigitChange, [this, wheel, to] { Draw(to, wheel); });
  // The move ends with the drum's turn, once the digit is back.
  ld.AnimPlay(Drum(wheel), "turn", [this, wheel, done = std::move(done)]() mutable {
    scene[Digit(wheel)].SetVisible(true);
    Invoke(std::move(done));
  });
}

void KioskDoorLock::Draw(const Board& board, int wheel) const {
  // Wheel 1 reads cell 0, so the default board gives it picture 9.
  scene[Digit(wheel)].SetRes(kDigitPictures + std::to_string(board.at(wheel - 1)));
}

}  // namespace sb
