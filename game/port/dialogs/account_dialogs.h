#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/port/dialogs/port_dialog_window.h"
#include "game/port/dialogs/secret_field.h"

namespace sb {

// `signin`: by name and password, or through one of three outside accounts. The phone signs in; the dialog
// hands it what was typed and reacts to its answer.
class SignInDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "signin";
  static constexpr char kNameField[] = "ted_dialog_signin_name";
  static constexpr char kPasswordField[] = "ted_dialog_signin_password";

  using PortDialogWindow::PortDialogWindow;

  void Init() override;
  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  // `source` is "" for the name and password.
  void TrySignIn(const std::string& source);
  void Handle_CallBackInfo(const SignInResult& result);
  // The major number of a version text such as "iOS 12.4"; nothing when it has no such form.
  static std::optional<int> MajorVersion(const std::string& version);

 private:
  void SetButtonWhiteWidth(const std::string& button, float width = 0) const;

  std::unique_ptr<SecretField> password_;
};

// `forgot`: asks the account for a reset link to the address typed.
class ForgotDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "forgot";
  static constexpr char kMailField[] = "ted_dialog_forgot_mail";
  using PortDialogWindow::PortDialogWindow;

  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void TryRecoverPassword();
};

// `resetpassword`: tells that the link is on its way; shown only when the account has sent it.
class ResetPasswordDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "resetpassword";
  using PortDialogWindow::PortDialogWindow;

  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
};

// `myaccount`: the account page, with the ways to change the password, the address, the birthday and the
// gender, the legal texts and an information popup. Over it, each opening shows a note on the account.
class MyAccountDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "myaccount";
  static constexpr char kMailField[] = "ted_dialog_myaccount_mail";
  static constexpr char kPopup[] = "obj_dialog_myaccount_popup";
  static constexpr float kInfoDelay = 0.3f;
  using PortDialogWindow::PortDialogWindow;

  std::string current_sex = "male";
  bool information_opened = false;

  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void TryChangeSex(const std::string& sex);
  // Sends the address typed and shows the account's answer.
  void TryChangeMail();
  void TryShowInformation();

 private:
  void LayOutLinks() const;
  void MarkSex() const;
};

// `passwordchange`: the old password and the new one, handed to the account, whose answer is shown.
class PasswordChangeDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "passwordchange";
  using PortDialogWindow::PortDialogWindow;

  void Init() override;
  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;

 private:
  std::unique_ptr<SecretField> old_password_;
  std::unique_ptr<SecretField> new_password_;
};

// `birthdaychange`: three wheels of day, month and year. The date chosen stays on the phone's screen: it is
// neither stored nor sent, and so no notice says it was.
class BirthdayChangeDialog : public PortDialogWindow {
 public:
  static constexpr char kName[] = "birthdaychange";
  static constexpr float kRowHeight = 40;
  using PortDialogWindow::PortDialogWindow;

  int start_year = 1890;
  int current_year = 2021;  // The least last year: the phone's clock may name a later one.

  void Init() override;
  void Open(const std::string& param) override;
  void Close(const std::string& button) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void TryChangeBirthDay() { Close("change"); }
  // The row after the wheel's scroll position, counted from 0.
  std::string Chosen(const std::string& wheel) const;
  void SetScroll(const std::string& wheel, int position) const;
  int ScrollOf(const std::string& wheel) const;

 private:
  void FillWheel(const std::string& wheel,
                 const std::vector<std::pair<std::string, std::string>>& rows) const;
  int RowCount(const std::string& wheel) const;
};

}  // namespace sb
