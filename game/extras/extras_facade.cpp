#include "game/extras/extras_facade.h"

#include "game/hubs.h"

namespace sb {

void ExtrasFacade::ArrPuzzles() {}

void ExtrasFacade::CheckPuzzles() {}

void ExtrasFacade::CheckMorphing() {}

void ExtrasFacade::AchShow(const std::string& /*kind*/, const NotificationData& /*data*/) {}

void ExtrasFacade::PanelsgmAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Panelsgm, "assets/interface/int_panelsgm", "int_panelsgm", layer);
}

void ExtrasFacade::Panelsgm_Show() {}

void ExtrasFacade::Panelsgm_Hide() {}

}  // namespace sb
