/*
 * Builds the fixed list of story place names, the start room first and then the chapters one after
 * another, with rooms, searches and mini-games mixed as the story meets them.
 */
#include "levels/level/places.h"

namespace sb {

// clang-format off
std::vector<std::string> StoryPlaceNames() {
  // A fresh vector is built on each call, so a caller may keep or change its own without touching
  // another's.
  return {
      kStoryStartRoom,
      // Chapter 1.
      "ho_nicksstuff1", "rm_toystoreyard1", "rm_warehousedeadend1", "mg_hotwater1", "rm_mainstreet1",
      "ho_route1", "rm_busstop1", "rm_autopartsstore1", "mg_repaircar1", "ho_toys1", "mg_lighting1",
      // Chapter 2.
      "rm_townsquare2", "ho_forgottenstuff2", "rm_snowyalley2", "rm_sewingstreet2", "rm_tailorshop2",
      "ho_fabrics2", "rm_townpark2", "rm_kiosk2", "ho_secretdoor2", "mg_bell2", "mg_defrost2", "mg_snowplowmg2",
      // Chapter 3.
      "rm_outsideentrance3", "rm_mayusapartment3", "rm_samsbedroom3", "ho_indarkness3", "rm_reception3",
      "mg_parrot3", "ho_startfax3", "rm_jacobshouse3", "ho_unusuallock3", "rm_kitchen3", "mg_makesandwich3",
      "mg_intercomlock3",
  };
}
// clang-format on

}  // namespace sb
