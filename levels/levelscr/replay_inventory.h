#pragma once

#include "game/places/inventory_module.h"

namespace sb {

// `levelscr_inv`: a replay has no inventory bar, so its inventory module holds nothing but the phone's fix.
class ReplayInventory : public InventoryModule {
 public:
  static constexpr char kName[] = "levelscr_inv";
  static constexpr char kPath[] = "assets/levels/levelscr/mod_levelscr_inv";
  using InventoryModule::InventoryModule;

  void Init() override;
  void Reset() override {}
  void Skip() override {}
};

}  // namespace sb
