#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The old newspaper kiosk behind the town park, long since a tinker's den. Its grinding machine, its high
// shelves and its desk each hold part of the way to a new bell; two bunny figures on the shelves open a
// secret drawer, and the desk becomes a casting bench once the three ingredients are laid out on it.
class Kiosk : public Location {
 public:
  static constexpr char kName[] = "rm_kiosk2";
  static inline const PlaceFacts kFacts = {.map = {2, "townpark2"},
                                           .exits = {{"townpark2"}},
                                           .collectibles = {.piece = 8, .piece_zone = "zz_grindingmachine2"}};
  using Location::Location;

  void Init() override;

 private:
  void InitGrindingMachine();
  void InitHighShelves();
  void InitDesk();
  void InitHostedScenes();
};

}  // namespace sb
