/*
 * Runs the dialogs of the player's account: sign-in, the forgotten password and its confirmation,
 * the account page, and the changes of password and birthday. Open lays a dialog out,
 * ButtonMouseDown turns a button's name into an action, and requests leave through the phone
 * bridge. A password reset, a mail change and a password change get their answer from the call
 * itself and show it in a further dialog. The result of a sign-in comes separately, through
 * Handle_CallBackInfo, after the dialog has been closed. Init has to run before Open where a
 * dialog makes its password fields or fills its wheels there.
 */
#include "game/port/dialogs/account_dialogs.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "game/hubs.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/port/dialogs/system_dialog.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr float kIconGap = 15;
constexpr float kLeastWhiteWidth = 100;
// The inner columns of the button's grid stay this far from its sides, so the corners keep their
// width however wide the button grows.
constexpr float kWhiteCorner = 32;
// Counted once for each child of the button, while kWhiteMargin is counted once for the whole
// button.
constexpr float kWhitePadding = 10;
constexpr float kWhiteMargin = 60;
constexpr float kButtonHalfHeight = 35;
// The first major version that keeps the Apple button: 12 hides it, 13 leaves it.
constexpr int kLeastAppleVersion = 13;
// A decoration sits 41 below the frame's top edge, less its own 50.
constexpr float DecorY(float frame_height) { return -frame_height / 2 + 41 - 50; }
constexpr Vec2 kForgotFrame{600, 350};
constexpr Vec2 kPasswordFrame{600, 400};
constexpr Vec2 kBirthdayFrame{600, 420};
constexpr float kLinkGap = 20;
constexpr float kNameMarkGap = 8;
constexpr float kSplitterGap = 8;
// The width that the underline sprites are scaled from: a line of 128 needs a scale of 2.
constexpr float kUnderlineWidth = 64;
// Each entry is a part of object names in the scene, such as spr_dialog_signin_fb_icon, and must
// match them.
constexpr const char* kProviders[] = {"fb", "apple", "google"};
// The height of 120 shows three rows of kRowHeight, 40 each; the middle one, around y 0, is the
// chosen one.
constexpr Rect kWheelView{-70, -60, 140, 120};
constexpr const char* kWheels[] = {"day", "month", "year"};

// Leaves the text in its field, unlike the Take of a password field.
std::string TypedText(const Context& context, const std::string& field) {
  return context.scene[field].Text();
}

}  // namespace

// Sign-in.

void SignInDialog::Init() {
  // Made here because Open and TrySignIn use the field without checking that it exists.
  password_ = std::make_unique<SecretField>(static_cast<const Context&>(*this), kPasswordField,
                                            "txt_dialog_signin_password_dots");
}

// Takes the digits between the first blank and the next point. In "iOS 12.4" the blank is at 3 and
// the point at 6, so two characters from 4 on give 12. A text without a blank, without a point
// after it, or with nothing between them gives no number.
std::optional<int> SignInDialog::MajorVersion(const std::string& version) {
  const auto blank = version.find(' ');
  const auto point = version.find('.', blank == std::string::npos ? 0 : blank);
  if (blank == std::string::npos || point == std::string::npos || point <= blank + 1) return std::nullopt;
  const std::string number = version.substr(blank + 1, point - blank - 1);
  // Anything but digits must be turned away before std::stoi, which throws on a text that starts
  // with no number. The character is taken as unsigned because std::isdigit is undefined for
  // negative values.
  if (!std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
  return std::stoi(number);
}

void SignInDialog::Open(const std::string& /*param*/) {
  // A password typed at an earlier opening and never sent must not still be there.
  password_->Clear();
  FitButton("signin");
  for (const char* provider : kProviders) {
    SetButtonWhiteWidth(fmt::format("dialog_signin_button_{}", provider));
    port_common.SetObjectsCentered({fmt::format("spr_dialog_signin_{}_icon", provider),
                                    fmt::format("txt_dialog_signin_button_{}", provider)},
                                   kIconGap);
  }
  const Obj forgot = Piece("txt", "forgot");
  const Vec2 size = Dialogs().GetObjectDrawSize(forgot.Name());
  // The touch area is fitted to the drawn text, half of it on each side of the anchor, so it
  // follows the length of the text.
  forgot.SetInputRect(Rect{-size.x / 2, -size.y / 2, size.x, size.y});
  // An unreadable version text leaves the button: the phone refuses what it cannot do.
  if (engine.config.PlatformKind() == "ios") {
    const auto major = MajorVersion(engine.platform.bridge.OsVersion());
    // Besides being disabled, the button is made fully transparent, so it leaves no dead button in
    // view.
    if (major && *major < kLeastAppleVersion) SetEnabled(Piece("but", "button_apple"), false).SetAlpha(0);
  }
  engine.GetInput().SetFocus(kNameField);
}

void SignInDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "signin") TrySignIn("");
  if (button == "signin_fb") TrySignIn("fb");
  if (button == "signin_apple") TrySignIn("apple");
  if (button == "signin_google") TrySignIn("google");
  if (button == "forgot") common.DialogWindowShow(ForgotDialog::kName);
  if (button == "close") Close(button);
}

// The typed password goes to the phone and nowhere else: the field is emptied as it is read.
void SignInDialog::TrySignIn(const std::string& source) {
  PhoneBridge& bridge = engine.platform.bridge;
  if (source.empty()) {
    bridge.SignInWithName(TypedText(*this, kNameField), password_->Take());
  } else {
    // An outside account needs no password from here, so one already typed is dropped instead of
    // staying in the field.
    password_->Clear();
    bridge.SignIn(source);
  }
  Close("signin");
}

// TrySignIn has already closed the dialog, so a canceled or unknown result asks for it again, and
// an error asks for its own message. Other results open nothing here.
void SignInDialog::Handle_CallBackInfo(const SignInResult& result) {
  if (result.result == "error") AskForDialog("try_sign_error");
  if (result.result == "canceled" || result.result == "unknown") AskForDialog(kName);
}

// Widens the button's background to hold its children and fits the touch area to it. With an icon
// of 40 and a text of 150, both at scale 1, the total is 50 + 160 + 60 = 270. A width of 0, the
// default, means just the least width of 100.
void SignInDialog::SetButtonWhiteWidth(const std::string& button, float width) const {
  const float least = width > 0 ? std::max(kLeastWhiteWidth, width) : kLeastWhiteWidth;
  const Obj grid = scene["grd_" + button];
  float total = 0;
  for (const std::string& child : grid.Children())
    total += Dialogs().GetObjectDrawSize(child).x * scene[child].Scale().x + kWhitePadding;
  total = std::max(least, total + kWhiteMargin);
  const float xs[] = {-total / 2, -total / 2 + kWhiteCorner, total / 2 - kWhiteCorner, total / 2};
  // The grid has two rows of four points: the remainder by 4 picks the column, and each point
  // keeps its own height. For a total of 270 the columns are at -135, -103, 103 and 135.
  for (int point = 0; point < 8; ++point) grid.SetGridPoint(point, {xs[point % 4], grid.GridPoint(point).y});
  if (const Obj press = scene["but_" + button]; press.Exists())
    press.SetInputRect(Rect{-total / 2, -kButtonHalfHeight, total, 2 * kButtonHalfHeight});
}

// Forgotten password and reset.

void ForgotDialog::Open(const std::string& /*param*/) {
  Dialogs().SetDecoratedDialogBackSize("dialog_forgot", kForgotFrame.x, kForgotFrame.y);
  // For the height of 350 this gives -175 + 41 - 50 = -184.
  Piece("obj", "decor").SetY(DecorY(kForgotFrame.y));
  FitButtonPair("cancel", "send");
  engine.GetInput().SetFocus(kMailField);
}

void ForgotDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "send") TryRecoverPassword();
  if (button == "back") Close(button);
}

// Only a reset that the account has sent is told as sent.
void ForgotDialog::TryRecoverPassword() {
  // The address is read and the answer received before this dialog closes; what opens next depends
  // on that answer.
  const std::string answer = engine.platform.bridge.RequestPasswordReset(TypedText(*this, kMailField));
  Close("send");
  if (answer == "reset_sent") {
    common.DialogWindowShow(ResetPasswordDialog::kName);
  } else {
    // The answer itself names the dialog to ask for, so a new answer from the bridge needs a
    // dialog of that name.
    AskForDialog(answer);
  }
}

void ForgotDialog::Close(const std::string& /*button*/) {
  BackTransparent();
  Hide();
}

void ResetPasswordDialog::Open(const std::string& /*param*/) {
  SizeFrame(kPasswordFrame.x, kPasswordFrame.y);
  Piece("obj", "decor").SetY(DecorY(kPasswordFrame.y));
  FitButton("send");
}

void ResetPasswordDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "send") Close(button);
}

void ResetPasswordDialog::Close(const std::string& /*button*/) {
  BackTransparent();
  Hide();
}

// The account page.

void MyAccountDialog::Open(const std::string& /*param*/) {
  const Obj name = Piece("txt", "name");
  name.SetLiteralText(engine.platform.bridge.AccountName());
  const Obj mark = Piece("txt", "name_temporary");
  // Both texts are centred on their anchors, so half of each width counts. A name 120 wide at 300
  // and a mark 40 wide put the mark at 300 + 60 + 8 + 20 = 388.
  mark.SetX(name.X() + Dialogs().GetObjectDrawSize(name.Name()).x / 2 + kNameMarkGap +
            Dialogs().GetObjectDrawSize(mark.Name()).x / 2);
  SetEnabled(Piece("txt", "password"), true);
  Piece("txt", "birthday").SetText("str_myaccount_not_specified");
  scene[kMailField].SetLiteralText("");
  MarkSex();
  LayOutLinks();
  // The popup text's frame reaches up and left from the anchor that the scene gives it.
  const Obj frame = Piece("grd", "popup");
  const Vec2 text = Dialogs().GetObjectDrawSize(Piece("txt", "popup").Name());
  // The frame is a four-by-four grid. Its first two columns and first two rows are set from the
  // text's size, and the others stay as the scene has them. A text of 200 by 80 puts the outer
  // edges at -400 and -160. The values are absolute, so opening the page again does not make the
  // frame grow.
  const float left = -2 * text.x;
  const float top = -2 * text.y;
  for (const int point : {0, 4, 8, 12}) frame.SetGridPoint(point, {left, frame.GridPoint(point).y});
  for (const int point : {1, 5, 9, 13}) frame.SetGridPoint(point, {left + 41, frame.GridPoint(point).y});
  for (const int point : {0, 1, 2, 3}) frame.SetGridPoint(point, {frame.GridPoint(point).x, top});
  for (const int point : {4, 5, 6, 7}) frame.SetGridPoint(point, {frame.GridPoint(point).x, top + 46});
  // Placed from the frame's anchor: a text of 200 by 80 goes 175 to the left of it and 65 above.
  Piece("txt", "popup").SetPos(frame.Pos() - text + Vec2{25, 15});
  SetEnabled(scene[kPopup], information_opened);
  // A page closed before the notice is due takes it along.
  port.callFuncTimer(kInfoDelay, [this] {
    if (windows_.IsShown(kName)) common.DialogWindowShow(SystemDialog::kName, "account_info");
  });
}

// Sets the legal links in one row from their measured widths. With widths of 100, 10 and 120 for
// terms, splitter and policy, the anchors lie 100, 113 and 126 after the start, and the row is 246
// long.
void MyAccountDialog::LayOutLinks() const {
  const Obj terms = Piece("txt", "terms");
  const Obj splitter = Piece("txt", "splitter");
  const Obj policy = Piece("txt", "privacy");
  const float terms_width = Dialogs().GetObjectDrawSize(terms.Name()).x;
  const float splitter_width = Dialogs().GetObjectDrawSize(splitter.Name()).x;
  const float policy_width = Dialogs().GetObjectDrawSize(policy.Name()).x;
  const float start = Piece("spr", "terms_icon").X() + kLinkGap;
  terms.SetX(start + terms_width);  // Anchored at its right end.
  splitter.SetX(start + terms_width + kSplitterGap + splitter_width / 2);
  policy.SetX(start + terms_width + 2 * kSplitterGap + splitter_width);
  const float row = terms_width + 2 * kSplitterGap + splitter_width + policy_width;
  // One underline serves the whole row, splitter included: it is centred on the row and stretched
  // to its length.
  Piece("spr", "terms_sub").SetX(start + row / 2).SetScale({row / kUnderlineWidth, 1});
  terms.SetInputRect(Rect{-terms_width, -15, terms_width, 30});
  // The policy text is anchored at its left end, so its touch area begins at 0, while that of the
  // terms ends there.
  policy.SetInputRect(Rect{0, -15, policy_width, 30});
  const Obj information = Piece("txt", "information");
  const float information_width = Dialogs().GetObjectDrawSize(information.Name()).x;
  Piece("spr", "information_sub")
      .SetX(information.X() + information_width / 2)
      .SetScale({information_width / kUnderlineWidth, 1});
  information.SetInputRect(Rect{0, -15, information_width, 30});
}

void MyAccountDialog::MarkSex() const {
  // The button's name is built from current_sex, so its value must be one that has a button: male,
  // female or other.
  Piece("grd", "sex_choice").SetPos(Piece("but", "button_" + current_sex).Pos());
}

void MyAccountDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  // The legal texts belong to another module; when it is not there, their two links do nothing.
  auto* legal = modules.Find<PortDialog>();
  if (button == "password") common.DialogWindowShow(PasswordChangeDialog::kName);
  if (button == "mail") TryChangeMail();
  if (button == "birthday") common.DialogWindowShow(BirthdayChangeDialog::kName);
  if (button == "male" || button == "female" || button == "other") TryChangeSex(button);
  if (button == "information") TryShowInformation();
  if (button == "privacy" && legal) legal->PolicyDown();
  if (button == "terms" && legal) legal->TermsDown();
  if (button == "close") Close(button);
}

void MyAccountDialog::TryChangeSex(const std::string& sex) {
  if (sex == current_sex) return;
  // Set before MarkSex, which reads it to find the button. The choice is kept in this object only
  // and is not sent to the phone.
  current_sex = sex;
  MarkSex();
}

// The page stays open under the answer, and the typed address stays in its field until the next
// Open.
void MyAccountDialog::TryChangeMail() {
  const std::string answer = engine.platform.bridge.ChangeMail(TypedText(*this, kMailField));
  common.DialogWindowShow(SystemDialog::kName, answer);
}

void MyAccountDialog::TryShowInformation() {
  information_opened = !information_opened;
  SetEnabled(scene[kPopup], information_opened);
}

void MyAccountDialog::Close(const std::string& /*button*/) {
  BackTransparent();
  // Open shows the popup according to this flag, so it is reset here for the next opening to begin
  // with the popup hidden.
  information_opened = false;
  SetEnabled(scene[kPopup], false);
  Hide();
}

// Password change.

void PasswordChangeDialog::Init() {
  // Each field pairs the edit that takes the typing with the text that shows dots in its place.
  old_password_ =
      std::make_unique<SecretField>(static_cast<const Context&>(*this), "ted_dialog_passwordchange_old",
                                    "txt_dialog_passwordchange_old_dots");
  new_password_ =
      std::make_unique<SecretField>(static_cast<const Context&>(*this), "ted_dialog_passwordchange_new",
                                    "txt_dialog_passwordchange_new_dots");
}

void PasswordChangeDialog::Open(const std::string& /*param*/) {
  SizeFrame(kPasswordFrame.x, kPasswordFrame.y);
  Piece("obj", "decor").SetY(DecorY(kPasswordFrame.y));
  FitButtonPair("cancel", "ok");
  old_password_->Clear();
  new_password_->Clear();
  engine.GetInput().SetFocus(old_password_->Edit());
}

void PasswordChangeDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "change") {
    // Take reads and empties a field. The two calls may run in either order, which does no harm as
    // each touches its own field. The answer is kept, so closing the dialog before showing it
    // loses nothing.
    const std::string answer =
        engine.platform.bridge.ChangePassword(old_password_->Take(), new_password_->Take());
    Close(button);
    AskForDialog(answer);
  }
  if (button == "cancel") Close(button);
}

// Clears the fields here as well, because on a cancel nobody has taken what was typed.
void PasswordChangeDialog::Close(const std::string& /*button*/) {
  old_password_->Clear();
  new_password_->Clear();
  BackTransparent();
  Hide();
}

// Birthday.

void BirthdayChangeDialog::Init() {
  // The blank first and last rows let day 1 and day 31 reach the middle of the view. They make 33
  // rows in all, and the month wheel is built the same way with 14.
  std::vector<std::pair<std::string, std::string>> days{{"_day_0", ""}};
  for (int day = 1; day <= 31; ++day) days.emplace_back(fmt::format("_day_{}", day), std::to_string(day));
  days.emplace_back("_day_x", "");
  std::vector<std::pair<std::string, std::string>> months{{"_month_0", ""}};
  for (int month = 1; month <= 12; ++month)
    months.emplace_back(fmt::format("_month_{}", month), fmt::format("{:02}", month));
  months.emplace_back("_month_x", "");
  // The wheel reaches this year even when the year it was made in has passed.
  current_year = std::max(current_year, engine.platform.bridge.LocalYear());
  std::vector<std::pair<std::string, std::string>> years;
  for (int year = start_year; year <= current_year; ++year)
    years.emplace_back(fmt::format("_year_{}", year), std::to_string(year));
  years.emplace_back("_year_0", "");
  FillWheel("day", days);
  FillWheel("month", months);
  FillWheel("year", years);
  for (const char* wheel : kWheels) {
    Piece("obj", std::string(wheel) + "_view").SetCropRect(kWheelView);
    const Obj grip = Piece("obj", std::string(wheel) + "_grip");
    // Shared by the two handlers below: the pointer's height and the wheel's scroll position at
    // the start of the drag.
    auto from = std::make_shared<std::pair<float, int>>();
    grip.On(Event::kStartDrag, [this, from, wheel = std::string(wheel)](const PointerEvent& event) {
      *from = {event.position.y, ScrollOf(wheel)};
    });
    // Counted from the start of the drag and not from the last event, so rounding does not add up.
    // From position 5, a finger moving up by 85 gives -2.125 rows, rounded to -2, and so position
    // 7.
    grip.On(Event::kDrag, [this, from, wheel = std::string(wheel)](const PointerEvent& event) {
      SetScroll(wheel,
                from->second - static_cast<int>(std::lround((event.position.y - from->first) / kRowHeight)));
    });
  }
}

// Places the rows one kRowHeight apart, in the order given. Chosen later finds a row by its index
// among the list's children, so nothing else may be attached to the list.
void BirthdayChangeDialog::FillWheel(const std::string& wheel,
                                     const std::vector<std::pair<std::string, std::string>>& rows) const {
  const std::string list = Piece("scc", wheel).Name();
  const std::string row_template = Piece("txt", "scc").Name();
  float y = 0;
  for (const auto& [suffix, text] : rows) {
    const std::string name = row_template + suffix;
    // A row is created once, with the template's properties; when it already exists it is used
    // again under the same name.
    if (!scene[name].Exists()) scene.Create(name, ObjectKind::kText, list).Set(scene[row_template].GetAll());
    scene[name].AttachTo(list).SetVisible(true).SetLiteralText(text).SetPos({0, y});
    y += kRowHeight;
  }
}

// Counts the blank rows too.
int BirthdayChangeDialog::RowCount(const std::string& wheel) const {
  return static_cast<int>(Piece("scc", wheel).Children().size());
}

// The list moves up by whole rows; the row after the scroll position sits in the middle of three, so the
// blank rows at the ends are never chosen.
void BirthdayChangeDialog::SetScroll(const std::string& wheel, int position) const {
  // Three rows are in view, so the last position is the row count less 3: the 33 rows of days give
  // 30, which puts day 31 in the middle. A position out of range is clamped, so a long drag stops
  // at the end.
  const int last = std::max(0, RowCount(wheel) - 3);
  Piece("scc", wheel).SetY(-kRowHeight * static_cast<float>(std::clamp(position, 0, last) + 1));
}

// The inverse of SetScroll: a list at -240 is 6 rows up, which is position 5.
int BirthdayChangeDialog::ScrollOf(const std::string& wheel) const {
  return static_cast<int>(std::lround(-Piece("scc", wheel).Y() / kRowHeight)) - 1;
}

// Returns the text of the middle row, or an empty text when the list has too few rows.
std::string BirthdayChangeDialog::Chosen(const std::string& wheel) const {
  const int position = ScrollOf(wheel);
  const std::vector<std::string> rows = Piece("scc", wheel).Children();
  return position + 1 < static_cast<int>(rows.size()) ? scene[rows[position + 1]].Text() : "";
}

void BirthdayChangeDialog::Open(const std::string& /*param*/) {
  // Brings the last year to the middle: with 1890 and 2021 the position is 130, and row 131 reads
  // 2021. The day and month wheels are not moved here.
  SetScroll("year", current_year - start_year - 1);
  SizeFrame(kBirthdayFrame.x, kBirthdayFrame.y);
  Piece("obj", "decor").SetY(DecorY(kBirthdayFrame.y));
  FitButtonPair("change", "cancel");
}

void BirthdayChangeDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == "change") TryChangeBirthDay();
  if (button == "cancel") Close(button);
}

// Leaves the wheels where they are.
void BirthdayChangeDialog::Close(const std::string& /*button*/) {
  BackTransparent();
  Hide();
}

}  // namespace sb
