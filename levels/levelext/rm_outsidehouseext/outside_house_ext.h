#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The street in front of Juscelina's house and the tailor's house. Her door wants its knocker back, which
// lies somewhere in the basement under the steps; the basement's doors open with a plate from the garden
// gnomes and a snowflake off her door. The tailor's window is cut open with a glass cutter from her house.
class OutsideHouseExt : public Location {
 public:
  static constexpr char kName[] = "rm_outsidehouseext";
  static inline const PlaceFacts kFacts = {.map = {4, "outsideparkext"},
                                           .exits = {{"outsideparkext"},
                                                     {.destination = "juscelinashouseext", .lit = false},
                                                     {.destination = "tailorshouseext", .lit = false}},
                                           .collectibles = {.miniature = 10}};

  using Location::Location;

  void Init() override;

 private:
  void InitZones();
  void InitJuscelinasDoor();
  void InitBasementEntrance();
  void InitGardenGnomes();
  void InitTailorsWindow();
  void InitHostedScene();
};

}  // namespace sb
