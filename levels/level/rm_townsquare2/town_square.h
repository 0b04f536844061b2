#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The town square, where the second chapter begins and ends. Bob stands by his empty charity kettle and
// asks for help four times; the park gate, the donation stand, the dark archway and the parking column are
// its zones, and the square opens to the town park and the snowy alley.
class TownSquare : public Location {
 public:
  static constexpr char kName[] = "rm_townsquare2";
  static inline const PlaceFacts kFacts = {
      .map = {2, ""},
      .exits = {{.destination = "townpark2", .lit = false}, {.destination = "snowyalley2", .lit = false}},
      .collectibles = {.piece = 7, .piece_zone = "zz_parkingcolumn2", .miniature = 5},
      .videos = {{"vid_townsquare2_vid_bob"},
                 {"vid_townsquare2_vid_nomoney"},
                 {"vid_townsquare2_vid_outro2lvl"}},
      .debug_jump = {{.key = 2, .ready_level = 2, .level = "level", .step = "opn_townsquare2"}},
      // Bob in the Santa costume.
      .looks = {{"use_santacostume", "2"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  // The room's own steps, in the order of the story.
  void InitArrival();
  void InitCollection();
  void InitRoof();
  void InitChapterEnd();
  // The zones.
  void InitParkGate();
  void InitDonationStand();
  void InitDarkArchway();
  void InitParkingColumn();
};

}  // namespace sb
