/*
 * Forwards calls to the item views and looks each view up anew every time, so a call made while
 * the view isn't loaded does nothing, and a query then answers "" or false. The Add methods load
 * the widgets, on layer 0 unless told otherwise.
 */
#include "game/interface/inventory/close_up_facade.h"

#include "game/hubs.h"
#include "game/interface/inventory/int_complex_inv.h"
#include "game/interface/inventory/int_cube.h"
#include "game/interface/inventory/int_deploy_inv.h"

namespace sb {

void CloseUpFacade::ComplexInvAdd(std::optional<float> layer) {
  interface.CustomWidgetAdd(InterfaceWidget_ComplexInv, "assets/shared/interface/int_complex_inv",
                            IntComplexInv::kName, layer.value_or(0));
}

void CloseUpFacade::ComplexInvShow(const std::string& close_up) {
  if (auto* view = modules.Find<IntComplexInv>()) view->Show(close_up);
}

void CloseUpFacade::ComplexInvHide() {
  if (auto* view = modules.Find<IntComplexInv>()) view->Hide();
}

std::string CloseUpFacade::GetCurrentComplexInv() const {
  const auto* view = modules.Find<IntComplexInv>();
  return view && view->IsOnScreen() ? view->GetCurrentName() : "";
}

void CloseUpFacade::DeployInvAdd(std::optional<float> layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Deploy_Inv, "assets/interface/int_deploy_inv",
                            IntDeployInv::kName, layer.value_or(0));
}

// The steps before the last test run for closing as well as for opening: hint effects go, the
// room's handlers hear the item's name, and with standard progress the open zone is closed.
// Without the view none of this happens.
void CloseUpFacade::DeployInvShow(const std::string& item) {
  auto* view = modules.Find<IntDeployInv>();
  if (!view) return;
  common_impl.DeleteHintFx();
  common.CallRoomEventHandlers(item);
  if (cmn.ActiveProgressType() == ProgressType::kStd) ld.CloseSubRoom();
  if (view->IsOnScreen()) {
    view->Hide();
  } else {
    view->Show(item);
  }
}

void CloseUpFacade::DeployInvHide() {
  // The test already covers a view that isn't loaded, so the second lookup can't give null here.
  if (IsDeployInvOnScreen()) modules.Find<IntDeployInv>()->Hide();
}

bool CloseUpFacade::IsDeployInvOnScreen() const {
  const auto* view = modules.Find<IntDeployInv>();
  return view && view->IsOnScreen();
}

void CloseUpFacade::CubeAdd(std::optional<float> layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Cube, "assets/interface/int_cube", IntCube::kName,
                            layer.value_or(0));
}

}  // namespace sb
