/*
 * Connects the phone bridge to the port screens. Once attached, the bridge calls in here: its
 * "init" request for "port" builds the scene roots and loads the start-up module and the screens,
 * and later requests go to the screen of the named kind. Purchases and changes of energy, coins or
 * shop go to every screen that can be found; until the set-up has run, both are dropped. The back
 * key, sign-in and a restored connection travel over the event bus instead, and need no set-up.
 */
#include "game/port/port_panels.h"

#include "game/core/messages.h"
#include "game/core/optional_modules.h"
#include "game/core/shared_files.h"
#include "game/hubs.h"
#include "game/port/panels/port_module.h"
#include "game/port/panels/port_screens.h"
#include "game/port/port_start_up.h"

namespace sb {
namespace {

constexpr float kPortRootDepth = 9980;
constexpr float kPortDialogDepth = 9;

}  // namespace

PortPanels::~PortPanels() {
  // The bridge was given a pointer to this object, so it must be withdrawn before the object goes.
  if (attached_) engine.platform.bridge.DetachPort(this);
}

void PortPanels::AttachToPhone() {
  attached_ = true;
  engine.platform.bridge.AttachPort(this);
}

void PortPanels::LoadTouchMenu() {
  // A missing setting or "0" means no menu, "older" picks the older one, and any other value the
  // current one.
  const std::string copy = engine.config.Text(kTouchMenuSetting, "0");
  if (copy == "0") return;
  const char* path = copy == "older" ? kOlderTouchMenuPath : kTouchMenuPath;
  if (!modules.IsRegistered(path)) return;  // A build without the developer tools.
  if (auto* menu = dynamic_cast<TouchMenu*>(modules.Load(path))) menu->Init();
}

void PortPanels::SetUp() {
  if (set_up_) return;
  // Set before anything is loaded, so a repeated "init", even one arriving during the loading,
  // creates no second set of roots.
  set_up_ = true;
  port_common.Init();
  // The port root comes first because the dialog root is attached to it, and both exist before any
  // screen's `Init` runs.
  scene.Create(kPortRoot, ObjectKind::kNode, kInterfaceRoot).SetZ(kPortRootDepth);
  scene.Create(kPortDialogRoot, ObjectKind::kNode, kPortRoot).SetZ(kPortDialogDepth);
  modules.Load(PortStartUp::kPath);
  for (const PortScreen& screen : kPortScreens) {
    if (auto* module = dynamic_cast<PortModule*>(LoadSharedModule(modules, screen.path))) module->Init();
  }
}

// Each screen is published as "port_" and its kind.
PortModule* PortPanels::Screen(const std::string& kind) const {
  return modules.Find<PortModule>("port_" + kind);
}

void PortPanels::OnPortPanel(const std::string& kind, const std::string& request,
                             const std::string& argument) {
  // Handled ahead of the `set_up_` test, since this request is what sets the flag.
  if (kind == "port" && request == "init") return SetUp();
  PortModule* screen = set_up_ ? Screen(kind) : nullptr;
  if (!screen) return;
  if (request == "show") screen->Show(argument);
  if (request == "hide") screen->Hide();
}

void PortPanels::ForEachScreen(const std::function<void(PortModule&)>& call) const {
  if (!set_up_) return;
  for (const PortScreen& screen : kPortScreens) {
    // Screens are looked up anew for each call, in table order, and one that isn't found is
    // skipped.
    if (PortModule* module = Screen(screen.kind)) call(*module);
  }
}

void PortPanels::OnPurchase(const std::string& name, bool succeeded) {
  ForEachScreen([&](PortModule& screen) { screen.OnPurchase(name, succeeded); });
}

void PortPanels::OnEnergyChanged() {
  ForEachScreen([](PortModule& screen) { screen.OnEnergyChanged(); });
}

void PortPanels::OnCoinsChanged() {
  ForEachScreen([](PortModule& screen) { screen.OnCoinsChanged(); });
}

void PortPanels::OnShopChanged() {
  ForEachScreen([](PortModule& screen) { screen.OnShopChanged(); });
}

void PortPanels::OnBackKey() { engine.bus.Send(Event_Android_BackPressed{}); }

void PortPanels::OnSignIn(const SignInResult& result) { engine.bus.Send(Event_Phone_SignIn{result}); }

void PortPanels::OnConnectionRestored() { engine.bus.Send(Event_Phone_ConnectionRestored{}); }

// Releases the callback that `CheckConnections` left waiting in `port_common`.
void PortPanels::OnStartupChecked() { port_common.OnLoadingComplete(); }

std::vector<PhoneNotification> PortPanels::NotificationSchedule() {
  return port_common.NotificationSchedule();
}

double PortPanels::Now() const { return engine.Now(); }

void PortPanels::After(double seconds, std::function<void()> call) {
  port.callFuncTimer(static_cast<float>(seconds), std::move(call));
}

}  // namespace sb
