#pragma once

#include "game/script/location.h"

namespace sb {

// The yard of the locked parcel depot: a watchdog on a snowdrift, the van's tire tracks, a mailbox, and the
// frozen boiler of the hot-water game.
class WarehouseDeadEnd : public Location {
 public:
  static constexpr char kName[] = "rm_warehousedeadend1";
  using Location::Location;

  void Init() override;

 private:
  void InitSnowdrift();
  void InitDog();
  void InitTireTracks();
  void InitMailbox();
};

}  // namespace sb
