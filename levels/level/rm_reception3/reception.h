#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The reception of the office where Sam works late, reached from his old bedroom. Its fir tree, its fax
// machine and the parrot's cage hold the way to a pass for the office behind the fax, and a parrot that will
// not be quiet until its cup game is won. The way back to Sam's bedroom stays open: pieces of the lollipop
// that the stand wants may still lie there.
class Reception : public Location {
 public:
  static constexpr char kName[] = "rm_reception3";
  static inline const PlaceFacts kFacts = {
      .map = {3, ""},
      .exits = {{"samsbedroom3"}, {.destination = "jacobshouse3", .lit = false}},
      .collectibles = {.piece = 10, .piece_zone = "zz_officechristmastree3"},
      .videos = {{"vid_reception3_vid_angrysam"}, {"vid_reception3_vid_gohome"}}};
  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitFirstVisit();
  void InitSecretary();
  void InitSam();
  void InitTree();
  void InitFax();
  void InitCage();
  void InitStand();
};

}  // namespace sb
