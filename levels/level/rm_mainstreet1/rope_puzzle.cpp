/*
 * Draws a tangle of ropes and turns dragging into moves. Pressing a knot takes the lock, the drag
 * redraws a copy of the board on a timer, and the drop plays one move on the real board. Opening,
 * dragging and finished moves share one drawing method, so they look alike.
 */
#include "levels/level/rm_mainstreet1/rope_puzzle.h"

#include <string>
#include <utility>

#include "game/hubs.h"
#include "game/script/carried_piece.h"

namespace sb {
namespace {

constexpr char kRoot[] = "obj_draingrating1_interactive_root";
constexpr char kFollowTimer[] = "tmr_draingrating1_collision_check";

constexpr float kFollowPeriod = 0.01f;
constexpr Color kFreeRope{1, 1, 1};
constexpr Color kCrossedRope{1, 0, 0};

std::string KnotSprite(int knot) { return "spr_draingrating1_point_" + std::to_string(knot); }
std::string RopeSprite(int rope) { return "spr_draingrating1_string_" + std::to_string(rope); }

}  // namespace

RopePuzzle::RopePuzzle(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_pipecut", "use_scarf"}, Setting::kOverlay) {}

// The knots and ropes are drawn in the zone's scene, where a new game has them.
void RopePuzzle::Build() {
  LoadBoard();
  for (int knot = 1; knot <= Tangle::kKnots; ++knot) BindKnot(knot);
  const Vec2 rope_size = scene[RopeSprite(1)].DrawSize();
  // Has to be set before Show, because Draw divides by it. Rope 1 is measured on behalf of all
  // thirteen, so their pictures must be of one size.
  rope_length_ = rope_size.x;
  for (int rope = 1; rope <= Tangle::kRopes; ++rope) scene[RopeSprite(rope)].SetDrawOffset(rope_size / 2);
  Show(board_);
}

void RopePuzzle::BindKnot(int knot) {
  scene[KnotSprite(knot)]
      .Set(Prop::kDrag, true)
      .On(Event::kStartDrag,
          [this, knot] {
            Follow(knot);
            common_impl.PlayAudio(AudioChannel::kSfx, "audio/reserved/aud_get");
          })
      .On(Event::kDrop, [this, knot] { Drop(knot); });
  OnPress(KnotSprite(knot), [this] { TakeLock(); });
}

// Works on a copy, so `board_` keeps the knot's old place until the drop, and starts the timer
// again for the next round. The copy is not clamped: a knot dragged to x = 300 is shown there, yet
// lands at 220.
void RopePuzzle::Follow(int knot) {
  Tangle held = board_;
  held.Hold(knot, PointerOnBoard());
  Draw(held);
  ld.StartTimer(kFollowTimer, kFollowPeriod, [this, knot] { Follow(knot); });
}

void RopePuzzle::Drop(int knot) {
  // Stopped first, or a late tick would draw the knot back under the pointer.
  ld.CancelTimer(kFollowTimer);
  PlayMoveLocked({knot, PointerOnBoard()});
  ld.SoundSfx(kDropSound);
}

void RopePuzzle::ShowBoard(const Tangle& /*from*/, const Tangle& to, Callback done) {
  Draw(to);
  Invoke(std::move(done));
}

void RopePuzzle::Draw(const Tangle& tangle) const {
  for (int knot = 1; knot <= Tangle::kKnots; ++knot) scene[KnotSprite(knot)].SetPos(tangle.At(knot));
  int number = 0;
  for (const Tangle::Rope& rope : tangle.strings) {
    const Vec2 start = tangle.At(rope[0]);
    const Heading heading = ld.Math.AngGip(start, tangle.At(rope[1]));
    // Sprite numbers follow the order of `strings`. A rope 300 long with a picture 100 wide is
    // scaled by 3, in length only.
    scene[RopeSprite(++number)]
        .SetPos(start)
        .SetAngle(heading.ang)
        .SetScale({heading.length / rope_length_, 1})
        .SetColor(tangle.IsCrossed(rope) ? kCrossedRope : kFreeRope);
  }
}

Vec2 RopePuzzle::PointerOnBoard() const { return scene[kRoot].FromField(scene.GetInput().Pointer()); }

}  // namespace sb
