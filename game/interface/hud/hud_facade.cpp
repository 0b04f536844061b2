/*
 * Passes calls on to the HUD's widgets, which are looked up in the module registry at the moment
 * of the call. Where the lookup finds no widget, a command does nothing and a getter answers 0 or
 * an empty string, so callers need not know which widgets a level has. The one piece of state kept
 * here is the time until which the HUD's buttons are held: a closing page pushes it forward, and
 * HudButtonsTakePresses compares it with the clock. PressHudButtonAt finds a button by hit test
 * and runs its press handler without asking about that hold, so a caller that cares has to ask
 * first.
 */
#include "game/interface/hud/hud_facade.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/hud/int_button_hint.h"
#include "game/interface/hud/int_button_info.h"
#include "game/interface/hud/int_button_reset.h"
#include "game/interface/hud/int_button_skip.h"
#include "game/interface/hud/int_button_task.h"
#include "game/interface/hud/int_loading.h"
#include "game/interface/hud/int_panel_notification.h"
#include "game/interface/map/int_map.h"

namespace sb {
namespace {

// Beyond a page's own fade-out of 0.6 s, so that a quick double click and the next click of a rhythm
// both end on the page that has gone.
constexpr double kHudHeldAfterPage = 1.2;

// What IsOnHudButton counts as a HUD button. The information panel and the reset button are not
// listed, so a page's hold or a passed-on press that relies on this list does not concern them.
constexpr WidgetType kHudButtons[] = {InterfaceWidget_BtnHint,     InterfaceWidget_BtnSkip,
                                      InterfaceWidget_BtnMap,      InterfaceWidget_BtnMenu,
                                      InterfaceWidget_Button_Task, InterfaceWidget_BtnGuide};

}  // namespace

// The hold only moves forward: a page closing at 10 s holds the buttons until 11.2 s, and another
// at 10.5 s extends that to 11.7 s.
void HudFacade::HoldHudButtonsAfterPage() {
  hud_buttons_held_until_ = std::max(hud_buttons_held_until_, engine.Now() + kHudHeldAfterPage);
}

// This only answers; whoever delivers the press has to refuse it.
bool HudFacade::HudButtonsTakePresses() const { return engine.Now() >= hud_buttons_held_until_; }

// True for a button's inner parts too, since a press usually lands on one of those. A name with no
// object in the scene gives false, and a widget without a name is passed over before IsInside is
// asked.
bool HudFacade::IsOnHudButton(const std::string& object) const {
  const Obj part = scene[object];
  return part.Exists() && std::ranges::any_of(kHudButtons, [&](WidgetType type) {
           const std::string button = interface.WidgetName(type);
           return !button.empty() && part.IsInside(button);
         });
}

// The handler is fetched only after the object under the point has proved to belong to a HUD
// button, so nothing else in the scene is set off. The answer is also false for a part of a button
// that has no press handler of its own.
bool HudFacade::PressHudButtonAt(Vec2 point) {
  const Obj taker = scene[engine.GetInput().HitTest(point)];
  const Handler press = IsOnHudButton(taker.Name()) ? taker.GetHandler(Event::kPress) : nullptr;
  if (press) press({taker.Name(), point});
  return static_cast<bool>(press);
}

void HudFacade::ButtonHintShow() {
  if (auto* button = modules.Find<IntButtonHint>()) button->Show();
}

void HudFacade::ButtonHintHide() {
  if (auto* button = modules.Find<IntButtonHint>()) button->Hide();
}

// The time is ignored, because the button is ready again as soon as it has been used.
void HudFacade::ButtonHintReload(float /*time*/) {
  if (auto* button = modules.Find<IntButtonHint>()) button->Reload();
}

void HudFacade::ButtonHintStartAnimReloadBegin() {
  if (auto* look = modules.Find<IntButtonHintImpl>()) look->StartAnimReloadBegin();
}

// A missing button gives the same 0 as a present one, whose GetTime is constant.
float HudFacade::ButtonHintGetTime() const {
  const auto* button = modules.Find<IntButtonHint>();
  return button ? button->GetTime() : 0;
}

void HudFacade::BtnHintUpdateInSecretRoom() {
  if (auto* look = modules.Find<IntButtonHintImpl>()) look->UpdateInSecretRoom();
}

void HudFacade::ButtonSkipShow() {
  if (auto* button = modules.Find<IntButtonSkip>()) button->Show();
}

void HudFacade::ButtonSkipHide() {
  if (auto* button = modules.Find<IntButtonSkip>()) button->Hide();
}

// Both arguments are ignored, as with the hint button.
void HudFacade::ButtonSkipReload(float /*time*/, float /*multiplier*/) {
  if (auto* button = modules.Find<IntButtonSkip>()) button->Reload();
}

float HudFacade::ButtonSkipGetTime() const {
  const auto* button = modules.Find<IntButtonSkip>();
  return button ? button->GetTime() : 0;
}

void HudFacade::ButtonInfoShow(const std::string& mini_game) {
  if (auto* panel = modules.Find<IntButtonInfo>()) panel->Show(mini_game);
}

// The dialog is closed even if the panel is not found. The panel's long rules open in that dialog
// and would otherwise stay up without it.
void HudFacade::ButtonInfoHide() {
  if (auto* panel = modules.Find<IntButtonInfo>()) panel->Hide();
  interface.DialogHide();
}

void HudFacade::ButtonInfoUpdate() {
  if (auto* panel = modules.Find<IntButtonInfo>()) panel->UpdateInfo();
}

std::string HudFacade::ButtonInfoGetGame() const {
  const auto* panel = modules.Find<IntButtonInfo>();
  return panel ? panel->ShowForGame : "";
}

// Changes only the stored name: the panel is neither shown nor rewritten. The next Hide clears it.
void HudFacade::ButtonInfoSetGame(const std::string& mini_game) {
  if (auto* panel = modules.Find<IntButtonInfo>()) panel->ShowForGame = mini_game;
}

void HudFacade::ButtonResetShow() {
  if (auto* button = modules.Find<IntButtonReset>()) button->Show();
}

void HudFacade::ButtonResetHide() {
  if (auto* button = modules.Find<IntButtonReset>()) button->Hide();
}

void HudFacade::ButtonTaskUpdate(bool shown, const std::string& task) {
  if (auto* button = modules.Find<IntButtonTask>()) button->Update(shown, task);
}

void HudFacade::ButtonTaskStepDone(const std::string& step) {
  if (auto* button = modules.Find<IntButtonTask>()) button->Update_FromSetEventDone(step);
}

void HudFacade::PanelNotificationAdd(float layer) {
  const std::string name = IntPanelNotification::kName;
  interface.CustomWidgetAdd(InterfaceWidget_PanelNotification, kBaseWidgetFolder + name, name, layer);
}

void HudFacade::PanelNotificationShow(const std::string& kind, const NotificationData& data) {
  if (auto* panel = modules.Find<IntPanelNotification>()) panel->Show(kind, data);
}

void HudFacade::PanelNotificationHide() {
  if (auto* panel = modules.Find<IntPanelNotification>()) panel->Hide();
}

// The module has to be loaded before Find can return it. Init is called directly here, not through
// the interface.
void HudFacade::LoadingShow() {
  modules.Load(std::string(kBaseWidgetFolder) + IntLoading::kName);
  if (auto* screen = modules.Find<IntLoading>()) screen->Init();
}

void HudFacade::MapShow() {
  if (auto* map = modules.Find<IntMap>()) map->Show();
}

void HudFacade::MapClose() {
  if (auto* map = modules.Find<IntMap>()) map->Close();
}

// A lock marks the place on the map and refuses jumps there; the ways on foot into it are the places' own.
void HudFacade::MapRoomLock(const std::string& room_name, bool lock) {
  // The chart belongs to the map's look, so this goes to IntMapImpl and not to IntMap.
  if (auto* look = modules.Find<IntMapImpl>()) look->chart.RoomLock(room_name, lock);
}

}  // namespace sb
