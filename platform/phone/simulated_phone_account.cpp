#include "platform/phone/simulated_phone.h"

#include <string>

// The phone's local account: signing in by name, the mail address and password, consent and the personal
// data that it keeps.
namespace sb {
namespace {

// The phone's own legal texts: a server would send them.
constexpr char kTermsText[] =
    "Terms of use\n\nSnowbound is yours to play on this phone.\nCoins and energy bought in the shop belong "
    "to "
    "this installation and cannot be exchanged for money.\nThe town, its pictures and its music remain ours.";
constexpr char kPolicyText[] =
    "Privacy policy\n\nThe phone keeps your progress, your energy, your coins and the address of your "
    "account.\nIt counts how the journey is played, under the names you give your players, and sends nothing "
    "else about you.\nYou may read or delete what it keeps from the main menu.";

// A name, one "@" and a domain with a point in it.
bool IsMailAddress(const std::string& mail) {
  const auto at = mail.find('@');
  if (at == std::string::npos || at == 0 || mail.find('@', at + 1) != std::string::npos) return false;
  const auto point = mail.find('.', at + 2);
  return point != std::string::npos && point + 1 < mail.size() && mail.find(' ') == std::string::npos;
}

}  // namespace

void SimulatedPhone::SignIn(const std::string& source) {
  Trace("sign-in through " + source);
  Answer({.source = source, .result = "canceled"});
}

// Only the name reaches the log; an account without a password set takes none.
void SimulatedPhone::SignInWithName(const std::string& name, const std::string& password) {
  const bool matches = !account_password_.empty() && name == account_name_ && password == account_password_;
  Trace("sign-in as " + name + (matches ? ": complete" : ": error"));
  if (matches) {
    Answer({.result = "complete", .username = account_name_, .id = UserId(), .email = account_mail_});
  } else {
    Answer({.result = "error"});
  }
}

void SimulatedPhone::Answer(const SignInResult& result) {
  if (!host_) return;
  host_->After(0, [this, result] {
    if (host_) host_->OnSignIn(result);
  });
}

std::string SimulatedPhone::RequestPasswordReset(const std::string& mail) {
  if (mail != account_mail_) return "mail_notfound";
  journal_.push_back("mail reset " + mail);
  return "reset_sent";
}

std::string SimulatedPhone::ChangeMail(const std::string& mail) {
  if (!IsMailAddress(mail)) return "mail_wrong";
  if (mail == account_mail_) return "mail_used";
  account_mail_ = mail;
  journal_.push_back("mail changed " + mail);
  Save();
  return "mail_changed";
}

std::string SimulatedPhone::ChangePassword(const std::string& old_password, const std::string& new_password) {
  if (account_password_.empty() || old_password != account_password_ || new_password.empty())
    return "password_wrong";
  account_password_ = new_password;
  Trace("password changed");
  return "password_changed";
}

void SimulatedPhone::SetConsentAccepted(bool accepted) {
  consent_ = accepted;
  Save();
}

std::string SimulatedPhone::PersonalData() const {
  return "Account: " + account_name_ + "\nE-mail: " + account_mail_ + "\nCoins: " + std::to_string(coins_) +
         "\nEnergy: " + std::to_string(Energy());
}

void SimulatedPhone::DeletePersonalData() {
  journal_.push_back("delete personal data");
  account_mail_ = config_.Text("phone.account_mail", "traveller@snowbound.local");
  consent_ = false;
  Save();
}

std::string SimulatedPhone::LegalText(const std::string& /*language*/, const std::string& type) const {
  if (type == "terms") return kTermsText;
  return kPolicyText;
}

}  // namespace sb
