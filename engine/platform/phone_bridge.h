#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/port_host.h"

namespace sb {

class MarketingService;

// A coin pack as the phone's store sells it, once the store is ready.
struct StoreProduct {
  std::string name;  // "lot_1" to "lot_5".
  std::string product_id;
  std::string title;
  std::string description;
  std::string price;  // As the store shows it, currency sign included.
  std::string currency;
  double price_value = 0;
  int currency_count = 0;
};

// What an energy offer gives and what it costs in coins.
struct EnergyConversion {
  int amount = 0;
  int cost = 0;
};

// The phone's store, accounting, analytics and consent. The defaults are the desktop's form of it:
// everything is allowed, nothing is charged and nothing is sent.
class PhoneBridge {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  // Windows and pages that the phone shows by itself.
  enum class Request {
    kNotificationPermission,
    kPerformanceWarning,
    kMoreGames,
    kForum,
    kRateGame,
    kFeedback
  };

  virtual ~PhoneBridge() = default;

  // Whether the action may go on. Charges it unless only checking.
  virtual bool CheckAction(const std::string& /*kind*/, const std::string& /*action*/,
                           const std::string& /*detail*/, bool /*check_only*/) {
    return true;
  }
  // Whether the player wants to confirm each spending of coins.
  virtual bool IsCoinCheckOn() const { return false; }
  // What each coin-paid kind ("hint", "skip", "reset") costs.
  virtual std::map<std::string, int> CoinCosts() const { return {}; }
  virtual int FinishedShopTutorials() const { return 0; }
  virtual void SetFinishedShopTutorials(int /*count*/) {}
  virtual void Ask(Request /*request*/) {}
  virtual void OpenPanel(const std::string& /*panel*/, const std::string& /*request*/, int /*argument*/) {}
  // The same, for a panel whose argument is a name ("tutorial" for the shop, a dialog's name).
  virtual void OpenPanelWith(const std::string& /*panel*/, const std::string& /*request*/,
                             const std::string& /*argument*/) {}
  virtual void SendAnalytics(const std::string& /*event*/, const Parameters& /*parameters*/) {}
  // The room that the player is in, for crash reports and the store's own screens.
  virtual void SetCurrentLocation(const std::string& /*room*/) {}
  virtual void UpdateNotifications(const std::vector<PhoneNotification>& /*events*/) {}

  // The port layer of the level that runs. A level that ends lets go of its own only, since the next
  // level's may have come already.
  virtual void AttachPort(PortHost* /*host*/) {}
  virtual void DetachPort(PortHost* /*host*/) {}

  // Once, after the saved energy and coins could not be read: whether they came from the version before, or
  // start afresh.
  enum class AccountsRepair { kNone, kRestored, kStartedAfresh };
  virtual AccountsRepair TakeAccountsRepair() { return AccountsRepair::kNone; }

  // The accounts. Energy and coins are whole points; the counts of seconds are -1 when nothing runs.
  virtual int Energy() const { return 0; }
  virtual int MaxEnergy() const { return 0; }
  virtual int SecondsPerEnergy() const { return 0; }
  virtual int SecondsToNextEnergy() const { return -1; }
  virtual int Coins() const { return 0; }
  // Set outright, or spend (a negative amount adds). Public for the developer tools too.
  virtual void SetEnergy(int /*energy*/) {}
  virtual void SetCoins(int /*coins*/) {}
  virtual void SpendEnergy(int /*amount*/) {}
  virtual void SpendCoins(int /*amount*/) {}
  // The accounts as one record of fields, for the developer tools to show.
  virtual Parameters Balance() const {
    return {{"energy", std::to_string(Energy())},
            {"max_energy", std::to_string(MaxEnergy())},
            {"coins", std::to_string(Coins())}};
  }
  // The advertising and cross-promotion service, in builds that carry one; ours carry none.
  virtual MarketingService* Marketing() { return nullptr; }

  // The free energy that can be taken once per cooldown.
  virtual bool IsFreeEnergyReady() const { return false; }
  virtual int SecondsToFreeEnergy() const { return -1; }
  virtual void TakeFreeEnergy() {}

  // The shop's offers: amounts by offer name (the coin price for an energy offer), the gift of the shop
  // tutorial, the store's products (empty while the store is not ready) and the energy offers in order.
  virtual std::map<std::string, int> CoinsInfo() const { return {}; }
  virtual std::optional<int> EnergyGift() const { return std::nullopt; }
  // Whether the gift has been offered and not yet delivered. The game has told the player it is theirs, so
  // it waits over a relaunch as within one run; delivering it ends the wait.
  virtual bool IsEnergyGiftWaiting() const { return false; }
  virtual void SetEnergyGiftWaiting(bool /*waiting*/) {}
  virtual std::vector<StoreProduct> StoreProducts() const { return {}; }
  virtual std::vector<EnergyConversion> ConversionInfo() const { return {}; }
  virtual bool IsStoreReachable() const { return false; }
  // Answered later, exactly once, through the port host's `OnPurchase` with the same name.
  virtual void Buy(const std::string& /*name*/, int /*number*/) {}

  // Seconds since local midnight, for notifications due at a time of day.
  virtual double LocalSecondsOfDay() const { return 0; }
  // The local calendar year; 0 when the phone cannot tell.
  virtual int LocalYear() const { return 0; }
  virtual std::string UserId() const { return ""; }
  // Signing in through an outside account ("fb", "apple", "google"); the answer comes through the port
  // host's `OnSignIn`.
  virtual void SignIn(const std::string& /*source*/) {}
  // Signing in with what the player typed into the game's own form; answered the same way. The password
  // is the player's secret: a bridge passes it on and never logs, shows or keeps it.
  virtual void SignInWithName(const std::string& /*name*/, const std::string& /*password*/) {}
  // The account's answers, each the name of the notice that tells the player of it: a reset is "reset_sent"
  // or "mail_notfound"; a new address "mail_changed", "mail_used" or "mail_wrong"; a new password
  // "password_changed" or "password_wrong".
  virtual std::string RequestPasswordReset(const std::string& /*mail*/) { return "mail_notfound"; }
  virtual std::string ChangeMail(const std::string& /*mail*/) { return "mail_wrong"; }
  virtual std::string ChangePassword(const std::string& /*old_password*/,
                                     const std::string& /*new_password*/) {
    return "password_wrong";
  }
  virtual std::string AccountName() const { return ""; }
  virtual std::string OsVersion() const { return ""; }

  // The menu is ready: the phone runs its start-up checks and then tells the port host.
  virtual void NotifyMenuReady() {}

  virtual bool MayStart() const { return true; }
  virtual bool IsConsentAccepted() const { return true; }
  virtual void SetConsentAccepted(bool /*accepted*/) {}
  // The player's personal data that the phone keeps, as a text to show them, and its deletion.
  virtual std::string PersonalData() const { return ""; }
  virtual void DeletePersonalData() {}
  // The terms of use ("terms") or the privacy policy ("policy") in a language, lines split by line feeds.
  virtual std::string LegalText(const std::string& /*language*/, const std::string& /*type*/) const {
    return "";
  }
  virtual void SetCoinCheck(bool /*on*/) {}
  virtual void OpenSupport() {}
  virtual void OpenWebPage(const std::string& /*address*/) {}
  // False when the platform has no store to open.
  virtual bool OpenAppStore() { return false; }
  virtual void RetryAsAnotherUser() {}
  // Tries the server again; a success is told through the port host's `OnConnectionRestored`.
  virtual void Reconnect() {}
  virtual std::string DeviceModel() const { return ""; }
  virtual std::string BuildVersion() const { return ""; }
  virtual std::string Language() const { return "en"; }

  virtual void SetMultiTouch(bool /*on*/) {}
  virtual void SetDragMode(bool /*on*/) {}
  virtual void KeepAwake(bool /*on*/) {}
  virtual void ExitApplication() {}  // How an Android game quits.
};

}  // namespace sb
