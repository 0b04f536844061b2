/*
 * Defines a search for `outsidehouseext` that rewards `doorknockerext` and closes by dialog.
 */
#include "levels/levelext/ho_basementext/basement_ext.h"

namespace sb {

void BasementExt::Init() {
  DefineSearch({.owner = "outsidehouseext", .reward = "doorknockerext"}, SearchEnding::kDialog);
}

}  // namespace sb
