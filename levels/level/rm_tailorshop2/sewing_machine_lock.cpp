#include "levels/level/rm_tailorshop2/sewing_machine_lock.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kPressSound[] = "aud_clk_correct_mmg_sewingmachine";
constexpr char kWrongSound[] = "aud_clk_wrong_mmg_sewingmachine";
constexpr float kDownFrame = 24;
constexpr float kTintSeconds = 0.1f;
constexpr float kFlashSeconds = 0.3f;
constexpr int kFlashes = 3;
constexpr float kWrongSeconds =
    1;  // The tint and the flashes fit in it, and then the keys take presses again.
constexpr Color kRed{1, 0, 0};
// Each glow takes the pointer over the whole key, which is tall and thin.
constexpr Rect kKeyArea{-15, -30, 29, 139};

std::string Glow(int key) { return "spr_sewingmachine2_add_" + std::to_string(key) + "_part"; }
std::string Press(int key) { return "anm_sewingmachine2_interactive" + std::to_string(key); }
std::string Clip(int key) { return "interactive" + std::to_string(key); }

// The glow turns red as it comes up, and then goes out and comes back, three bright moments in all.
Keys Flashes() {
  Keys keys = {{0, Ease::kLinear, 0}};
  for (int flash = 0; flash < kFlashes; ++flash) {
    const float bright = kTintSeconds + flash * kFlashSeconds;
    keys.push_back({bright, flash == 0 ? Ease::kLinear : Ease::kInOut, 1});
    keys.push_back({bright + kFlashSeconds / 2, Ease::kInOut, 0});
  }
  return keys;
}

}  // namespace

SewingMachineLock::SewingMachineLock(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_copperrod"}) {}

steps::Act SewingMachineLock::StartAfresh() {
  return [this] { ZonePuzzle::SaveBoard(PressOrderRules::Default()); };
}

void SewingMachineLock::Build() {
  LoadBoard();
  for (int key = 1; key <= PressOrderRules::kButtons; ++key) {
    const Obj glow = scene[Glow(key)];
    glow.SetAlpha(0).Set(Prop::kBlendMode, kBlendAdditive).SetInputRect(kKeyArea);
    OnPress(Glow(key), [this, key] { PlayMove(key); });
    glow.On(Event::kEnter, [this, key] { Light(key, true); });
    glow.On(Event::kLeave, [this, key] { Light(key, false); });
  }
  Show(board_);
}

void SewingMachineLock::ShowHint() {
  if (const auto key = PressOrderRules::Next(board_)) common_impl.HintShowAnm(Glow(*key));
}

void SewingMachineLock::Show(const Board& board) {
  for (int key = 1; key <= PressOrderRules::kButtons; ++key) {
    const bool down = PressOrderRules::IsDown(board, key);
    scene[Press(key)].PoseClip(Clip(key), down ? kDownFrame : 0);
    scene[Glow(key)].SetInput(!down).SetColor(Color::kWhite);
  }
}

void SewingMachineLock::ShowMove(const Board& /*from*/, const Move& key, const Board& to, Callback done) {
  scene[Glow(key)].SetInput(false);
  const bool wrong = to.empty();
  ld.AnimPlay(
      Press(key), Clip(key),
      [this, wrong, to, done = std::move(done)]() mutable {
        if (!wrong) return Invoke(std::move(done));
        ShowWrong([this, to, done = std::move(done)]() mutable {
          Show(to);
          Invoke(std::move(done));
        });
      },
      kPressSound);
}

// All four keys flash red and rise together; the lock holds until they take presses again.
void SewingMachineLock::ShowWrong(Callback done) {
  ld.SoundSfx(kWrongSound);
  for (int key = 1; key <= PressOrderRules::kButtons; ++key) {
    const Obj glow = scene[Glow(key)];
    glow.SetInput(false).SetColor(kRed).Animate(Prop::kAlpha, Flashes(),
                                                [glow] { glow.SetColor(Color::kWhite).SetAlpha(0); });
    ld.AnimReverse(Press(key));
  }
  ld.StartTimer(kWrongSeconds, std::move(done));
}

void SewingMachineLock::Light(int key, bool on) {
  if (!on || scene[Glow(key)].IsInputEnabled()) ld.Anim.Light(Glow(key), on, {});
  ld.ShCur(on ? CURSOR_HAND : CURSOR_DEFAULT);
}

}  // namespace sb
