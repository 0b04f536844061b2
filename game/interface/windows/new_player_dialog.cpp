/*
 * Takes a name from the real keyboard or the drawn one, both of which write to the same text
 * field, and turns it into a player. Opening puts a suggestion in the field and raises a flag; the
 * first edit from either keyboard sees the flag and drops the suggestion. The buttons and the
 * field's submit event meet in one creation step. It trims the name, answers an empty or taken one
 * with a message box while this window stays open, and otherwise stores the player, passes the
 * name on to the profile switch and hides the window.
 */
#include "game/interface/windows/new_player_dialog.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "engine/base/utf8.h"
#include "engine/input/text_editing.h"
#include "engine/platform/profile_store.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/windows/player_list_dialog.h"
#include "game/interface/windows/player_names.h"
#include "game/interface/windows/system_windows.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kField[] = "ted_dialog_addprofile";
constexpr char kSuggestedName[] = "PLAYER";
// Stops the drawn keys only. A name typed to 15 characters is accepted by the field but can't be
// lengthened by taps, though backspace still shortens it.
constexpr std::size_t kLongestTappedName = 10;
constexpr int kLongestTypedName = 24;  // What still fits a row of the player list.
constexpr float kNameSize = 30;
constexpr float kNameWidth = 390;
constexpr float kFlashTime = 0.3f;
constexpr Color kPressedKey{0.6f, 0.6f, 0.6f};

}  // namespace

void NewPlayerDialog::Init() {
  windows_.AddAction("ButtonTap", [this](const ActionCall& call) { ButtonTap(call.argument); });
  windows_.AddAction("BackspaceTap", [this] { BackspaceTap(); });
  scene[kField].Set(Prop::kMaxLength, kLongestTypedName).On(Event::kSubmit, [this] {
    windows_.ButtonMouseDown(kName, kCenterButton);
  });
  // The event arrives before the text changes, so the suggestion is cleared at once, while the
  // refit is deferred until the field holds the new text.
  typing_ = engine.bus.Subscribe<Event_Text_Editing>([this](const Event_Text_Editing& editing) {
    if (editing.text_edit != kField) return;
    DropSuggestedName();
    scene.Defer([this] { SetName(TypedName()); });  // Fits what is about to be typed.
  });
}

void NewPlayerDialog::Open(const std::string& form) {
  engine.log.Trace("[dialog] New player: " + form);
  scene[kField].SetVisible(true);
  SetName(kSuggestedName);
  engine.GetInput().SetFocus(kField);
  SetEnabled(Part("wnd", "keyboard"), true).SetAlpha(1);
  // Raised again at each opening, because the first edit lowers it.
  newprofileclick_ = true;
  ReportOnPhones("ShowWindowName");
  ButtonsSet(form == "add" ? kLeftAndRight : kCenterOnly);
}

// Left in the form "add" and centre in the other form both create. So does submit, which sends the
// centre button even when that button is not shown.
void NewPlayerDialog::ButtonMouseDown(const std::string& button, const std::string& /*param*/) {
  if (button == kRightButton) {
    Close(button);
  } else {
    Down();
  }
}

void NewPlayerDialog::Down() {
  engine.log.Trace("[dialog] Creating a player.");
  const std::string name = Players::ProfileNameTrim(TypedName());
  if (name.empty()) return common.DialogWindowShow("common", "emptyfield");

  ProfileStore& store = engine.platform.profiles;
  const std::vector<std::string> players = store.Players();
  const auto is_taken = [&name](const std::string& player) { return IsSameName(player, name); };
  // The store is asked to add only when no existing name matches; its refusal gives the same
  // message as a taken name.
  if (std::ranges::any_of(players, is_taken) || !store.AddPlayer(name)) {
    return common.DialogWindowShow("common", "existprofile");
  }

  auto& list = windows_.Get<PlayerListDialog>();
  // Rows count from 1, so the size after the creation is the last taken row: with two players
  // before, row 3.
  list.current = static_cast<int>(store.Players().size());
  common.ProfileSet(name, /*skip_check=*/true);
  ReportOnPhones("EnterName", {{"user_name", name}});
  // Reading the flag also lowers it, so one request from the list gives one refresh.
  if (std::exchange(is_fromdialogprofile, false)) list.Open("");
  Hide();
}

void NewPlayerDialog::ButtonTap(const std::string& key) {
  ButtonFadeOn(key);
  // Must come before the name is read, or the first letter would be added to the suggestion.
  DropSuggestedName();
  const std::string name = TypedName();
  if (key.empty() || Utf8Length(name) >= kLongestTappedName) return;
  const char letter = key == "space" ? ' ' : key.front();
  // Only the first character is raised: tapping a, n, n gives "Ann". The cast is there because
  // toupper is undefined for negative char values.
  SetName(name +
          (name.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter));
}

// On an untouched suggestion one tap clears it all. After that each tap takes off one whole
// character, which in UTF-8 may be several bytes.
void NewPlayerDialog::BackspaceTap() {
  ButtonFadeOn("backspace");
  DropSuggestedName();
  const std::string name = TypedName();
  if (!name.empty()) SetName(std::string(Utf8Prefix(name, Utf8Length(name) - 1)));
}

void NewPlayerDialog::ButtonFadeOn(const std::string& key) {
  common.button_click_sound();
  Part("wnd", key)
      .Animate(kColor, {{0, Ease::kLinear, Color{}},
                        {kFlashTime / 2, Ease::kLinear, kPressedKey},
                        {kFlashTime, Ease::kLinear, Color{}}});
}

void NewPlayerDialog::DropSuggestedName() {
  if (std::exchange(newprofileclick_, false)) SetName("");
}

// The size goes back to full before each fit; otherwise a name shortened after a long one would
// stay small.
void NewPlayerDialog::SetName(const std::string& name) const {
  ShrinkToWidth(scene[kField].SetLiteralText(name).SetFontSize(kNameSize), kNameWidth);
}

std::string NewPlayerDialog::TypedName() const { return scene[kField].Text(); }

}  // namespace sb
