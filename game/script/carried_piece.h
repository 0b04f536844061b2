#pragma once

#include <optional>
#include <string>

#include "engine/animation/keys.h"
#include "engine/base/callback.h"
#include "engine/math/geometry.h"
#include "game/context.h"

namespace sb {

// The sounds of a piece in the hand, as every board plays them unless it has its own.
inline constexpr char kLiftSound[] = "reserved/aud_get";
inline constexpr char kDropSound[] = "reserved/aud_drop";
// Field pixels a second, for a piece that flies back to a place of the board.
inline constexpr float kCarriedFlightSpeed = 1200;

// How a piece of a board looks and sounds while the player carries it. It is data that the game gives:
// what is left empty is left to the game.
struct CarryLook {
  std::string shadow;                // What the piece casts where it lies; none if empty.
  std::optional<float> shadow_fade;  // Seconds; without it the shadow goes and comes at once, input and all.
  std::optional<float> shadow_return;  // Seconds of its coming back, where that is slower than its going.
  Ease shadow_ease = Ease::kInOut;
  std::optional<float> carried_depth;
  std::optional<float> resting_depth;
  float flight_speed = kCarriedFlightSpeed;
  std::string lift_sound = kLiftSound;
  std::string drop_sound = kDropSound;
};

// A piece that the player lifts off a board, carries over it and lets go: onto a place that the game takes,
// or anywhere else, when it goes back. The game decides what a drop means for the board; this is the show
// around it, the same in every game: the lift's sound, the piece raised above the rest and its shadow gone,
// and on the drop either the piece laid down, or a miss with its sound, or a flight from where it fell.
// The engine puts a dropped piece back where it was lifted unless a script moves it, so a miss that does not
// fly needs no move of its own. It is a cheap value over the piece's name: make one where it is needed.
class CarriedPiece {
 public:
  CarriedPiece(const Context& context, std::string piece, CarryLook look);

  // The start of a drag lifts the piece and then calls `lifted`; its drop calls `dropped`, which decides.
  void Bind(Callback dropped, Callback lifted = {}) const;

  // Taken into the hand: the lift's sound, raised, the shadow away. A piece caught on a flight stops there.
  void Lift() const;
  // Down to where pieces lie, as a drop that the game takes leaves it, the shadow still away.
  void PutDown() const;
  // Laid down without a word, the shadow back. A piece that the board no longer shows casts none.
  void Land() const;
  // Let go where nothing takes it: the drop's sound, and it lies back where it was lifted.
  void Miss() const;
  // Let go over the board, which moves it next: the drop's sound, and it stays where it fell for now.
  void Release() const;
  // Flies above the others from where it is to `place` and lands there. Answers the flight's seconds.
  float FlyTo(Vec2 place, Callback arrived = {}) const;

 private:
  void ShowShadow(bool shown) const;

  const Context& context_;
  std::string piece_;
  CarryLook look_;
};

}  // namespace sb
