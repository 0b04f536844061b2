#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sb {

// One local notification that the phone is to deliver, due `time` seconds from now.
struct PhoneNotification {
  std::string type;
  double time = 0;
  std::string header;
};

// The answer to a sign-in: `result` is "complete", "error", "canceled" or "unknown".
struct SignInResult {
  std::string source;  // "" for a name and password, else "fb", "apple" or "google".
  std::string result;
  std::string username;
  std::string id;
  std::string email;
};

// The side of the game that the phone drives: it shows and hides the port panels, answers purchases
// and tells of changes. The game attaches one for each level and detaches it when the level ends.
class PortHost {
 public:
  virtual ~PortHost() = default;

  // `kind` is "port" (with "init"), "shop", "energy_panel", "coins_panel", "dialog", "loading" or
  // "tutorial"; `request` is "show", "hide" or "init".
  virtual void OnPortPanel(const std::string& kind, const std::string& request,
                           const std::string& argument) = 0;
  virtual void OnPurchase(const std::string& name, bool succeeded) = 0;
  virtual void OnEnergyChanged() = 0;
  virtual void OnCoinsChanged() = 0;
  virtual void OnShopChanged() = 0;
  virtual void OnBackKey() = 0;
  // The notifications the game wants now; the phone asks for them when it goes to the background.
  virtual std::vector<PhoneNotification> NotificationSchedule() = 0;
  virtual void OnSignIn(const SignInResult& result) = 0;
  // The connection to the phone's server is back, after a `Reconnect`.
  virtual void OnConnectionRestored() {}
  // The phone has finished its start-up checks, which the menu's ready notice began.
  virtual void OnStartupChecked() = 0;
  // Game seconds, and a call after that many of them. The call is dropped if the level ends first.
  virtual double Now() const = 0;
  virtual void After(double seconds, std::function<void()> call) = 0;
};

}  // namespace sb
