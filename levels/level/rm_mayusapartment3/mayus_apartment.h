#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Mayu's living room, up the stairs from the street. Mayu is worried about Sam, who has not come home; her
// cat hides under the sofa, the coffee table keeps a little maze under its glass, and the door to Sam's room
// has lost its handle.
class MayusApartment : public Location {
 public:
  static constexpr char kName[] = "rm_mayusapartment3";
  static inline const PlaceFacts kFacts = {
      .map = {3, "outsideentrance3"},
      .exits = {{"outsideentrance3"}, {.destination = "samsbedroom3", .lit = false}},
      .videos = {{"vid_mayusapartment3_vid_apartmententrance"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitArrival();
  void InitBedroomDoor();
  void InitCoffeeTable();
  void InitArmchair();
  void InitUnderTheSofa();
};

}  // namespace sb
