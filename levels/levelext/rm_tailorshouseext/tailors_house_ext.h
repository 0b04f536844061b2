#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

class Fireflies;

// The tailor's house, shut up and dark since the tailor went away: the room is first seen close up and
// draws back. His dressmaker's dummy keeps a crystal and a gemstone behind a missing button eye and a
// lid that only a fairy wing opens; the sewing machine wants its pedal, hides Juscelina's photo and,
// once the winter fireflies are let out on it, the fairy wing and a second gemstone; on the bed the two
// photos side by side open the headboard's niche, and the crystal heart opens the tailor's diary, whose
// letter leads on to the cave.
class TailorsHouseExt : public Location {
 public:
  static constexpr char kName[] = "rm_tailorshouseext";
  static inline const PlaceFacts kFacts = {.map = {4, "outsidehouseext"}, .exits = {{"outsidehouseext"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitArrival();
  void InitMannequin();
  void InitSewingMachine();
  void InitBed();
};

}  // namespace sb
