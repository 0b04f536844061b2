/*
 * Builds the bonus chapter's list of place names, start room first.
 */
#include "levels/levelext/places.h"

namespace sb {

// clang-format off
std::vector<std::string> BonusPlaceNames() {
  // The order counts here, unlike that of the registrations, so add a new name at its point in the
  // story.
  return {
      kBonusStartRoom, "ho_frostext",
      "rm_mayorsofficeext", "mg_ancientriddleext",
      "rm_outsideparkext",
      "rm_catstownparkext", "mg_attackext",
      "rm_outsidehouseext", "ho_basementext",
      "rm_juscelinashouseext", "rm_tailorshouseext", "mg_embroideryext",
      "rm_caveext", "ho_grisellostoryext",
      "ho_sophisticatedlockext", "mg_placinggiftsext",
  };
}
// clang-format on

}  // namespace sb
