#pragma once

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The snowy alley of chapter 2, between the town square and the sewing street. Snow blocks the way on until
// the old snowplow is mended and driven; the Christmas installation, the frozen puddle with its gear lock
// and the bulletin board hold what the player needs here and in the places around.
class SnowyAlley : public Location {
 public:
  static constexpr char kName[] = "rm_snowyalley2";
  static inline const PlaceFacts kFacts = {
      .map = {2, "townsquare2"},
      .exits = {{"townsquare2"}, {.destination = "sewingstreet2", .lit = false}},
      .collectibles = {.miniature = 6}};

  using Location::Location;

  void Init() override;

 private:
  void InitCameraMoves();
  void InitSnowplow();
  // The cap's step done on the amulet's behalf: its handlers run without a clip or the energy gate.
  void OpenFrozenCap();
  void ShowAlleyAsItStands();
  void InitChristmasInstallation();
  void InitFrozenPuddle();
  void InitBulletinBoard();
  void InitSnowplowWin();

  steps::Act ZoomOnSnow(bool zoom_in);
};

}  // namespace sb
