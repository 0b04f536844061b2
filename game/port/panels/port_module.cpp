#include "game/port/panels/port_module.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/framework/int_lock.h"

namespace sb {
namespace {

constexpr float kBackdropTile = 32;  // The backdrops are drawn 32 wide and stretched over the screen.

}  // namespace

void PortModule::HangUnderPortRoot(const std::string& object, float depth,
                                   const std::string& missing_line) const {
  if (!scene[kPortRoot].Exists()) engine.log.Trace(missing_line);
  scene[object].AttachTo(kPortRoot).SetZ(depth);
}

// The rescale undoes a stretch of the field to the screen's proportions. Our display never stretches the
// field (it shows more of it, or bars beside it), so a wrapper keeps its proportions at scale 1 and taking
// the rescale would squeeze the panels on every screen wider than the field.
void PortModule::FitToScreen(const std::string& wrapper, const std::string& backdrop) const {
  scene[wrapper].SetScale(1);
  if (backdrop.empty()) return;
  const Vec2 size = port_common.GetAppSize();
  scene[backdrop].SetScale(std::max(size.x, size.y) / kBackdropTile);
}

bool PortModule::AreBarsBelowWindow() const {
  return AreBarsClearingWindow() && modules.Find<IntBlackbartext>() != nullptr;
}

float PortModule::BarRestY() const {
  if (!AreBarsClearingWindow()) return kBarShownY;
  return AreBarsBelowWindow() ? kBarBelowWindowY : kBarRaisedY;
}

float PortModule::BarHiddenY() const { return AreBarsBelowWindow() ? kBarBelowWindowHiddenY : kBarHiddenY; }

bool PortModule::RestBar(const std::string& bar) const {
  const Obj panel = scene[bar];
  const float rest = BarRestY();
  if (IsBelowWindow(panel.Y()) == IsBelowWindow(rest)) {
    panel.Animate(Prop::kPosY, PortSlide(panel.Y(), rest));
    return false;
  }
  panel.StopAnimation(Prop::kPosY).SetY(rest).Animate(Prop::kAlpha, PortFade(0, 1));
  return true;
}

void PortModule::OnBarArrived(const std::string& bar) {
  if (scene[bar].Y() != BarRestY()) OnBarRestChanged();
}

// The panels lie over the input locks but the shop lies under them, so a shop opened while one is on could
// not be closed: a press on a panel then waits, like any other, for the game to take input again.
void PortModule::OpenShopOn(ShopPage page) const {
  if (const auto* locks = modules.Find<IntLock>(); locks && locks->IsAnyNow()) return;
  port_common.SetShopPage(page);
  engine.platform.bridge.OpenPanelWith("shop", "show", "");
  ReportShopOpened("lobby", LobbyName());
}

void PortModule::ReportShopOpened(const std::string& source_type, const std::string& source_name) const {
  if (!port.inDevices()) return;
  PhoneBridge& bridge = engine.platform.bridge;
  bridge.SendAnalytics("ShopAction", {{"open_type", "opened"}});
  bridge.SendAnalytics("ShopSource", {{"source_type", source_type}, {"source_name", source_name}});
}

std::string PortModule::LobbyName() const { return room.GetCurrent() == "rm_menu" ? "main_screen" : "menu"; }

}  // namespace sb
