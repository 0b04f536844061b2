#pragma once

#include <string>

#include "game/places/collectable_sets.h"
#include "game/places/inventory_module.h"

namespace sb {

// `level_inv`: the main story's items. It owns their scene objects, the steps inside the compound items, the
// sets that are collected piece by piece, and the replies to a few likely wrong uses.
class LevelInv : public InventoryModule {
 public:
  static constexpr char kName[] = "level_inv";
  static constexpr char kPath[] = "assets/levels/level/mod_level_inv";

  explicit LevelInv(const Context& context);

  // Runs before any place's `Init`.
  void Init() override;

  void ProcessGetSetPiece(const std::string& set, const std::string& step) override {
    sets_.PieceArrived(set, step);
  }

  // For the puzzle of the open close-up, if it has one.
  void Reset() override { ResetSkip("reset"); }
  void Skip() override { ResetSkip("skip"); }

 private:
  void ResetSkip(const std::string& command);

  CollectableSets sets_;
};

}  // namespace sb
