/*
 * Feeds digit presses into the rules' board and draws what comes back. A press plays a move; the
 * view lights the keyed digit, and a wrong one is shown before the board is cleared. When the code
 * is complete, the board is emptied and saved before the win is reported, so the stored state does
 * not keep the finished code.
 */
#include "levels/levelext/rm_outsideparkext/keypad.h"

#include <string>
#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kPressSound[] = "aud_clk_button1ext_mmg_lockext";
constexpr char kWrongSound[] = "aud_see_wrong_mmg_lockext";
constexpr char kDisplay[] = "obj_brickwallext_display";
constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkLow = 0.2f;
constexpr int kBlinks = 3;
constexpr float kFadeSeconds = 0.3f;

std::string Button(int digit) { return "obj_brickwallext_" + std::to_string(digit) + "_zone"; }
std::string Lamp(int position) { return std::string(kDisplay) + "_" + std::to_string(position); }

// Three quick dips of the whole keypad.
Keys Flicker() {
  // Each blink is lowest at its middle and back at full at its end: the lows fall at 0.1, 0.3 and
  // 0.5 seconds, and the run ends opaque at 0.6.
  Keys keys = {{0, Ease::kLinear, 1}};
  for (int blink = 0; blink < kBlinks; ++blink) {
    const float start = blink * kBlinkSeconds;
    keys.push_back({start + kBlinkSeconds / 2, Ease::kInOut, kBlinkLow});
    keys.push_back({start + kBlinkSeconds, Ease::kInOut, 1});
  }
  return keys;
}

}  // namespace

Keypad::Keypad(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_lockcodeext"},
                        {.step = "clk_brickwallintext", .root = "obj_brickwallext_interactive_root"}) {}

void Keypad::Build() {
  LoadBoard();
  for (int digit = 0; digit <= KeypadRules::kHighestDigit; ++digit) {
    OnPress(Button(digit), [this, digit] { PlayMove(digit); });
  }
  Show(board_);
}

void Keypad::ShowHint() {
  const auto next = KeypadRules::Next(board_);
  // A board with no next digit, full or invalid, puts the hint on the last digit of the code.
  common_impl.HintShowAnm(Button(next.value_or(KeypadRules::kAnswer.back())));
}

void Keypad::Show(const Board& board) {
  for (int position = 1; position <= KeypadRules::kPositions; ++position) {
    const int value = board.at(position - 1);
    const bool right = value == KeypadRules::kAnswer.at(position - 1);
    scene[Lamp(position)].SetVisible(value != KeypadRules::kEmpty);
    scene[Lamp(position) + "_correct"].SetVisible(right);
    scene[Lamp(position) + "_incorrect"].SetVisible(!right);
  }
}

void Keypad::ShowMove(const Board& from, const Move& digit, const Board& to, Callback done) {
  ld.SoundSfx(kPressSound);
  Board keyed = from;
  // The pressed digit is put back here because a wrong one is already gone from `to`: from 3, 8 a
  // press of 2 gives 3, 8, 2 here but an empty `to`, and that difference marks the mistake.
  keyed.at(KeypadRules::Entered(from)) = digit;
  Show(keyed);
  if (to == keyed) return Invoke(std::move(done));
  ShowWrong([this, to, done = std::move(done)]() mutable {
    Show(to);
    Invoke(std::move(done));
  });
}

// The keypad flickers, the buzzer sounds and it dims, then comes back cleared.
void Keypad::ShowWrong(Callback done) {
  const Obj root = scene[Root()];
  root.Animate(Prop::kAlpha, Flicker(), [this, root, done = std::move(done)]() mutable {
    ld.SoundSfx(kWrongSound);
    root.Animate(Prop::kAlpha, Tween(1, 0, kFadeSeconds, Ease::kOut),
                 [root, done = std::move(done)]() mutable {
                   // Full alpha returns before `done` redraws the lamps, both in the same
                   // callback.
                   root.SetAlpha(1);
                   Invoke(std::move(done));
                 });
  });
}

// The lamps dim with the lock still held, so that no press reaches the full code; the display is cleared for
// the next time, and the door opens.
void Keypad::Finish() {
  const Obj display = scene[kDisplay];
  display.Animate(Prop::kAlpha, Tween(display.Alpha(), 0, kFadeSeconds, Ease::kOut), [this] {
    // The reset comes before the lock is released, so a later press meets an empty board.
    board_ = DefaultBoard<KeypadRules>();
    SaveBoard();
    Show(board_);
    ReleaseLock();
    Win();
  });
}

}  // namespace sb
