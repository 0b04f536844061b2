#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sb {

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
  virtual int FinishedShopTutorials() const { return 0; }
  virtual void Ask(Request /*request*/) {}
  virtual void OpenPanel(const std::string& /*panel*/, const std::string& /*request*/, int /*argument*/) {}
  virtual void SendAnalytics(const std::string& /*event*/, const Parameters& /*parameters*/) {}
  // The room that the player is in, for crash reports and the store's own screens.
  virtual void SetCurrentLocation(const std::string& /*room*/) {}

  virtual bool MayStart() const { return true; }
  virtual bool IsConsentAccepted() const { return true; }
  virtual std::string DeviceModel() const { return ""; }
  virtual std::string BuildVersion() const { return ""; }
  virtual std::string Language() const { return "en"; }

  virtual void SetMultiTouch(bool /*on*/) {}
  virtual void SetDragMode(bool /*on*/) {}
  virtual void KeepAwake(bool /*on*/) {}
  virtual void ExitApplication() {}  // How an Android game quits.
};

}  // namespace sb
