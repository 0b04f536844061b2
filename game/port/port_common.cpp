/*
 * Asks the phone whether an action may go ahead and, on a refusal, opens the tutorial note that
 * leads to the shop. Each check records the shop page that fits the action, and the note takes its
 * wording from that page. Changes to the windows under the bars and to the close button's edge are
 * passed on to the bar panels.
 */
#include "game/port/port_common.h"

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"

namespace sb {
namespace {

constexpr int kFirstOutOfEnergyTutorial = 2;
constexpr int kShopReminder = 3;

}  // namespace

// Clears the state directly, so no bar gets OnBarRestChanged from here.
void PortCommon::Init() {
  engine.log.Trace("port_common.Init()");
  shop_page_ = ShopPage::kCoins;
  last_coin_event = CoinEvent::kHint;
  shop_shown = false;
  windows_under_bars_.clear();
  zone_close_right_.reset();
}

void PortCommon::SetWindowUnderBars(const std::string& window, bool shown) {
  // Read before the set changes, since the bars are told only when the answer flips.
  const bool was_clearing = AreBarsClearingWindow();
  if (shown) {
    windows_under_bars_.insert(window);
  } else {
    windows_under_bars_.erase(window);
  }
  if (AreBarsClearingWindow() == was_clearing) return;
  for (const char* bar : {PortEnergyPanel::kName, PortCoinsPanel::kName}) {
    if (auto* panel = modules.Find<PortModule>(bar)) panel->OnBarRestChanged();
  }
}

void PortCommon::SetZoneCloseButton(std::optional<float> right) {
  if (zone_close_right_ == right) return;
  zone_close_right_ = right;
  if (auto* coins = modules.Find<PortModule>(PortCoinsPanel::kName)) coins->OnBarRestChanged();
}

bool PortCommon::CheckEnergy(const std::string& action, bool check_only) {
  const std::string kind = GetObjectPrefix(action);
  // Stored even for a mere check, and before the note opens, which reads it.
  shop_page_ = kind == "skip" || kind == "hint" || kind == "reset" ? ShopPage::kCoins : ShopPage::kEnergy;

  std::string booked_as = action;
  // Other kinds, "reset" among them, are booked under the whole action name.
  if (kind == "skip" || kind == "hint" || kind == "openho") {
    booked_as = common.GetCurrentRoom();
    if (booked_as.empty()) booked_as = room.GetCurrent();
    if (booked_as.empty()) booked_as = "empty";
  }
  PhoneBridge& bridge = engine.platform.bridge;
  const std::string detail = "location:" + room.GetCurrent() + ", step:" + GetLastTriggerNotDone();
  const bool granted = bridge.CheckAction(kind, booked_as, detail, check_only);
  engine.log.Trace("[PORT COMMON] CheckEnergy for action:" + booked_as + " prefix: " + kind +
                   " complete:" + (granted ? "true" : "false"));

  if (!granted && !check_only) {
    // With one tutorial finished, a refused "skip" opens 3, while a refusal on the energy page
    // opens 2, which goes on to the gift.
    const bool knows_shop = bridge.FinishedShopTutorials() == kFirstOutOfEnergyTutorial;
    bridge.OpenPanel(
        "tutorial", "show",
        knows_shop || shop_page_ == ShopPage::kCoins ? kShopReminder : kFirstOutOfEnergyTutorial);
  }
  return granted;
}

bool PortCommon::AskCoinConfirmation(const std::string& event) {
  PhoneBridge& bridge = engine.platform.bridge;
  if (!engine.config.IsFreeToPlay() || !bridge.IsCoinCheckOn()) return false;
  coincheck_event = event;
  bridge.OpenPanelWith("dialog", "show", "coincheck");
  return true;
}

std::string PortCommon::GetLastTriggerNotDone() const {
  for (const std::string& step : game.progress_names) {
    // The first undone step in list order; an empty list gives "not_progress" too.
    if (!cmn.IsEventDone(step)) return step;
  }
  return "not_progress";
}

std::string PortCommon::GetObjectPrefix(const std::string& text) { return NameParts::Prefix(text); }

}  // namespace sb
