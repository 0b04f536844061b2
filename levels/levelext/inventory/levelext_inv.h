#pragma once

#include <string>

#include "game/places/collectable_sets.h"
#include "game/places/inventory_module.h"

namespace sb {

// `levelext_inv`: the bonus chapter's items. It owns their scene objects, the sets that are collected piece
// by piece, and the reply to a likely wrong use. While the chapter runs it is the chapter's inventory module,
// which every take of a set piece and every drop on a close-up reaches.
class LevelExtInv : public InventoryModule {
 public:
  static constexpr char kName[] = "levelext_inv";
  static constexpr char kPath[] = "assets/levels/levelext/mod_levelext_inv";

  explicit LevelExtInv(const Context& context);

  // Runs before any place's `Init`.
  void Init() override;

  void ProcessGetSetPiece(const std::string& set, const std::string& step) override {
    sets_.PieceArrived(set, step);
  }

  // No close-up of this chapter holds a puzzle, so there is nothing to reset or skip.
  void Reset() override {}
  void Skip() override {}

 private:
  CollectableSets sets_;
};

}  // namespace sb
