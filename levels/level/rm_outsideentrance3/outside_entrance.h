#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The street in front of Mayu's apartment house, where the third chapter begins. Someone has scrambled the
// nameplates of the intercom, so the door stays shut: the three plates are hidden round the cast-iron bench,
// the tall lamp and the flowerbed, and once they are all back the intercom's own lock opens the way in.
class OutsideEntrance : public Location {
 public:
  static constexpr char kName[] = "rm_outsideentrance3";
  static inline const PlaceFacts kFacts = {
      .map = {3, ""},
      .exits = {{.destination = "mayusapartment3", .lit = false}},
      .collectibles = {.piece = 12, .piece_zone = "zz_castironbench3", .miniature = 8},
      .videos = {{"vid_outsideentrance3_vid_intro"}},
      .debug_jump = {{.key = 3, .ready_level = 3, .level = "level", .step = "opn_outsideentrance3"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitArrival();
  void InitIntercom();
  void InitBench();
  void InitLamp();
  void InitFlowerbed();
  void InitDoor();
};

}  // namespace sb
