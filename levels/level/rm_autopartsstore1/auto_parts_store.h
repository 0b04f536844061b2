#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The auto-parts store of chapter 1. It is dark at first, with only the window sill and the light board in
// reach; winning the board's mini-game turns the lights on and opens the cash register and the shelves.
class AutoPartsStore : public Location {
 public:
  static constexpr char kName[] = "rm_autopartsstore1";
  static inline const PlaceFacts kFacts = {
      .map = {1, "mainstreet1"},
      .exits = {{"mainstreet1"}},
      .collectibles = {.piece = 6, .piece_zone = "zz_storewindowsill1", .miniature = 3}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitLights();
  void InitWindowSill();
  void InitLightBoard();
  void InitCashRegister();
  void InitShelves();
};

}  // namespace sb
