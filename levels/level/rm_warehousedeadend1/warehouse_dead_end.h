#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The yard of the locked parcel depot: a watchdog on a snowdrift, the van's tire tracks, a mailbox, and the
// frozen boiler of the hot-water game.
class WarehouseDeadEnd : public Location {
 public:
  static constexpr char kName[] = "rm_warehousedeadend1";
  static inline const PlaceFacts kFacts = {
      .map = {1, "toystoreyard1"},
      .exits = {{"toystoreyard1"}},
      .collectibles = {.piece = 4, .piece_zone = "zz_mailbox1", .miniature = 1}};
  using Location::Location;

  void Init() override;

 private:
  void InitSnowdrift();
  void InitDog();
  void InitTireTracks();
  void InitMailbox();
};

}  // namespace sb
