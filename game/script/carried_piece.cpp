/*
 * Gives a board piece its sounds, depth, shadow and flight while it is dragged. Bind ties the
 * drag's start to Lift, and the caller's drop handler then picks among the other methods. Lift
 * hides the shadow; Land brings it back, both for Miss and at the end of FlyTo.
 */
#include "game/script/carried_piece.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

CarriedPiece::CarriedPiece(const Context& context, std::string piece, CarryLook look)
    : context_(context), piece_(std::move(piece)), look_(std::move(look)) {}

void CarriedPiece::Bind(Callback dropped, Callback lifted) const {
  // The handler keeps a copy of this object, which may be gone by the time of a drag. The copy
  // still refers to the same Context, which has to outlive the handlers.
  context_.scene[piece_]
      .On(Event::kStartDrag,
          [piece = *this, lifted = std::move(lifted)] {
            piece.Lift();
            if (lifted) lifted();
          })
      .On(Event::kDrop, std::move(dropped));
}

void CarriedPiece::Lift() const {
  context_.ld.SoundSfx(look_.lift_sound);
  const Obj piece = context_.scene[piece_].StopAnimation(kPos);
  if (look_.carried_depth) piece.SetZ(*look_.carried_depth);
  ShowShadow(false);
}

void CarriedPiece::PutDown() const {
  if (look_.resting_depth) context_.scene[piece_].SetZ(*look_.resting_depth);
}

void CarriedPiece::Land() const {
  PutDown();
  const Obj piece = context_.scene[piece_];
  if (piece.Visible() && piece.Alpha() > 0) ShowShadow(true);
}

void CarriedPiece::Miss() const {
  context_.ld.SoundSfx(look_.drop_sound);
  Land();
}

void CarriedPiece::Release() const {
  context_.ld.SoundSfx(look_.drop_sound);
  const Obj piece = context_.scene[piece_];
  piece.SetPos(piece.Pos());  // A position of the script's: the engine leaves it where it fell.
}

float CarriedPiece::FlyTo(Vec2 place, Callback arrived) const {
  const Obj piece = context_.scene[piece_];
  // A piece 600 pixels away at a speed of 1200 flies for 0.5 seconds. The speed must not be 0.
  const float seconds = (place - piece.Pos()).Length() / look_.flight_speed;
  if (look_.carried_depth) piece.SetZ(*look_.carried_depth);
  piece.Animate(kPos, Tween(piece.Pos(), place, seconds, Ease::kLinear),
                [piece = *this, place, arrived = std::move(arrived)] {
                  piece.context_.scene[piece.piece_].SetPos(place);
                  piece.Land();
                  if (arrived) arrived();
                });
  return seconds;
}

void CarriedPiece::ShowShadow(bool shown) const {
  if (look_.shadow.empty()) return;
  if (look_.shadow_fade) {
    // With a fade of 0.2 and a return of 0.5 the shadow goes in 0.2 seconds and comes back in 0.5;
    // without a return, both take 0.2.
    const float seconds = shown ? look_.shadow_return.value_or(*look_.shadow_fade) : *look_.shadow_fade;
    context_.ld.Anim.Set(look_.shadow, {{Prop::kAlpha, shown ? 1.0f : 0.0f}}, seconds,
                         {.ease = look_.shadow_ease});
  } else {
    context_.scene[look_.shadow].SetVisible(shown).SetActive(shown).SetInput(shown);
  }
}

}  // namespace sb
