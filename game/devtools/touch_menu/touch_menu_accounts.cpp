/*
 * Fills the rows of the account and advertising lists and passes them to `CheIOS_list_update`,
 * which builds them and decides whether a tap closes the list. Energy and coins share one list
 * builder and differ only in the phone calls and amounts they give it. Marketing takes two lists
 * in turn: the first keeps the platform in `platform_`, the second restarts the service with that
 * platform and the chosen id. Placement rows read a target that the small editor stores
 * beforehand.
 */
#include "engine/platform/phone_bridge.h"
#include "game/devtools/touch_menu/touch_menu.h"
#include "game/hubs.h"

// The current copy's lists for a free-to-play phone build: the energy and coin accounts, the advertising
// placements and the advertising service's identity. Each row only hands a value to the phone or to
// that service.
namespace sb {
namespace {

constexpr char kEditor[] = "obj_dialog_cheater_placement_target_edit";
constexpr char kEditorField[] = "ted_dialog_cheater_placement_target_edit";
// The balance appears in the on-screen log's own window, so these two names must match the ones
// the log code uses.
constexpr char kLogWindow[] = "wnd_dialog_cheater_log_win";
constexpr char kLogText[] = "txt_dialog_cheater_log_text";
// The one placement that names its own target.
constexpr char kUnlockPlacement[] = "unlock_new_location";
constexpr char kUnlockTarget[] = "test_room";

}  // namespace

// Built once on first use, so the returned reference stays valid for later callers.
const std::vector<std::string>& CheaterIos::GameIds() {
  static const std::vector<std::string> kIds = {"lanternharbour", "frostbellfair", "clockworkorchard",
                                                "moonmillriver", "willowwickinn"};
  return kIds;
}

// The id list gets no action here, because a platform row opens it.
void CheaterIos::BindAccountActions() {
  AddAction("CheIOS_Energy", [this] { CheIOS_Energy(); });
  AddAction("CheIOS_Coins", [this] { CheIOS_Coins(); });
  AddAction("CheIOS_Placement", [this] { CheIOS_Placement(); });
  AddAction("CheIOS_PlacementTargetShow", [this] { CheIOS_PlacementTargetShow(); });
  AddAction("CheIOS_PlacementTargetAccept", [this] { CheIOS_PlacementTargetAccept(); });
  AddAction("CheIOS_Marketing", [this] { CheIOS_Marketing(); });
}

// Writes over the log's text object but not over the log buffer, so the next `CheIOS_LogShow` puts
// the log lines back. The tap that leads here closes the list and leaves this window open.
void CheaterIos::ShowBalance() {
  SavedValue record = SavedValue::Record();
  for (const auto& [field, amount] : engine.platform.bridge.Balance()) record.Set(field, amount);
  scene[kLogWindow].SetVisible(true).SetInput(true);
  scene[kLogText].SetLiteralText(PortReports::TableToString(record));
}

void CheaterIos::ShowAccountList(const AccountMoves& moves) {
  ShowListFrame();
  std::vector<TouchMenuEntry> entries = {{"set to 0", [set = moves.set] { set(0); }}};
  // An empty `cap` leaves this row out, as for coins. `moves` is copied because the caller's
  // object is gone by the time of a tap, and the cap is asked for at the tap.
  if (moves.cap) entries.push_back({"set to MAX cap", [moves] { moves.set(moves.cap()); }});
  for (const int change : moves.changes) {
    // One call serves both directions, so the sign is turned: "+50" runs spend(-50) and adds 50,
    // "-5" runs spend(5). `to_string` writes a minus itself, so just the plus is added.
    entries.push_back({(change > 0 ? "+" : "") + std::to_string(change),
                       [spend = moves.spend, change] { spend(-change); }});
  }
  entries.push_back({"show BALANCE", [this] { ShowBalance(); }});
  // Both accounts' lists go by the one name, on which their rows are keyed.
  CheIOS_list_update(entries, "energy");
}

void CheaterIos::CheIOS_energy_update() {
  PhoneBridge& phone = engine.platform.bridge;
  ShowAccountList({.set = [&phone](int amount) { phone.SetEnergy(amount); },
                   .spend = [&phone](int amount) { phone.SpendEnergy(amount); },
                   .cap = [&phone] { return phone.MaxEnergy(); },
                   .changes = {-50, -1, 1, 50, 5, 10}});
}

void CheaterIos::CheIOS_coins_update() {
  PhoneBridge& phone = engine.platform.bridge;
  ShowAccountList({.set = [&phone](int amount) { phone.SetCoins(amount); },
                   .spend = [&phone](int amount) { phone.SpendCoins(amount); },
                   .changes = {-5, -1, 1, 50, 5, 10}});
}

void CheaterIos::CheIOS_PlacementTargetShow() {
  const Obj editor = scene[kEditor];
  // Alpha alone decides the toggle: anything below 1 counts as hidden. The other switches follow
  // it.
  const bool show = editor.Exists() && editor.Alpha() < 1;
  editor.SetAlpha(show ? 1 : 0).SetInput(show).SetActive(show).SetVisible(show);
}

void CheaterIos::CheIOS_PlacementTargetAccept() {
  // Stores the text as typed, even when empty, in place of the initial number 1. `CheIOS_clk`
  // hides the editor too, but stores nothing.
  state_.placement_target = scene[kEditorField].Text();
  scene[kEditor].SetAlpha(0).SetInput(false).SetActive(false).SetVisible(false);
}

void CheaterIos::CheIOS_placement_update() {
  ShowListFrame();
  std::vector<TouchMenuEntry> entries;
  for (const char* placement : {kUnlockPlacement, "start_game", "after_outro_std", "after_outro_ext",
                                "lppreopen", "moregames", "marketing_sdk_test"}) {
    const std::string name = placement;
    entries.push_back(
        {name, [this, name] {
           // The service and the target are both read at the tap, so a target accepted while the
           // list is open still counts.
           MarketingService* service = engine.platform.bridge.Marketing();
           if (!service) return;
           const MarketingService::Target target =
               name == kUnlockPlacement ? MarketingService::Target(kUnlockTarget) : state_.placement_target;
           service->RunPlacement(
               name, [this, name](const std::string&) { engine.log.Trace("marketing callback " + name); },
               target);
         }});
  }
  CheIOS_list_update(entries, "placement");
}

void CheaterIos::CheIOS_marketing_platform_update() {
  ShowListFrame();
  const auto choose = [this](const char* platform) {
    return [this, platform] {
      // The id rows read this when tapped: after "iOS", picking an id starts the service with that
      // id and "ios".
      platform_ = platform;
      CheIOS_marketing_gameid_update();
    };
  };
  CheIOS_list_update({{"PC", choose("pc")}, {"iOS", choose("ios")}, {"Android", choose("android")}},
                     "marketing_platform");
}

void CheaterIos::CheIOS_marketing_gameid_update() {
  ShowListFrame();
  std::vector<TouchMenuEntry> entries;
  for (const std::string& id : GameIds()) {
    entries.push_back({id, [this, id] {
                         game_id_ = id;
                         // A build without the service only remembers the choice.
                         MarketingService* service = engine.platform.bridge.Marketing();
                         if (!service) return;
                         service->Shutdown();
                         service->Start(id, platform_);
                       }});
  }
  CheIOS_list_update(entries, "marketing_game_id");
}

}  // namespace sb
