#pragma once

#include "game/script/location.h"

namespace sb {

// The auto-parts store of chapter 1. It is dark at first, with only the window sill and the light board in
// reach; winning the board's mini-game turns the lights on and opens the cash register and the shelves.
class AutoPartsStore : public Location {
 public:
  static constexpr char kName[] = "rm_autopartsstore1";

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
