#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "game/core/progress.h"
#include "game/hubs.h"
#include "game/script/puzzle_tools.h"

namespace sb {
namespace {

constexpr char kStep[] = "clk_tailorswindowintext";
constexpr char kRoot[] = "obj_tailorswindiwext_interactive_root";
constexpr char kCutter[] = "spr_tailorswindowext_glasscutter";
constexpr char kCutterShadow[] = "spr_tailorswindowext_glasscutter_sh";
constexpr char kCutterClip[] = "anm_tailorswindowext_use_glasscutter";

// The circle that the cutter scores, in the coordinates of the cutter's parent, whose scene data sets it so
// that this is the middle of the pane.
constexpr Vec2 kCentre{-80, 38};
constexpr float kRadius = 140;
// The shadow falls down and to the right of the wheel.
constexpr Vec2 kShadowOffset{5, 5};
// A cut takes this long, at an even pace, keyed at each quarter of the way.
constexpr float kCutTime = 0.4f;
constexpr int kCutQuarters = 4;
constexpr float kFadeTime = 0.3f;

// The side of the circle scored on the way from point `side` to the next.
std::string ScoredSide(int side) { return "spr_tailorswindowext_score" + std::to_string(side); }

}  // namespace

Vec2 CutterRules::PointAt(int point) {
  const double angle = (point - 1) * std::numbers::pi / 3;
  return kCentre +
         Vec2{static_cast<float>(kRadius * std::cos(angle)), static_cast<float>(kRadius * std::sin(angle))};
}

GlassCutter::GlassCutter(const steps::Section& zone)
    : InteractivePuzzle(zone, {"use_cutterext"}, {.step = kStep, .root = kRoot}) {}

void GlassCutter::PrepareWindow() {
  if (!PrerequisitesDone()) {
    WritePuzzleState(*this, StepName(), SavedValue());
    return;
  }
  if (cmn.ActiveProgressType() != ProgressType::kExp) BuildIfReady();
}

void GlassCutter::PlaceCutter(int point) const {
  scene[kCutter].SetPos(CutterRules::PointAt(point));
  scene[kCutterShadow].SetPos(CutterRules::PointAt(point) + kShadowOffset);
  for (int side = 1; side < CutterRules::kPoints; ++side) scene[ScoredSide(side)].SetVisible(side < point);
}

void GlassCutter::Build() {
  LoadBoard();
  OnPress(Root(), [this] { PlayMove(1); });
  Show(board_);
}

void GlassCutter::ShowHint() { common_impl.HintShowAnm(Root()); }

// Placing is locked on its own only when nothing else holds the lock, as the cutter's use does.
void GlassCutter::Show(const Board& board) {
  const bool took_lock = TakeLock();
  PlaceCutter(board[0]);
  if (took_lock) ReleaseLock();
}

void GlassCutter::ShowBoard(const Board& /*from*/, const Board& to, Callback done) {
  PlaceCutter(to[0]);
  Invoke(std::move(done));
}

void GlassCutter::ShowMove(const Board& from, const Move& /*cut*/, const Board& to, Callback done) {
  ld.SoundSfx("aud_clk_cut" + std::to_string(from[0]) + "ext_mmg_cutterext");
  const Vec2 start = scene[kCutter].Pos();
  const Vec2 end = CutterRules::PointAt(to[0]);
  Keys cutter;
  Keys shadow;
  for (int quarter = 0; quarter <= kCutQuarters; ++quarter) {
    const float along = static_cast<float>(quarter) / kCutQuarters;
    const Vec2 point = start + (end - start) * along;
    cutter.emplace_back(kCutTime * along, Ease::kLinear, point);
    shadow.emplace_back(kCutTime * along, Ease::kLinear, point + kShadowOffset);
  }
  scene[kCutterShadow].Animate(kPos, shadow);
  scene[kCutter].Animate(kPos, cutter, [this, side = from[0], done = std::move(done)]() mutable {
    scene[ScoredSide(side)].SetVisible(true);
    Invoke(std::move(done));
  });
}

// The scored disc of glass falls away as the cutter is lifted off.
void GlassCutter::Finish() {
  ld.Anim.Light(kCutterClip, false, 1, kFadeTime, [this] {
    ReleaseLock();
    Win();
  });
}

}  // namespace sb
