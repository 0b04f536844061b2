#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The last stop at the edge of town, where the delivery van has broken down. Three talks with its driver
// frame the repair and the search of its load; the salt box and the stop sign hold things for other places.
class BusStop : public Location {
 public:
  static constexpr char kName[] = "rm_busstop1";
  static inline const PlaceFacts kFacts = {
      .map = {1, "mainstreet1"},
      .opening_remark_asks_for = "dlg_busstop1_driver1",
      .exits = {{"mainstreet1"}},
      .collectibles = {.piece = 5, .piece_zone = "zz_stopsign1", .miniature = 2}};
  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitBreakdown();
  void InitInvoice();
  void InitFarewell();
  void InitVanDoor();
  void InitSaltBoxLock();
  void InitSaltBoxContents();
  void InitStopSign();
  void InitHostedScenes();

  steps::Act ZoomOnDriver(bool zoom_in);
};

}  // namespace sb
