/*
 * Sets up a search owned by `outsidehouseext` with `doorknockerext` as its reward.
 */
#include "levels/levelext/ho_basementext/basement.h"

namespace sb {

void Basement::Init() {
  DefineSearch({.owner = "outsidehouseext", .reward = "doorknockerext"}, SearchEnding::kDialog);
}

}  // namespace sb
