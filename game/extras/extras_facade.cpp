/*
 * Announces and reports awards, and passes show and hide requests on to the two panels of the
 * extra levels by name. GetAchievement guards the one-time flags and then goes through AchShow,
 * which can also be called directly for awards with a count.
 */
#include "game/extras/extras_facade.h"

#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kSecretGamePanel[] = "int_panelsgm";
constexpr char kReplayPanel[] = "int_panelscr";

// Does nothing when no module has the panel's name, so show and hide may be called without the
// panel.
void RunPanelAction(Modules& modules, const std::string& panel, const std::string& action) {
  if (Module* module = modules.Find(panel)) module->RunAction(action);
}

}  // namespace

void ExtrasFacade::AchShow(const std::string& /*kind*/, NotificationData data) {
  // Both the notification and the report get the long name: "puzz_all" becomes
  // "str_achievement_puzz_all".
  data.text.insert(0, "str_achievement_");
  interface.PanelNotificationShow("achievement", data);
  engine.platform.bridge.SendAnalytics("GotAchievs", {{"achiev_name", data.text}});
  port.IsAllProgressDone();
}

void ExtrasFacade::GetAchievement(const std::string& name) {
  auto& flags = profile_state.achievements.flag;
  const auto flag = flags.find(name);
  // The exchange sets the flag and tells its old value, so a second call for the same name stops
  // here.
  if (flag == flags.end() || std::exchange(flag->second, true)) return;
  AchShow("achievement", {.text = name});
}

void ExtrasFacade::PanelsgmAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Panelsgm, std::string(kGameWidgetFolder) + kSecretGamePanel,
                            kSecretGamePanel, layer);
}

void ExtrasFacade::Panelsgm_Show() { RunPanelAction(modules, kSecretGamePanel, "ShowAnim"); }

void ExtrasFacade::Panelsgm_Hide() { RunPanelAction(modules, kSecretGamePanel, "HideAnim"); }

void ExtrasFacade::PanelscrAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Panelscr, std::string(kGameWidgetFolder) + kReplayPanel,
                            kReplayPanel, layer);
}

void ExtrasFacade::Panelscr_Show() { RunPanelAction(modules, kReplayPanel, "ShowAnim"); }

void ExtrasFacade::Panelscr_Hide() { RunPanelAction(modules, kReplayPanel, "HideAnim"); }

}  // namespace sb
