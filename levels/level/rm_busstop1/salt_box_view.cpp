/*
 * Draws the lock's board with scene objects found by point or line number, and animates the
 * changes between boards. Show sets a board at once, while the other shows take a callback and
 * hand it to a single animation, so the caller learns once that the show is over. The scene holds
 * the resting places and sizes, which the moves read and animate towards.
 */
#include "levels/level/rm_busstop1/salt_box_view.h"

#include <optional>
#include <utility>
#include <vector>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kMarker[] = "spr_saltbox1_mmg_button_light";
constexpr int kMoveSounds = 3;
constexpr float kMoveSeconds = 0.5f;
constexpr float kRedrawSeconds = 0.3f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeAngle = 0.0174533f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkOverlap = 0.8f;

// Point 3 has the stud "spr_saltbox1_mmg_button_3", the same name with "_focus" for its glow, and
// the node "obj_saltbox1_mmg_button_3", which gives its place and shakes on a refusal.
std::string Glow(int point) { return SaltBoxView::Stud(point) + "_focus"; }
std::string PointNode(int point) { return "obj_saltbox1_mmg_button_" + std::to_string(point); }
std::string Line(int line) { return "spr_saltbox1_mmg_line_" + std::to_string(line); }

}  // namespace

std::string SaltBoxView::Stud(int point) { return "spr_saltbox1_mmg_button_" + std::to_string(point); }

Vec2 SaltBoxView::PlaceOf(int point) const { return scene[PointNode(point)].Pos(); }

void SaltBoxView::Show(const Board& board) {
  for (int point = 1; point <= SaltBoxBoard::kPoints; ++point) {
    scene[Glow(point)].SetAlpha(0).SetInput(false);
    scene[Stud(point)].SetInput(true);
  }
  for (int line = 1; line <= SaltBoxBoard::kLines; ++line)
    scene[Line(line)].SetAlpha(board.IsDrawn(line) ? 1 : 0);
  scene[kMarker].SetPos(PlaceOf(board.point));
  Light(board.point, true);
}

void SaltBoxView::Light(int point, bool on) { ld.Anim.Light(Glow(point), on); }

void SaltBoxView::ShowMove(const Board& from, const Move& /*point*/, const Board& to, Callback done) {
  // A draw of 2 plays "aud_clk_correct2_mmg_saltbox1".
  ld.SoundSfx("aud_clk_correct" + std::to_string(engine.random.Int(1, kMoveSounds)) + "_mmg_saltbox1");
  // The line's middle travels as it grows, which keeps its tail on the point that the marker left.
  if (const std::optional<int> line = SaltBoxRules::DrawnLine(from, to)) {
    const Obj stroke = scene[Line(*line)];
    // The full scale is read before the animation starts, since the line begins with a height of 0
    // and must grow back to this.
    const Vec2 full_size = stroke.Scale();
    stroke.SetAlpha(1)
        .Animate(kPos, Tween(PlaceOf(from.point), stroke.Pos(), kMoveSeconds, Ease::kInOut))
        .Animate(kScale, Tween(Vec2{full_size.x, 0}, full_size, kMoveSeconds, Ease::kInOut));
  }
  // The marker travels even when the move draws no line, so the callback hangs on it and not on
  // the line.
  scene[kMarker].Animate(kPos, Tween(PlaceOf(from.point), PlaceOf(to.point), kMoveSeconds, Ease::kInOut),
                         std::move(done));
  Light(from.point, false);
}

void SaltBoxView::ShowRefusal(const Board& /*board*/, const Move& point, Callback done) {
  ld.SoundSfx("aud_clk_uncorrect_mmg_saltbox1");
  const Obj node = scene[PointNode(point)];
  // The callback still runs here, or the lock held since the press would wait for a shake that
  // never starts.
  if (!node.Exists()) return Invoke(std::move(done));  // A point that the board does not have.
  // The keys fall at about 0, 0.13, 0.27 and 0.4 seconds: one way, the other way, and back to 0,
  // so the node is not left tilted.
  node.Animate(Prop::kAng,
               {{0, Ease::kInOut, 0},
                {kShakeSeconds / 3, Ease::kInOut, kShakeAngle},
                {kShakeSeconds * 2 / 3, Ease::kInOut, -kShakeAngle},
                {kShakeSeconds, Ease::kInOut, 0}},
               std::move(done));
}

void SaltBoxView::ShowBoard(const Board& from, const Board& to, Callback done) {
  if (from == to) return BlinkPoints(std::move(done));
  Light(from.point, false);
  for (int line = 1; line <= SaltBoxBoard::kLines; ++line) {
    scene[Line(line)].AnimateTo(Prop::kAlpha, to.IsDrawn(line) ? 1 : 0, kRedrawSeconds);
  }
  const Obj marker = scene[kMarker];
  // The slide starts from where the marker stands now, not from the old board's point, so it does
  // not jump first.
  marker.Animate(kPos, Tween(marker.Pos(), PlaceOf(to.point), kRedrawSeconds, Ease::kInOut), std::move(done));
}

void SaltBoxView::BlinkPoints(Callback done) {
  const std::vector<Keys> blinks =
      ld.Anim.Liquid(kBlinkSeconds, SaltBoxBoard::kPoints, {.overlap = kBlinkOverlap});
  for (int point = 1; point <= SaltBoxBoard::kPoints; ++point) {
    // Point 1 takes blinks[0], and so on. The callback is moved only in the last round; the
    // earlier points get an empty one.
    scene[Glow(point)].Animate(Prop::kAlpha, blinks[point - 1],
                               point == SaltBoxBoard::kPoints ? std::move(done) : Callback());
  }
}

}  // namespace sb
