#pragma once

#include "game/context.h"
#include "game/interface/inventory/close_up_facade.h"
#include "game/interface/inventory/helper_facade.h"
#include "game/interface/inventory/inventory_facade.h"
#include "game/interface/inventory/plus_marks.h"

namespace sb {

// `interface`: the widget framework, and a facade for each widget that does nothing while the widget is not
// loaded.
// clang-format off
class Interface : public Hub<
    CloseUpFacade,
    HelperFacade,
    InventoryFacade,
    PlusMarks> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
