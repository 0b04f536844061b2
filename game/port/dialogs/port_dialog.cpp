/*
 * Prepares the phone dialogs' windows, registers their dialogs with SystemWindows and opens them
 * by name. Init regroups the windows' parts while they still hang in the hub, and JustInit then
 * detaches the hub. Show is the way in: a system notice goes to the one shared window, another
 * known name to its own dialog. The flag system_is_show_ and the queue tie Show to
 * SystemDialogClosed: the first fills the queue while a notice is up, the second takes from it as
 * each notice closes. The rest sizes frames and sends the player to the legal texts or to support.
 */
#include "game/port/dialogs/port_dialog.h"

#include <algorithm>
#include <cmath>

#include "game/hubs.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/dialogs/account_dialogs.h"
#include "game/port/dialogs/coin_check_dialog.h"
#include "game/port/dialogs/consent_dialogs.h"
#include "game/port/dialogs/system_dialog.h"
#include "game/port/port_panels.h"

namespace sb {
namespace {

constexpr char kRoot[] = "port_dialog";
constexpr char kCatcher[] = "port_obj_dialog_transpanent";
constexpr char kRootFrame[] = "port_grd_dialog";
constexpr char kWindowPrefix[] = "wnd_dialog_";
constexpr float kDepth = 9;
constexpr Vec2 kLeastBack{500, 300};
constexpr Vec2 kBackCorner{32, 32};
constexpr Vec2 kGridMiddle{2, 2};
// Two corners of 80 and 2 more, so that the frame's inner grid lines never meet or cross.
constexpr float kLeastRootFrame = 162;
constexpr float kRootFrameCorner = 80;

}  // namespace

void PortDialog::Init() {
  // The dialogs' scene data sends its presses here; the dialog set owns them.
  AddAction("ButtonMouseDown", [this](const ActionCall& call) {
    // Looked up at each press and not kept, so a press without a dialog set does nothing.
    if (auto* windows = modules.Find<SystemWindows>()) windows->RunAction("ButtonMouseDown", call);
  });
  HangUnderPortRoot(kRoot, kDepth, "port_dialog Init not obj port_common");
  scene[kCatcher].On(Event::kPress, [this] { MouseDown(); });
  // A fresh start for the notices: a flag left set would send every new notice to the queue with
  // no close to release it.
  system_dialog_queue_.clear();
  system_is_show_ = false;
  show_ = false;
  for (const std::string& window : scene[kWindowsHub].Children()) {
    if (!window.starts_with(kWindowPrefix)) continue;
    // For "wnd_dialog_gdpr" the name is "gdpr", the wrapper "obj_dialog_gdpr_wrapper" and the back
    // "spr_dialog_gdpr_back". Scene objects must keep to this pattern.
    const std::string name = window.substr(std::string_view(kWindowPrefix).size());
    const std::string wrapper = "obj_dialog_" + name + "_wrapper";
    // The children are listed before the wrapper is created under the same window; listed
    // afterwards, the wrapper would be among them and be attached to itself.
    const std::vector<std::string> parts = scene[window].Children();
    scene.Create(wrapper, ObjectKind::kNode, window);
    for (const std::string& part : parts) scene[part].AttachTo(wrapper);
    FitToScreen(wrapper, "spr_dialog_" + name + "_back");
  }
  // The coin confirmation and the cross-promotion come with the module; the shop may need the rest at its
  // first opening, so they are installed at once too.
  if (auto* windows = modules.Find<SystemWindows>()) {
    windows->Add<PromoDialog>();
    windows->Add<CoinCheckDialog>();
  }
  // Last, because it detaches the hub whose children the loop above walks.
  JustInit();
}

// The subscription's handler holds this module's pointer, so it is dropped when the module goes.
void PortDialog::Destroy() { sign_in_ = {}; }

// Runs from Init and again at each Show. The flag keeps the dialogs and the sign-in subscription
// to one installation, while the detaching of the hub is repeated each time.
void PortDialog::JustInit() {
  if (!initialized_) {
    initialized_ = true;
    InitDialogs();
    sign_in_ = engine.bus.Subscribe<Event_Phone_SignIn>([this](const Event_Phone_SignIn& message) {
      if (auto* windows = modules.Find<SystemWindows>())
        windows->Get<SignInDialog>().Handle_CallBackInfo(message.result);
    });
  }
  scene[kWindowsHub].Detach();
}

void PortDialog::InitDialogs() {
  auto* windows = modules.Find<SystemWindows>();
  if (!windows) return;
  windows->Add<SystemDialog>();
  windows->Add<ConsentDialog>();
  windows->Add<PrivacyDialog>();
  windows->Add<SignInDialog>();
  windows->Add<ForgotDialog>();
  windows->Add<ResetPasswordDialog>();
  windows->Add<MyAccountDialog>();
  windows->Add<PasswordChangeDialog>();
  windows->Add<BirthdayChangeDialog>();
}

// A notice's name is passed on as the parameter of the shared window, which picks its texts and
// buttons by it. A name that is neither a notice nor an installed dialog is ignored.
void PortDialog::Show(const std::string& argument) {
  JustInit();
  const auto* windows = modules.Find<SystemWindows>();
  if (!windows) return;
  if (SystemDialog::IsSystemDialog(argument)) {
    if (system_is_show_) {
      // With "netexit" on screen, a request for "mail_used" waits here and opens after "netexit"
      // closes. Names are not compared, so the same notice asked for twice is shown twice.
      system_dialog_queue_.push_back(argument);
    } else {
      system_is_show_ = true;
      common.DialogWindowShow(SystemDialog::kName, argument);
    }
  } else if (windows->Dialogs().contains(argument)) {
    common.DialogWindowShow(argument);
  }
}

// While another notice waits, the flag stays set through the pause before it opens. A notice asked
// for in that pause therefore joins the queue and does not open over it.
void PortDialog::SystemDialogClosed() {
  if (system_dialog_queue_.empty()) {
    system_is_show_ = false;
    return;
  }
  // Copied before the pop, which destroys the front element; the timer's function then keeps a
  // copy of its own.
  const std::string next = system_dialog_queue_.front();
  system_dialog_queue_.pop_front();
  port.callFuncTimer(DIALOG_HIDE_ANIM_TIME,
                     [this, next] { common.DialogWindowShow(SystemDialog::kName, next); });
}

// The dialogs' windows do not hang under the root: fading it closes none of them.
void PortDialog::Hide() {
  // The flag and the input go off at once, so a second press on the catcher cannot restart the
  // fade. The root itself is switched off when the fade ends.
  show_ = false;
  scene[kRoot].SetInput(false).Animate(Prop::kAlpha, Tween(1, 0, ANIM_TIME, Ease::kInOut),
                                       [this] { EventAnimEnd("hide"); });
}

// Every event but "show" counts as the end of hiding.
void PortDialog::EventAnimEnd(const std::string& event_id) {
  const bool shown = event_id == "show";
  show_ = shown;
  scene[kRoot].SetActive(shown).SetVisible(shown).SetInput(shown);
}

void PortDialog::TermsDown() {
  common.button_click_sound();
  // Set before the request, which carries only the dialog's name and not which of the two texts is
  // wanted.
  if (auto* windows = modules.Find<SystemWindows>()) windows->Get<PrivacyDialog>().type = "terms";
  engine.platform.bridge.OpenPanelWith("dialog", "show", PrivacyDialog::kName);
}

void PortDialog::PolicyDown() {
  common.button_click_sound();
  if (auto* windows = modules.Find<SystemWindows>()) windows->Get<PrivacyDialog>().type = "policy";
  engine.platform.bridge.OpenPanelWith("dialog", "show", PrivacyDialog::kName);
}

void PortDialog::SupportDown() {
  common.button_click_sound();
  engine.platform.bridge.OpenSupport();
}

// Each side has its own minimum: 450 by 400 becomes 500 by 400.
Vec2 PortDialog::BackSize(float width, float height) {
  return {std::max(kLeastBack.x, width), std::max(kLeastBack.y, height)};
}

void PortDialog::SetDialogBackSize(const std::string& dialog, float width, float height) const {
  if (!scene["grd_" + dialog].Exists()) return;
  interface.FrameGridSet(dialog,
                         {.grid = BackSize(width, height), .corner = kBackCorner, .mid = kGridMiddle});
}

Vec2 PortDialog::GetObjectDrawSize(const std::string& object) const {
  const Obj measured = scene[object];
  if (!port.topParentIsStorage(object)) return measured.DrawSize();
  // The parent is read before the move, so that the object can be put back. It hangs under the
  // root only for the measuring, and the caller finds it where it was.
  const std::string parent = measured.Parent();
  measured.AttachTo(kRoot);
  const Vec2 size = measured.DrawSize();
  measured.AttachTo(parent);
  return size;
}

// Corners at whole half-sizes about the centre, so that the frame's edges fall on pixels.
void PortDialog::FrameGridSet(float width, float height) const {
  // A width of 301 gives a half of 150 and columns at -150, -70, 70 and 150. A width of 100 is
  // raised to 162 and gives -81, -1, 1 and 81.
  const Vec2 half{std::floor(std::max(kLeastRootFrame, width) / 2),
                  std::floor(std::max(kLeastRootFrame, height) / 2)};
  const float columns[] = {-half.x, kRootFrameCorner - half.x, half.x - kRootFrameCorner, half.x};
  const float rows[] = {-half.y, kRootFrameCorner - half.y, half.y - kRootFrameCorner, half.y};
  const Obj frame = scene[kRootFrame];
  // The grid's sixteen points are numbered row by row: row 2, column 1 is point 9.
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column)
      frame.SetGridPoint(row * 4 + column, {columns[column], rows[row]});
  }
  // Taken from the rounded halves, so the touch area matches the drawn frame.
  frame.SetInputRect(Rect{-half.x, -half.y, half.x * 2, half.y * 2});
}

}  // namespace sb
