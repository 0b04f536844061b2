#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The main street of chapter 1: the dark road under the clock gate, the lonely snowman, and the way into
// the auto-parts store, with the drain grating, the toy car, the frozen rug and the locked door as its zones.
class MainStreet : public Location {
 public:
  static constexpr char kName[] = "rm_mainstreet1";
  static inline const PlaceFacts kFacts = {
      .map = {1, "toystoreyard1"},
      .exits = {{"toystoreyard1"},
                {.destination = "autopartsstore1", .lit = false},
                {.destination = "busstop1", .lit = false}},
      .collectibles = {.piece = 3, .piece_zone = "zz_toycar1"},
      .videos = {{"vid_mainstreet1_vid_unexpectedstop"}, {"vid_mainstreet1_vid_snowmendance"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitDarkRoad();
  void InitSnowman();
  void InitDrainGrating();
  void InitToyCar();
  void InitFrozenRug();
  void InitLockedDoor();
  void Dance(const Callback& on_end);
};

}  // namespace sb
