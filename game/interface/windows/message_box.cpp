/*
 * Shows one shared message window whose text, buttons and answers come from a table of named rows.
 * Init fills the table, AddRow adds an entry or replaces one, and Open remembers the row in which
 * later presses are looked up. A press runs the side's callback, which then has to hide the box
 * itself; a side without a callback just hides it.
 */
#include "game/interface/windows/message_box.h"

#include <utility>

#include "engine/platform/profile_store.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_dialog_common";
constexpr float kTextSize = 26;
constexpr float kTextHeight = 130;
constexpr float kLabelSize = 24;
constexpr float kLabelWidth = 128;
// How far the outer buttons stand from the middle, without and with a button between them.
constexpr float kPairOffset = 110;
constexpr float kTrioOffset = 184;

}  // namespace

MessageBoxDialog::Row MessageBoxDialog::Notice(Callback ok) { return {.center = Side{"ok", std::move(ok)}}; }

MessageBoxDialog::Row MessageBoxDialog::Question(Callback yes, Callback no) {
  return {.left = Side{"yes", std::move(yes)}, .right = Side{"no", std::move(no)}};
}

void MessageBoxDialog::AddRow(const std::string& name, Row row) { buttons_[name] = std::move(row); }

void MessageBoxDialog::Init() {
  for (const char* row : {"emptyfield", "existprofile", "complete_std", "complete_ext", "thxplaying",
                          "savefailed", "recordtoolarge", "folderreplaced", "restored", "playersrestored",
                          "accountsrestored", "accountsreset"})
    AddRow(row, Notice());
  AddRow("noaudio", Notice([this] { NoAudio(); }));
  AddRow("corrupt", Notice([this] { Corrupt(); }));
  AddRow(kDamagedPlaceRow, Notice([this] {
           Hide();
           common.LevelSwitch("menu", "game");
         }));
  AddRow("quit", Question([this] { Quit(); }));
  AddRow("fpscheck", Question([this] { PerfModeOff(); }));
}

void MessageBoxDialog::Open(const std::string& row) {
  current_ = row;
  // The rows share this text object, so its size is reset before it is shrunk; otherwise a long
  // message would leave the next one small.
  ShrinkToHeight(scene[kText].SetFontSize(kTextSize).SetText("str_dialog_common_" + row).SetVisible(true),
                 kTextHeight);
  // `at` throws for a name without a row, so a row has to be added before it is opened.
  const Row& sides = buttons_.at(row);
  ShowSide(kLeftButton, sides.left);
  ShowSide(kCenterButton, sides.center);
  ShowSide(kRightButton, sides.right);
  // "quit" has no centre button, so its two stand at -110 and 110; a centre button would push them
  // out to 184.
  const float offset = sides.center ? kTrioOffset : kPairOffset;
  Control("button_left").SetX(-offset);
  Control("button_right").SetX(offset);
}

void MessageBoxDialog::ShowSide(const std::string& name, const std::optional<Side>& side) const {
  SetEnabled(Control("button_" + name), side.has_value());
  if (!side) return;
  ShrinkToWidth(Part("txt", "button_" + name).SetFontSize(kLabelSize).SetText("str_common_" + side->text),
                kLabelWidth);
}

void MessageBoxDialog::ButtonMouseDown(const std::string& side, const std::string& /*param*/) {
  // Without this check, a press while no known row is current would throw at the lookup below.
  if (!HasRow(current_)) return;
  const Row& row = buttons_.at(current_);
  // A copy, since the handler may replace its own row.
  const std::optional<Side> pressed = side == kLeftButton    ? row.left
                                      : side == kRightButton ? row.right
                                                             : row.center;
  if (!pressed) return;
  if (pressed->func) {
    pressed->func();
  } else {
    Hide();
  }
}

// Closing counts as an answer: the right side if there is one, so "quit" is answered with no, else
// the centre, so "noaudio" still runs its handler. A row with neither is only hidden.
void MessageBoxDialog::Close(const std::string& /*button*/) {
  const auto row = buttons_.find(current_);
  if (row == buttons_.end() || (!row->second.right && !row->second.center)) return Hide();
  ButtonMouseDown(row->second.right ? kRightButton : kCenterButton, "");
}

void MessageBoxDialog::Quit() {
  if (engine.config.PlatformKind() == "android") {
    engine.platform.bridge.ExitApplication();
  } else {
    engine.RequestQuit();
  }
}

void MessageBoxDialog::PerfModeOff() {
  Settings settings = engine.GetSettings();
  settings.performance_mode = true;
  engine.ChangeSettings(settings);
  Hide();
}

void MessageBoxDialog::NoAudio() {
  Hide();
  // Set first, so that the flag is already up when ProfileSetCurrent runs.
  common.is_enabled_show_window = true;
  common.ProfileSetCurrent();
}

void MessageBoxDialog::Corrupt() {
  Hide();
  // With a player left the game goes on to the current profile; otherwise the dialog for adding
  // one opens.
  if (!engine.platform.profiles.Players().empty()) return common.ProfileSetCurrent();
  engine.log.Trace("[dialog] No player is left after the damaged save.");
  common.DialogWindowShow("addprofile", "new");
}

}  // namespace sb
