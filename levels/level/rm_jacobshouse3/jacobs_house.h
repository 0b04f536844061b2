#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Jacob's house on a snowy night. Nick waits at the gate with Jacob's old toy taxi, and as he hands it
// over the fuses blow and the house goes dark. Three fuses lie in the garage, the swings and the roof
// canopy's garland; with all three the electrical panel lights the house again and the kitchen door opens.
// The garage chest is shut by a strange lock of rings.
class JacobsHouse : public Location {
 public:
  static constexpr char kName[] = "rm_jacobshouse3";
  static inline const PlaceFacts kFacts = {
      .map = {3, ""},
      .exits = {{.destination = "kitchen3", .lit = false}, {.destination = "reception3", .lit = false}}};
  using Location::Location;

  void Init() override;
  void PreOpen() override;
  void Open() override;

 private:
  void InitArrival();
  void InitRoofCanopy();
  void InitElectricalPanel();
  void InitGarage();
  void InitSwings();
  void InitHostedScene();

  // What hangs on the house's fuses, in the room and in each close-up alike: the lamp over the garage door,
  // and the night laid over everything while the fuses are out.
  static steps::Effect HouseLights(bool on);
  // The short circuit's night falling over the room, live.
  static steps::Acts NightFalls();
};

}  // namespace sb
