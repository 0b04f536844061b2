#pragma once

#include "game/context.h"
#include "game/extras/collectibles.h"
#include "game/extras/extras_facade.h"
#include "game/interface/dialogs/dialog_facade.h"
#include "game/interface/framework/diary_facade.h"
#include "game/interface/framework/framework_facade.h"
#include "game/interface/framework/interface_layout.h"
#include "game/interface/framework/key_tasks.h"
#include "game/interface/framework/widget_registry.h"
#include "game/interface/hud/hud_facade.h"
#include "game/interface/inventory/close_up_facade.h"
#include "game/interface/inventory/helper_facade.h"
#include "game/interface/inventory/inventory_facade.h"
#include "game/interface/inventory/plus_marks.h"
#include "game/interface/panels/pairs_facade.h"
#include "game/interface/panels/panel_facade.h"

namespace sb {

// `interface`: the widget framework, and a facade for each widget that does nothing while the widget is not
// loaded.
// clang-format off
class Interface : public Hub<
    Collectibles,
    ExtrasFacade,
    DialogFacade,
    HudFacade,
    PairsFacade,
    PanelFacade,
    DiaryFacade,
    FrameworkFacade,
    InterfaceLayout,
    KeyTasks,
    WidgetRegistry,
    CloseUpFacade,
    HelperFacade,
    InventoryFacade,
    PlusMarks> {
  // clang-format on
 public:
  using Hub::Hub;
};

}  // namespace sb
