#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The little street of the tailor's house: its door is frozen shut, the mailbox beside it holds a broken
// hot-air gun, and once the gun is mended the door thaws and leads into the tailor shop.
class SewingStreet : public Location {
 public:
  static constexpr char kName[] = "rm_sewingstreet2";
  static inline const PlaceFacts kFacts = {
      .map = {2, "snowyalley2"},
      .exits = {{"snowyalley2"}, {.destination = "tailorshop2", .lit = false}},
      .collectibles = {.piece = 9, .piece_zone = "zz_mailbox2"},
      .videos = {{"vid_sewingstreet2_vid_locked"}}};
  using Location::Location;

  void Init() override;

 private:
  void InitFrozenDoor();
  void InitTailorShopDoor();
  void InitMailbox();
  void InitBasementWindow();
};

}  // namespace sb
