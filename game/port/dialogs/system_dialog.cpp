/*
 * Fills one shared window with whichever notice is asked for and runs the action behind the
 * pressed button. The table in Buttons decides which names are notices, which sides have a button
 * and what each does. Open stores the name in current_, and ButtonMouseDown looks the row up again
 * by it. Most actions end in Close, which hides the window and lets PortDialog bring up the next
 * waiting notice. Reconnection outlives its notice: it waits for an event or a timer and then asks
 * for a new one.
 */
#include "game/port/dialogs/system_dialog.h"

#include "game/core/startup.h"
#include "game/hubs.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/dialogs/account_dialogs.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/port/port_panels.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr Vec2 kFrame{550, 300};
// Seven characters hold "center" and its closing zero; a longer side name would not compile.
constexpr char kSides[][7] = {"left", "center", "right"};

using S = SystemDialog;

}  // namespace

// A new row is enough for PortDialog::Show to treat the name as a notice. It also needs its body
// and title strings, and a label string for each button word.
const std::map<std::string, SystemDialog::Row>& SystemDialog::Buttons() {
  static const std::map<std::string, Row> rows = {
      {"serverversion", {.left = Side{"back", &S::SkipUpdate}, .right = Side{"update", &S::Update}}},
      {"anotheruser", {.center = Side{"update", &S::AnotherUser_Retry}}},
      {"login_choice",
       {.left = Side{"cancel", &S::LoginCurrentAccount}, .right = Side{"continue", &S::LoginNewAccount}}},
      {"contentsaveerror",
       {.left = Side{"back", &S::CloseButton}, .right = Side{"retry", &S::ResumeSaveContent}}},
      {"netexit", {.left = Side{"back", &S::CloseButton}, .right = Side{"retry", &S::ReConnect}}},
      {"serverexit", {.left = Side{"back", &S::CloseButton}, .right = Side{"retry", &S::ReConnect}}},
      {"connectrestored", {.center = Side{"ok", &S::CloseButton}}},
      {"mail_notfound", {.center = Side{"ok", &S::CloseButton}}},
      {"mail_used",
       {.left = Side{"cancel", &S::CloseButton}, .right = Side{"retry", &S::TryChangeMailAgain}}},
      {"mail_wrong",
       {.left = Side{"cancel", &S::CloseButton}, .right = Side{"retry", &S::TryChangeMailAgain}}},
      {"mail_changed", {.center = Side{"ok", &S::CloseButton}}},
      {"name_used", {.center = Side{"ok", &S::CloseButton}}},
      {"personaldata", {.left = Side{"loaddata", &S::LoadData}, .right = Side{"deletedata", &S::DeleteData}}},
      {"loaddata", {.center = Side{"ok", &S::CloseButton}}},
      {"try_sign_error", {.center = Side{"ok", &S::TrySignErrorOk}}},
      {"account_info", {.center = Side{"ok", &S::AccountInfoAccept}}},
      // The account's answers that have no notice of their own elsewhere.
      {"reset_sent", {.center = Side{"ok", &S::CloseButton}}},
      {"password_changed", {.center = Side{"ok", &S::CloseButton}}},
      {"password_wrong", {.center = Side{"ok", &S::CloseButton}}},
      // Where the phone has taken the player from the menu's settings.
      {"support_page", {.center = Side{"ok", &S::CloseButton}}},
      {"moregames_page", {.center = Side{"ok", &S::CloseButton}}},
  };
  return rows;
}

bool SystemDialog::IsSystemDialog(const std::string& name) { return Buttons().contains(name); }

// The first of the two ids that the string table holds.
std::string SystemDialog::LabelOf(const std::string& word) const {
  // "retry" is sought as "str_common_retry", then as "str_system_retry". With neither in the table
  // the common id is returned.
  const std::string common_id = "str_common_" + word;
  const std::string system_id = "str_system_" + word;
  if (engine.strings.Has(common_id)) return common_id;
  return engine.strings.Has(system_id) ? system_id : common_id;
}

// The name must have a row, since at() throws for an unknown one. PortDialog::Show checks this
// with IsSystemDialog before it opens the window.
void SystemDialog::Open(const std::string& name) {
  current_ = name;
  SizeFrame(kFrame.x, kFrame.y);
  const std::string body = "str_dialog_system_" + name;
  if (name == "loaddata") {
    // This body is the player's own data and not a string id, so it is set literally; the title
    // still comes from the string table.
    Piece("txt").SetLiteralText(engine.platform.bridge.PersonalData());
  } else {
    Piece("txt").SetText(body);
  }
  Piece("txt", "title").SetText(body + "_title");
  // Set at every opening because the window is shared: the red of "personaldata" would otherwise
  // stay for the next notice.
  port_common.SetButtonColor("dialog_system_button_right",
                             name == "personaldata" ? ButtonColor::kRed : ButtonColor::kGreen);
  const Row& row = Buttons().at(name);
  // All three sides are visited, so a button that the last notice showed and this one lacks is
  // hidden. "netexit" shows left and right, "connectrestored" only the center.
  for (const auto& [side, button] :
       {std::pair{kSides[0], row.left}, {kSides[1], row.center}, {kSides[2], row.right}}) {
    ShowButton(side, button.has_value());
    if (button) Piece("txt", std::string("button_") + side).SetText(LabelOf(button->text));
  }
  // After the labels are set, since the widths are to suit the new texts.
  for (const char* side : kSides) FitButton(side);
}

void SystemDialog::Close(const std::string& /*button*/) {
  Hide();
  Dialogs().SystemDialogClosed();
}

void SystemDialog::ButtonMouseDown(const std::string& side, const std::string& /*param*/) {
  const auto found = Buttons().find(current_);
  // Before the first Open the name is empty and has no row, so a press does nothing.
  if (found == Buttons().end()) return;
  const Row& row = found->second;
  // Any side other than "left" and "center" is read as the right one. A side without a button is
  // ignored.
  const std::optional<Side>& button = side == "left" ? row.left : side == "center" ? row.center : row.right;
  if (button) (this->*button->func)();
}

// On a phone the store opens and the game goes on; on any other platform the game is asked to
// quit.
void SystemDialog::Update() {
  const std::string platform = engine.config.PlatformKind();
  if (platform == "ios" || platform == "android") {
    engine.platform.bridge.OpenAppStore();
  } else {
    engine.RequestQuit();
  }
  Close("");
}

void SystemDialog::AnotherUser_Retry() {
  engine.platform.bridge.RetryAsAnotherUser();
  Close("");
}

// The listener and the timer are in place before the bridge is told to reconnect, so even an
// immediate answer is caught. An earlier wait is replaced, not added to: its timer is cancelled
// and its subscription overwritten.
void SystemDialog::ReConnect() {
  ld.CancelTimer(kReconnectTimer);
  restored_ = engine.bus.Subscribe<Event_Phone_ConnectionRestored>(
      [this](const Event_Phone_ConnectionRestored&) { OnConnectionRestored(); });
  scene.Create(kReconnectTimer, ObjectKind::kTimer, kTimerRoot).StartTimer(kReconnectSeconds, [this] {
    OnConnectionError();
  });
  // Taps stay locked until EndReconnection, which both outcomes reach, so the player cannot act
  // during the wait.
  port.TapDownLocker(true);
  engine.platform.bridge.OpenPanelWith("loading", "show", "");
  engine.platform.bridge.Reconnect();
  Close("");
}

void SystemDialog::OnConnectionRestored() { EndReconnection("connectrestored"); }

// "serverexit" has a retry button that leads back to ReConnect, so the player can try again after
// each failed wait of five seconds.
void SystemDialog::OnConnectionError() { EndReconnection("serverexit"); }

void SystemDialog::EndReconnection(const std::string& notice) {
  // Both triggers go before the notice is asked for, so a late restoration cannot bring a second
  // notice or unlock the taps twice.
  ld.CancelTimer(kReconnectTimer);
  restored_ = {};
  AskForDialog(notice);
  port.TapDownLocker(false);
  engine.platform.bridge.OpenPanelWith("loading", "hide", "");
}

void SystemDialog::TryChangeMailAgain() { windows_.Get<MyAccountDialog>().TryChangeMail(); }

// Straight through the dialog set: the notice that asked for it is still on screen for the queue.
void SystemDialog::LoadData() {
  // Hide and not Close: Close would tell the queue that the notice is over, and a waiting one
  // could then open in this same window. The Close of "loaddata" releases the queue later.
  Hide();
  common.DialogWindowShow(kName, "loaddata");
}

void SystemDialog::DeleteData() {
  Hide();
  PhoneBridge& bridge = engine.platform.bridge;
  bridge.DeletePersonalData();
  bridge.SetConsentAccepted(false);
  // The shown flag is cleared directly, since SystemDialogClosed could start a waiting notice just
  // as the room changes.
  Dialogs().ClearSystemShown();
  if (auto* menu = modules.Find<PersonalDataListener>()) menu->GDPRDeleteData();
  // The consent is withdrawn before this, so the intro starts without it.
  cmn.GotoRoom("rm_intro");
}

void SystemDialog::TrySignErrorOk() {
  // Closed first, so that the notice has left the window stack's queue before the sign-in dialog
  // is asked for.
  Close("");
  AskForDialog(SignInDialog::kName);
}

}  // namespace sb
