#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/message_bus.h"
#include "game/port/dialogs/port_dialog_window.h"

namespace sb {

// `system`: the phone's short notices, all in one window: a newer version, another user, a choice of
// login, a failed download, a lost or restored connection, the account service's answers and the player's
// personal data. A row gives each notice its buttons; its texts are "str_dialog_system_<name>" and the same
// followed by "_title".
class SystemDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "system";
  static constexpr float kReconnectSeconds = 5;
  static constexpr char kReconnectTimer[] = "tmr_internet_reconnect";

  struct Side {
    std::string text;  // The label word.
    void (SystemDialog::*func)();
  };
  struct Row {
    std::optional<Side> left;
    std::optional<Side> center;
    std::optional<Side> right;
  };

  static bool IsSystemDialog(const std::string& name);
  static const std::map<std::string, Row>& Buttons();

  using PortDialogWindow::PortDialogWindow;

  void Open(const std::string& name) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& side, const std::string& param) override;
  const std::string& Current() const { return current_; }

  void SkipUpdate() { Close(""); }
  void Update();
  void AnotherUser_Retry();
  void LoginCurrentAccount() { Close(""); }
  void LoginNewAccount() { Close(""); }
  void ResumeSaveContent() { Close(""); }
  void ReConnect();
  void TryChangeMailAgain();
  void LoadData();
  void DeleteData();
  void TrySignErrorOk();
  void AccountInfoAccept() { Close(""); }
  void CloseButton() { Close(""); }

 private:
  void OnConnectionRestored();
  void OnConnectionError();
  // Whichever comes first ends the wait, and the other's trigger with it.
  void EndReconnection(const std::string& notice);
  std::string LabelOf(const std::string& word) const;

  std::string current_;
  Subscription restored_;
};

}  // namespace sb
