#include "game/interface/hud/hud_facade.h"

#include "game/hubs.h"

namespace sb {

void HudFacade::ButtonHintShow() {}

void HudFacade::ButtonHintHide() {}

void HudFacade::ButtonHintReload(float /*time*/) {}

void HudFacade::ButtonHintStartAnimReloadBegin() {}

float HudFacade::ButtonHintGetTime() const { return 0; }

void HudFacade::BtnHintUpdateInSecretRoom() {}

void HudFacade::ButtonSkipShow() {}

void HudFacade::ButtonSkipHide() {}

void HudFacade::ButtonSkipReload(float /*time*/, float /*multiplier*/) {}

float HudFacade::ButtonSkipGetTime() const { return 0; }

void HudFacade::ButtonInfoShow(const std::string& /*mini_game*/) {}

void HudFacade::ButtonInfoHide() { interface.DialogHide(); }

void HudFacade::ButtonInfoUpdate() {}

std::string HudFacade::ButtonInfoGetGame() const { return ""; }

void HudFacade::ButtonInfoSetGame(const std::string& /*mini_game*/) {}

void HudFacade::ButtonResetShow() {}

void HudFacade::ButtonResetHide() {}

void HudFacade::ButtonTaskUpdate(bool /*shown*/, const std::string& /*task*/) {}

void HudFacade::ButtonTaskStepDone(const std::string& /*step*/) {}

void HudFacade::PanelNotificationAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_PanelNotification,
                            "assets/shared/interface/int_panel_notification", "int_panel_notification",
                            layer);
}

void HudFacade::PanelNotificationShow(const std::string& /*kind*/, const NotificationData& /*data*/) {}

void HudFacade::PanelNotificationHide() {}

void HudFacade::MapShow() {}

void HudFacade::MapClose() {}

void HudFacade::MapRoomLock(const std::string& /*room_name*/, bool /*lock*/) {}

}  // namespace sb
