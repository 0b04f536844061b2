/*
 * Fixes the expedition's list of locations: a place's position here, counted from 1, is its row
 * number on the selection screen.
 */
#include "levels/levelexp/expedition_places.h"

namespace sb {

// clang-format off
std::vector<ExpeditionPlace> ExpeditionPlaces() {
  // Entries without a chapter keep the default kStd, so they load from the `level` folder.
  return {
      {"rm_entrypoint"},   {"rm_toystoreyard1"},   {"rm_mainstreet1"}, {"rm_warehousedeadend1"},
      {"rm_busstop1"},     {"rm_autopartsstore1"}, {"rm_townpark2"},   {"rm_townsquare2"},
      {"rm_kiosk2"},       {"rm_sewingstreet2"},   {"rm_snowyalley2"}, {"rm_outsideentrance3"},
      {"rm_samsbedroom3"}, {"rm_reception3"},      {"rm_kitchen3"},
      // The bonus chapter's.
      {"rm_outsidehouseext", ProgressType::kExt},
      {"rm_outsideparkext", ProgressType::kExt},
      {"rm_catstownparkext", ProgressType::kExt},
  };
}
// clang-format on

}  // namespace sb
