#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/context.h"

namespace sb {

class PortModule;

// The platform's sign-in result, for the account dialogs.
struct Event_Phone_SignIn {
  SignInResult result;
};

// The phone's server can be reached again.
struct Event_Phone_ConnectionRestored {};

// Where the phone meets the level: it brings up the port screens when the phone sets up the port layer,
// passes them the phone's requests and answers, and gives the phone the game clock. On a desktop the
// bridge never calls, and none of these screens exists.
class PortPanels : public Service, public PortHost {
 public:
  using Service::Service;
  ~PortPanels() override;
  PortPanels(const PortPanels&) = delete;
  PortPanels& operator=(const PortPanels&) = delete;

  void AttachToPhone();
  // The developers' touch menu, where the build's settings ask for it and the build has one.
  void LoadTouchMenu();

  void OnPortPanel(const std::string& kind, const std::string& request, const std::string& argument) override;
  void OnPurchase(const std::string& name, bool succeeded) override;
  void OnEnergyChanged() override;
  void OnCoinsChanged() override;
  void OnShopChanged() override;
  void OnBackKey() override;
  void OnStartupChecked() override;
  void OnSignIn(const SignInResult& result) override;
  void OnConnectionRestored() override;
  std::vector<PhoneNotification> NotificationSchedule() override;
  double Now() const override;
  void After(double seconds, std::function<void()> call) override;

 private:
  void SetUp();
  PortModule* Screen(const std::string& kind) const;
  void ForEachScreen(const std::function<void(PortModule&)>& call) const;

  bool attached_ = false;
  bool set_up_ = false;
};

}  // namespace sb
