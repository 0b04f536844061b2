#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The cats' town park, where the bonus chapter ends. A swim across the lake after the stolen gifts, a sand
// castle that gives up a code and a screw, Juscelina with a strange note, four pieces of evidence, the way
// to the cave, and at last the tall spruce dressed again with the town's gifts before the closing film.
class CatsTownParkExt : public Location {
 public:
  static constexpr char kName[] = "rm_catstownparkext";
  static inline const PlaceFacts kFacts = {
      .map = {4, "outsideparkext"},
      .exits = {{"outsideparkext"}, {.destination = "caveext", .lit = false}},
      .collectibles = {.miniature = 12},
      .videos = {{"vid_catstownparkext_vid_push"}, {"vid_catstownparkext_vid_outro"}}};

  using Location::Location;

  void Init() override;
  void PreOpen() override;

 private:
  void InitFilms();
  void InitJuscelina();
  void InitCaveEntrance();
  void InitTallSpruce();
  void InitNearLake();
  void InitSandCastle(const steps::Section& lake);
  void InitChildrensTown();
  void InitHostedGames();
};

}  // namespace sb
