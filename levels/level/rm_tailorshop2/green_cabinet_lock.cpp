/*
 * Plays a lock of four buttons that must be pressed in one order. The rules decide what a press
 * leads to, and this code shows it. Build loads the board, wires each button to PlayMove and draws
 * the state; ShowMove sinks the pressed button and passes to ShowWrong when the rules answer with
 * an empty board. Finish runs its two clips one after the other, and releases the lock and reports
 * the win after the second.
 */
#include "levels/level/rm_tailorshop2/green_cabinet_lock.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kPressSound[] = "aud_clk_button_mmg_greencabinet";
constexpr char kWrongSound[] = "aud_see_wrong_mmg_greencabinet";
constexpr char kPainting[] = "anm_greencabinet2_use_art";
constexpr char kDoor[] = "anm_greencabinet2_open_door";
constexpr float kPressSeconds = 0.2f;
constexpr float kEarlyWrongWait = 0.2f;
constexpr float kTintSeconds = 0.1f;
constexpr float kFlashSeconds = 0.3f;
constexpr int kFlashes = 3;
constexpr float kWrongSeconds = 1;
constexpr Color kRed{1, 0, 0};
constexpr Rect kButtonArea{-30, -30, 60, 60};

std::string Button(int button) { return "spr_greencabinet2_but_" + std::to_string(button); }
std::string Light(int button) { return Button(button) + "_light"; }

// The light falls from full to dark in 0.1 seconds, and each flash then peaks halfway through its
// 0.3 seconds: bright at 0.25, 0.55 and 0.85, dark at 0.4, 0.7 and 1.
Keys RedFlashes() {
  Keys keys = {{0, Ease::kLinear, 1}, {kTintSeconds, Ease::kLinear, 0}};
  for (int flash = 0; flash < kFlashes; ++flash) {
    const float start = kTintSeconds + flash * kFlashSeconds;
    keys.push_back({start + kFlashSeconds / 2, Ease::kInOut, 1});
    keys.push_back({start + kFlashSeconds, Ease::kInOut, 0});
  }
  return keys;
}

}  // namespace

GreenCabinetLock::GreenCabinetLock(const steps::Section& zone) : InteractivePuzzle(zone, {"use_painting"}) {}

void GreenCabinetLock::Build() {
  LoadBoard();
  for (int button = 1; button <= PressOrderRules::kButtons; ++button) {
    scene[Button(button)].SetInputRect(kButtonArea);
    // The light takes no input, so it cannot catch the pointer meant for its button.
    scene[Light(button)].SetAlpha(0).Set(Prop::kBlendMode, kBlendAdditive).SetInput(false);
    OnPress(Button(button), [this, button] { PlayMove(button); });
    scene[Button(button)].On(Event::kEnter, [this, button] {
      ld.Anim.Light(Light(button), true, {});
      ld.ShCur(CURSOR_HAND);
    });
    scene[Button(button)].On(Event::kLeave, [this, button] {
      ld.Anim.Light(Light(button), false, {});
      ld.ShCur(CURSOR_DEFAULT);
    });
  }
  Show(board_);
}

void GreenCabinetLock::ShowHint() {
  if (const auto button = PressOrderRules::Next(board_)) common_impl.HintShowAnm(Button(*button));
}

void GreenCabinetLock::Show(const Board& board) {
  for (int button = 1; button <= PressOrderRules::kButtons; ++button) {
    // Once the lock is won, all buttons stay down whatever the board holds.
    const bool down = PressOrderRules::IsDown(board, button) || IsWon();
    scene[Button(button)].SetAlpha(down ? 0 : 1).SetInput(!down);
    scene[Light(button)].SetColor(Color::kWhite).SetAlpha(0);
  }
}

void GreenCabinetLock::ShowMove(const Board& from, const Move& button, const Board& to, Callback done) {
  ld.SoundSfx(kPressSound);
  // After a wrong press `to` is empty and no longer tells which buttons are down, so the order is
  // put together again: {3} and a press on 4 give {3, 4}.
  Board pressed = from;
  pressed.push_back(button);
  const Obj sprite = scene[Button(button)].SetInput(false);
  sprite.Animate(Prop::kAlpha, Tween(1, 0, kPressSeconds, Ease::kLinear),
                 [this, pressed, to, done = std::move(done)]() mutable {
                   // A right press leaves at least one button on the board, so an empty one means
                   // a wrong press.
                   if (!to.empty()) return Invoke(std::move(done));
                   ShowWrong(pressed, [this, to, done = std::move(done)]() mutable {
                     Show(to);
                     Invoke(std::move(done));
                   });
                 });
}

// The buttons still up blink off and back, unless all four were pressed; then every button comes back
// under a red light that flashes three times. The second is counted from the wrong press's end.
void GreenCabinetLock::ShowWrong(const Board& pressed, Callback done) {
  ld.SoundSfx(kWrongSound);
  const bool early = pressed.size() < PressOrderRules::kAnswer.size();
  for (int button = 1; button <= PressOrderRules::kButtons; ++button) {
    const bool down = PressOrderRules::IsDown(pressed, button);
    // All four buttons refuse presses until the timer below runs `done`, where ShowMove's Show(to)
    // gives them their input back.
    scene[Button(button)].SetInput(false);
    if (early && !down)
      scene[Button(button)].Animate(Prop::kAlpha, Tween(0, 1, kEarlyWrongWait, Ease::kLinear));
  }
  const auto light_up = [this] {
    for (int button = 1; button <= PressOrderRules::kButtons; ++button) {
      scene[Button(button)].AnimateTo(Prop::kAlpha, 1, kPressSeconds);
      const Obj light = scene[Light(button)].SetColor(kRed);
      // The light goes back to white and dark, ready for the pointer's glow, which uses the same
      // sprite.
      light.Animate(Prop::kAlpha, RedFlashes(), [light] { light.SetColor(Color::kWhite).SetAlpha(0); });
    }
  };
  if (early) {
    ld.StartTimer(kEarlyWrongWait, light_up);
  } else {
    light_up();
  }
  ld.StartTimer(kWrongSeconds, std::move(done));
}

// The lock turns under the painting, and then the door swings open.
void GreenCabinetLock::Finish() {
  ld.AnimPlay(
      kPainting, "open_door_lock",
      [this] {
        ld.AnimPlay(
            kDoor, "open_door_door",
            [this] {
              ReleaseLock();
              Win();
            },
            "aud_see_open_door_mmg_greencabinet");
      },
      "aud_see_correcr_mmg_greencabinet");
}

}  // namespace sb
