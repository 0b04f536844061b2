#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// Grisello's cave beyond the cats' town park, where the chapter's thief lives. A net mechanism catches him,
// he tells his story and is let go, and once he has made amends with the correctional set he hands over
// the missing mosaic tiles. The bonfire thaws a frozen cauldron, the mosaic on the wall opens on a hacksaw,
// and the chained box in the chest gives up Juscelina's rose for the finale in the park.
class CaveExt : public Location {
 public:
  static constexpr char kName[] = "rm_caveext";
  static inline const PlaceFacts kFacts = {.map = {4, "catstownparkext"},
                                           .exits = {{.destination = "catstownparkext"}},
                                           .videos = {{"vid_caveext_vid_trap"}, {"vid_caveext_vid_grizell"}}};

  using Location::Location;

  void Init() override;

 private:
  void InitGrisello();
  void InitBonfire();
  void InitMechanism();
  void InitMosaic();
  void InitChest();
};

}  // namespace sb
