#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Sam's bedroom, behind Mayu's apartment: a boy's room left in a hurry. The desk, the award shelf and the
// bedside table hide each other's keys; the bedside table's drawer holds Sam's diary and a tangled cassette,
// and once both are taken, with his cassette recorder from the desk, the story follows Sam to his office for
// good. The way back to the apartment is the room's only passage.
class SamsBedroom : public Location {
 public:
  static constexpr char kName[] = "rm_samsbedroom3";
  static inline const PlaceFacts kFacts = {
      .map = {3, "mayusapartment3"},
      .exits = {{"mayusapartment3"}, {.destination = "reception3", .lit = false}},
      .collectibles = {.piece = 11, .piece_zone = "zz_awards3", .miniature = 9},
      .videos = {{"vid_samsbedroom3_vid_goforsam"}}};
  using Location::Location;

  void Init() override;

 private:
  void InitVideo();
  void InitBedsideTable();
  void InitDesk();
  void InitAwards();
};

}  // namespace sb
