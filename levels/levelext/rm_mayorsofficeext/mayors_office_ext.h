#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The mayor's office, the morning after the gifts vanished. The mayor hands over a can of lamp oil and
// the office gives up its secrets zone by zone: the astrolabe, the mantelpiece with the cats' riddle, the
// portrait with its safe and the desk with its box and drawer. The two figures set on the mantelpiece
// open the riddle, whose prizes open a secret passage; the traveller's lamp lights it, and the passage
// leads out to the park gates. The astrolabe is finished on a later visit, with the gear found there.
class MayorsOfficeExt : public Location {
 public:
  static constexpr char kName[] = "rm_mayorsofficeext";
  static inline const PlaceFacts kFacts = {
      .map = {4, "entrypointext"},
      .exits = {{"entrypointext"}, {.destination = "outsideparkext", .lit = false}},
      .videos = {{"vid_mayorsofficeext_vid_secretpassage"}},
      // The riddle over the fireplace solved; then the bookcase slid aside from the stair.
      .looks = {{"win_ancientriddleext", "2"}, {"clk_passageopensext", "3"}}};

  using Location::Location;

  void Init() override;

 private:
  void InitOffice();
  void InitAstrolabe();
  void InitMantelpiece();
  void InitPortrait();
  void InitDesk();
  void InitRiddle();
};

}  // namespace sb
