#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/config.h"
#include "engine/platform/phone_bridge.h"
#include "platform/files/file_system.h"
#include "platform/files/safe_file.h"

namespace sb {

// A phone of our own, run in the ordinary window: the free-to-play accounts without a store or a server.
// Energy refills on the game clock while the game runs and on the calendar while it is closed, purchases
// answer after a delay as the configuration says, and what a phone would send away (analytics, local
// notifications) is written down instead. The accounts live in "phone_accounts.json" beside the players'
// records, written at every change and whenever a level ends.
//
// Configuration, each with a default: "phone.energy_max", "phone.energy_start", "phone.energy_seconds"
// (per point), "phone.coins_start", "phone.cost.<kind>" for each kind that the gate asks,
// "phone.free_energy_hours", "phone.gift", "phone.purchase" ("success", "fail" or "silent") and
// "phone.purchase_delay" in seconds; the local account is "phone.account" with "phone.account_mail" and
// "phone.account_password"; "phone.consent" "true" starts as if the player had given consent.
class SimulatedPhone : public PhoneBridge {
 public:
  using LogSink = std::function<void(const std::string&)>;
  // Seconds of the calendar, which runs on while the game is closed.
  using Calendar = std::function<double()>;

  // An empty calendar is the system's.
  SimulatedPhone(const Config& config, FileSystem& files, const Path& data_folder, Calendar calendar = {});

  // Where the phone writes its debug lines.
  void SetLog(LogSink sink) { log_ = std::move(sink); }
  // What it would have sent, in order: "analytics <event> k=v ...", "notification <type> <seconds>", and
  // "page", "store", "support", "moregames", "mail", "reconnect", "another_user" and "delete" lines.
  const std::vector<std::string>& Journal() const { return journal_; }
  // The back key, which the simulated phone takes from Escape.
  void PressBackKey();

  bool CheckAction(const std::string& kind, const std::string& action, const std::string& detail,
                   bool check_only) override;
  std::map<std::string, int> CoinCosts() const override;
  int FinishedShopTutorials() const override { return tutorials_; }
  void SetFinishedShopTutorials(int count) override;
  void OpenPanel(const std::string& panel, const std::string& request, int argument) override;
  void OpenPanelWith(const std::string& panel, const std::string& request,
                     const std::string& argument) override;
  void SendAnalytics(const std::string& event, const Parameters& parameters) override;
  void UpdateNotifications(const std::vector<PhoneNotification>& events) override;
  void AttachPort(PortHost* host) override;
  void DetachPort(PortHost* host) override;

  AccountsRepair TakeAccountsRepair() override { return std::exchange(repair_, AccountsRepair::kNone); }
  int Energy() const override;
  int MaxEnergy() const override { return max_energy_; }
  int SecondsPerEnergy() const override { return seconds_per_energy_; }
  int SecondsToNextEnergy() const override;
  int Coins() const override { return coins_; }
  void SetEnergy(int energy) override;
  void SetCoins(int coins) override;
  void SpendEnergy(int amount) override { SetEnergy(Energy() - amount); }
  void SpendCoins(int amount) override { SetCoins(coins_ - amount); }

  bool IsFreeEnergyReady() const override { return SecondsToFreeEnergy() <= 0; }
  int SecondsToFreeEnergy() const override;
  void TakeFreeEnergy() override;

  std::map<std::string, int> CoinsInfo() const override;
  std::optional<int> EnergyGift() const override { return gift_; }
  bool IsEnergyGiftWaiting() const override { return gift_waiting_; }
  void SetEnergyGiftWaiting(bool waiting) override;
  std::vector<StoreProduct> StoreProducts() const override;
  std::vector<EnergyConversion> ConversionInfo() const override;
  bool IsStoreReachable() const override { return true; }
  void Buy(const std::string& name, int number) override;

  void NotifyMenuReady() override;
  double LocalSecondsOfDay() const override;
  int LocalYear() const override;
  std::string UserId() const override { return "local-player"; }
  // A local account: the outside providers are out of reach, and the name and password form signs in when
  // both match the account. The password is the setting "phone.account_password", changed for the run only.
  void SignIn(const std::string& source) override;
  void SignInWithName(const std::string& name, const std::string& password) override;
  std::string RequestPasswordReset(const std::string& mail) override;
  std::string ChangeMail(const std::string& mail) override;
  std::string ChangePassword(const std::string& old_password, const std::string& new_password) override;
  std::string AccountName() const override { return account_name_; }

  bool IsConsentAccepted() const override { return consent_; }
  void SetConsentAccepted(bool accepted) override;
  std::string PersonalData() const override;
  void DeletePersonalData() override;
  std::string LegalText(const std::string& language, const std::string& type) const override;
  bool IsCoinCheckOn() const override { return coin_check_; }
  void SetCoinCheck(bool on) override;
  void Ask(Request request) override;
  void OpenSupport() override;
  void OpenWebPage(const std::string& address) override;
  bool OpenAppStore() override;
  void RetryAsAnotherUser() override;
  // "phone.network" "offline" leaves a reconnection unanswered; otherwise it succeeds a moment later.
  void Reconnect() override;
  std::string OsVersion() const override { return "Simulated 17.0"; }
  std::string DeviceModel() const override { return "simulated"; }

 private:
  double Now() const;
  // Books the points refilled so far, so that a change starts from them.
  void Settle();
  // Gives what a purchase brings; false when it cannot be paid.
  bool Deliver(const std::string& name);
  void Load();
  void Save();
  // What refills an empty lantern.
  double FillingSeconds() const;
  void Trace(const std::string& line) const;
  // A phone leaves the game for its browser or its store; this one stays, and its notice says so.
  void Tell(const std::string& notice) const;
  // The sign-in's answer, at the next frame as a phone's would come.
  void Answer(const SignInResult& result);

  const Config config_;
  const Calendar calendar_;
  SafeFile file_;
  AccountsRepair repair_ = AccountsRepair::kNone;
  LogSink log_;
  PortHost* host_ = nullptr;
  double last_now_ = 0;  // The game clock when no level is attached.
  std::vector<std::string> journal_;

  int max_energy_;
  int seconds_per_energy_;
  int free_energy_seconds_;
  int gift_;
  int energy_;
  int coins_;
  int tutorials_ = 0;
  bool gift_waiting_ = false;
  std::string account_name_;
  std::string account_password_;  // Held for the run, never written anywhere.
  std::string account_mail_;
  bool consent_ = false;
  bool coin_check_ = true;
  double unit_started_ = 0;   // When the point under way began to refill.
  double free_ready_at_ = 0;  // When the free energy may be taken again.
};

// The phone that the configuration asks for: a simulated one for "platform" "android" or "ios" with
// "free_to_play" on, else none (the desktop's form).
std::unique_ptr<SimulatedPhone> MakeSimulatedPhone(const Config& config, FileSystem& files,
                                                   const Path& data_folder,
                                                   SimulatedPhone::Calendar calendar = {});

}  // namespace sb
