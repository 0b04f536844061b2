#include "game/interface/framework/framework_widgets.h"

#include "game/interface/framework/int_button_providence.h"
#include "game/interface/framework/int_frame_subroom.h"
#include "game/interface/framework/int_lock.h"
#include "game/interface/framework/int_popup.h"
#include "game/interface/framework/int_window.h"

namespace sb {

void RegisterFrameworkWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntButtonProvidence>(registry);
  RegisterWidget<IntFrameSubroom>(registry);
  RegisterWidget<IntLock>(registry);
  RegisterWidget<IntPopup>(registry);
  // The one own widget that is built in, and so is found where the bases are.
  registry.Add<IntWindow>(std::string(kBaseWidgetFolder) + IntWindow::kName);
}

}  // namespace sb
