/*
 * Answers the game's account requests from fields held in memory. Sign-in results go through
 * Answer, which queues them on the attached host, while the mail and password methods return a
 * result word at once. Changes to the mail address or the consent end in Save; a changed password
 * does not. What would have been mailed or deleted is added to the journal, and sign-in attempts
 * go to the trace.
 */
#include "platform/phone/simulated_phone.h"

#include <string>

// The phone's local account: signing in by name, the mail address and password, consent and the personal
// data that it keeps.
namespace sb {
namespace {

// The phone's own legal texts: a server would send them.
// Long enough to scroll in the reader; the policy fits its view.
constexpr char kTermsText[] =
    "Terms of use\n\n"
    "1. Snowbound is yours to play on this phone.\n"
    "2. Coins and energy bought in the shop belong to this installation and cannot be exchanged for "
    "money.\n"
    "3. Energy refills by itself over time; coins are spent only when you confirm a payment.\n"
    "4. A purchase that the store refuses costs nothing, and the game tells you so.\n"
    "5. Your progress is kept on this phone under the names you give your players.\n"
    "6. Signing in to an account lets you keep your coins when you move to another phone.\n"
    "7. Do not share your account's password; we never ask for it outside the sign-in.\n"
    "8. The town, its pictures and its music remain ours. You may keep the wallpapers and tracks that "
    "the extras offer for your own use.\n"
    "9. The game may need a connection to check purchases. Without one, what you have bought stays "
    "yours and can be used.\n"
    "10. We may update the game. An update keeps your progress and your coins.\n"
    "11. These terms may change with an update; the reader in the main menu always shows the ones in "
    "force.\n"
    "12. A player's progress that is reset, or a player that is deleted, cannot be brought back.\n"
    "13. Coins won in the game and coins bought are the same coins and are spent alike.\n"
    "14. Notices on the phone tell you when your energy is full again; you may turn them off in the "
    "phone's settings.\n"
    "15. The game is offered as it is. We mend the faults we learn of in the next update.\n"
    "16. Questions go to the support, from the main menu.";
constexpr char kPolicyText[] =
    "Privacy policy\n\nThe phone keeps your progress, your energy, your coins and the address of your "
    "account.\nIt counts how the journey is played, under the names you give your players, and sends nothing "
    "else about you.\nYou may read or delete what it keeps from the main menu.";

// A name, one "@" and a domain with a point in it.
bool IsMailAddress(const std::string& mail) {
  // Position 0 is refused because the name before the "@" would be empty, and a second "@" is
  // refused too.
  const auto at = mail.find('@');
  if (at == std::string::npos || at == 0 || mail.find('@', at + 1) != std::string::npos) return false;
  const auto point = mail.find('.', at + 2);
  return point != std::string::npos && point + 1 < mail.size() && mail.find(' ') == std::string::npos;
}

}  // namespace

// No provider is contacted: whatever the source, the answer is "canceled", with the source passed
// back.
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
    // The same bare "error" answers a wrong name and a wrong password, so the game cannot tell
    // them apart.
    Answer({.result = "error"});
  }
}

// Without a host the answer is dropped, not kept for a later one. The result is captured by value
// because callers pass a temporary that is gone when the callback runs, and the host is checked
// again there because it may have been detached meanwhile.
void SimulatedPhone::Answer(const SignInResult& result) {
  if (!host_) return;
  host_->After(0, [this, result] {
    if (host_) host_->OnSignIn(result);
  });
}

// Only journals the request for the account's own address; the password stays as it was.
std::string SimulatedPhone::RequestPasswordReset(const std::string& mail) {
  if (mail != account_mail_) return "mail_notfound";
  journal_.push_back("mail reset " + mail);
  return "reset_sent";
}

// The form is checked before the comparison, so "mail_used" means a well-formed address that is
// already this account's. A refusal changes and saves nothing.
std::string SimulatedPhone::ChangeMail(const std::string& mail) {
  if (!IsMailAddress(mail)) return "mail_wrong";
  if (mail == account_mail_) return "mail_used";
  account_mail_ = mail;
  journal_.push_back("mail changed " + mail);
  Save();
  return "mail_changed";
}

// An account without a password cannot gain one here, and an empty new one is refused, since it
// would shut out the name and password form.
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
  // Energy() is asked rather than the field read, because the field may lag behind the points
  // refilled since the last booking.
  return "Account: " + account_name_ + "\nE-mail: " + account_mail_ + "\nCoins: " + std::to_string(coins_) +
         "\nEnergy: " + std::to_string(Energy());
}

// Puts the mail address back to the configured one and withdraws consent. Coins, energy, account
// name and password are left alone.
void SimulatedPhone::DeletePersonalData() {
  journal_.push_back("delete personal data");
  account_mail_ = config_.Text("phone.account_mail", "traveller@snowbound.local");
  consent_ = false;
  Save();
}

// The language is ignored, and a type other than "terms" gets the policy.
std::string SimulatedPhone::LegalText(const std::string& /*language*/, const std::string& type) const {
  if (type == "terms") return kTermsText;
  return kPolicyText;
}

}  // namespace sb
