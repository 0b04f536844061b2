#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/location.h"

namespace sb {

// The street in front of the cats' town park, reached through the mayor's secret passage. The park gates
// are barred by an old lock with a place for an ancient plate; the brick wall beside them hides a safe
// behind a sagging balloon, a picture on the wall hides a little search, and strange ivy grows over the
// path to the houses. The place is visited more than once: the safe's code and the ivy's cure come from
// the park.
class OutsideParkExt : public Location {
 public:
  static constexpr char kName[] = "rm_outsideparkext";
  static inline const PlaceFacts kFacts = {.map = {4, "mayorsofficeext"},
                                           .exits = {{"mayorsofficeext"},
                                                     {.destination = "catstownparkext", .lit = false},
                                                     {.destination = "outsidehouseext", .lit = false}},
                                           .collectibles = {.miniature = 11},
                                           // The gates open once their lock is solved.
                                           .looks = {{"win_sophisticatedlockext", "2"}}};

  using Location::Location;

  void Init() override;
  void Open() override;

 private:
  void InitStreet();
  void InitGatesToPark();
  void InitBrickWall();
  void InitWallPicture();
  void InitStrangeIvy();

  void HandBackFromTheLock();
  void ShowFindLabel(const std::string& sprite) const;
};

}  // namespace sb
