/*
 * Fills the registry with the panel widgets and with the two looks that go with the task header.
 */
#include "game/interface/panels/panel_widgets.h"

#include "game/interface/panels/int_dialog_ho.h"
#include "game/interface/panels/int_effects.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/interface/panels/int_panelhopair.h"
#include "game/interface/panels/int_taskheader.h"
#include "game/interface/panels/int_taskpanel.h"
#include "game/interface/panels/taskheader_looks.h"

namespace sb {

void RegisterPanelWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntTaskpanel>(registry);
  RegisterWidget<IntItempanel>(registry);
  RegisterWidget<IntEffects>(registry);
  RegisterWidget<IntDialogHo>(registry);
  RegisterWidget<IntPanelhopair>(registry);
  RegisterWidget<IntTaskheader>(registry);
  // A look is added under the path its class declares, so that constant is its key in the registry
  // and has to match the path it is asked for by.
  registry.Add<IntTaskheaderInventoryImpl>(IntTaskheaderInventoryImpl::kPath);
  registry.Add<IntTaskheaderTaskpanelImpl>(IntTaskheaderTaskpanelImpl::kPath);
}

}  // namespace sb
