/*
 * Shows and changes the settings, and leads on to the game mode, the credits and the main menu.
 * Opening fills in the texts, switches and sliders, pauses the level for the form "game", and on a
 * phone lays out the rows from positions noted at the start. A pressed check box is looked up in a
 * table that ties its name to a field of Settings; the change is applied at once and the tick is
 * then read back. Closing saves, then either asks about quitting with the pause kept, or hides the
 * window and lets level and video go on.
 */
#include "game/interface/windows/options_dialog.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/windows/game_mode_dialog.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/interface/windows/toggle_screen_notice.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kGameForm[] = "game";
constexpr float kNudgeTime = 0.1f;
// A phone is always full screen and is played without a pointer on screen.
constexpr const char* kDesktopOnlySwitches[] = {"fullscreen", "cursor"};
constexpr const char* kPhoneGraphicsSwitches[] = {"widescreen", "perfmode"};
constexpr const char* kGameRowButtons[] = {"button_gamemode", "button_credits"};
constexpr float kGameRowPitch = 272;
constexpr const char* kBottomButtons[] = {"button_left", "button_center", "button_right"};
// The game's row with the gap above it: the two frames differ by as much.
constexpr float kGameRowHeight = 130;

struct SettingSwitch {
  const char* name;
  bool Settings::*setting;
  bool ticked_when;  // Two of the check boxes are worded as the opposite of their setting.
};

// The tick shows when the setting equals the last column. With fullscreen on, true == true shows
// it; with performance_mode on, true == false hides it.
constexpr SettingSwitch kSwitches[] = {{"fullscreen", &Settings::fullscreen, true},
                                       {"widescreen", &Settings::widescreen, true},
                                       {"cursor", &Settings::system_cursor, false},
                                       {"perfmode", &Settings::performance_mode, false}};

// Gives nullptr for an unknown name, and both callers then do nothing for it.
const SettingSwitch* FindSwitch(const std::string& name) {
  const auto* found =
      std::ranges::find_if(kSwitches, [&name](const SettingSwitch& row) { return name == row.name; });
  return found == std::end(kSwitches) ? nullptr : found;
}

}  // namespace

void OptionsDialog::Init() {
  sliders_.Init();
  // Noted once, before FitToPhone moves anything. It starts from these values at each opening, so
  // its shifts don't add up.
  for (const std::string& part : scene["wnd_dialog_" + Name()].Children()) drawn_y_[part] = scene[part].Y();
  windows_.Get<MessageBoxDialog>().AddRow(
      "optionsquit", MessageBoxDialog::Question([this] { OptionsQuit(); }, [this] { OptionsQuitCancel(); }));
}

void OptionsDialog::Open(const std::string& form) {
  engine.log.Trace("[dialog] Options: " + form);
  Part("txt", "info").SetLiteralText(VersionText()).SetVisible(true);
  Part("txt", "button_gamemode_mode").SetText("str_dialog_" + GameModeName(profile_state.gamemode));
  if (engine.config.PlatformKind() == "mac") DisableWideScreen();
  // A refresh after a change of mode skips all this, so form_, the buttons and the pause stay as
  // the real opening set them. form_ is needed later, when the credits are told where they were
  // opened from.
  if (form != GameModeDialog::kName) {
    form_ = form;
    ButtonsSet(form == kGameForm ? kLeftAndRight : kCenterOnly);
    sliders_.Show();
    for (const SettingSwitch& row : kSwitches) CheckSet({row.name});
    if (form == kGameForm) engine.SetLevelPaused(true);
  }
  // Close turns this back on, whichever button was pressed.
  port.Scale(false);
  ShowLinks();
  // Has to follow ShowLinks, since the layout of the game's row depends on which of its buttons
  // are visible.
  if (engine.config.IsPhone()) FitToPhone();
  SetVideoPaused(true);
  if (room.GetCurrent() != "rm_menu") ShowShopPanels(true);
}

std::string OptionsDialog::VersionText() const {
  if (engine.config.IsPhone())
    return engine.config.ProjectVersion() + " " + engine.platform.bridge.BuildVersion();
  return engine.config.EngineVersion() + "/" + profile_state.project.version;
}

// On a Mac the switch takes no input, and "widescreen_tr" is shown in place of its check mark and
// caption.
void OptionsDialog::DisableWideScreen() const {
  Control("widescreen").SetInput(false);
  Part("spr", "widescreen_check").SetVisible(false);
  Part("txt", "widescreen").SetVisible(false);
  Part("spr", "widescreen_tr").SetVisible(true).SetAlpha(1);
}

void OptionsDialog::ShowLinks() const {
  SetEnabled(Control("button_gamemode"), !engine.config.IsFreeToPlay());
  // The credits need their room among the registered modules, and they are not offered over a
  // dialog video, which this window only pauses.
  const bool has_credits = modules.IsRegistered(PlaceModulePath("menu", "rm_credits"));
  SetEnabled(Control("button_credits"), has_credits && !interface.GetDialogVideoActive());
  Part("txt", "button_credits").SetColor(ButtonStyle::ButtonTextColorLeave());  // It is grey until now.
}

// The switches that a phone keeps close up under the gamma, row by row as the sound sliders beside them,
// and the game's row keeps the buttons that show side by side about its middle, or goes when none does:
// then the buttons and the version close up under the panels, in the shorter frame, and the whole window
// comes down by half as much to stand in the middle of the screen again.
void OptionsDialog::FitToPhone() const {
  for (const char* name : kDesktopOnlySwitches) SetEnabled(Control(name), false);
  std::vector<Obj> shown;
  for (const char* name : kGameRowButtons) {
    if (Control(name).Visible()) shown.push_back(Control(name));
  }
  const bool game_row = !shown.empty();
  const float lift = game_row ? 0 : kGameRowHeight;
  // Puts each part back at its drawn height plus the shift: 0 with a game row, 130 / 2 = 65 down
  // without one.
  for (const auto& [part, y] : drawn_y_) scene[part].SetY(y + lift / 2);

  float y = Part("obj", "gamma_scroll_slider").Y();
  const float step = Part("obj", "sfx_scroll_slider").Y() - Part("obj", "mus_scroll_slider").Y();
  // The step is the distance between two sound sliders, and it is added before each placing. With
  // the gamma at 100 and a step of 50, the two switches land at 150 and 200.
  for (const char* name : kPhoneGraphicsSwitches) Control(name).SetY(y += step);
  Part("spr", "widescreen_tr").SetY(Control("widescreen").Y());

  // Two buttons give a middle of 0.5 and stand at -136 and 136; a single one gives 0 and stands in
  // the centre. The cast comes before the subtraction because the size is unsigned and would wrap
  // at zero.
  const float middle = (static_cast<float>(shown.size()) - 1) / 2;
  for (std::size_t i = 0; i < shown.size(); ++i)
    shown[i].SetX((static_cast<float>(i) - middle) * kGameRowPitch);
  Part("obj", "other").SetVisible(game_row);
  Part("spr", "frame").SetVisible(game_row);
  Part("spr", "frame_short").SetVisible(!game_row);
  // Together with the shift above, the bottom row ends 65 - 130 = -65 from its drawn place, which
  // is 65 higher.
  for (const char* name : kBottomButtons) Control(name).SetY(Control(name).Y() - lift);
  Part("txt", "info").SetY(Part("txt", "info").Y() - lift);
}

// Without an active dialog video this does nothing at all, so the other sounds are not paused or
// resumed either.
void OptionsDialog::SetVideoPaused(bool paused) const {
  const std::optional<std::string> video = interface.GetDialogVideoActive();
  if (!video) return;
  scene[*video].SetPlaying(!paused);
  engine.audio.SetAllPaused(paused);
}

void OptionsDialog::ShowShopPanels(bool shown) const {
  for (const char* panel : {"energy_panel", "coins_panel"})
    engine.platform.bridge.OpenPanel(panel, shown ? "show" : "hide", 0);
}

void OptionsDialog::Close(const std::string& button) {
  engine.log.Trace("[dialog] Options closed: " + button);
  common.SaveProfiles();
  // Saved before the button is looked at, so the settings are kept even when the player goes on to
  // quit.
  engine.SaveSettings();
  common.SetMultiTouch(room.GetCurrent());
  if (button == kLeftButton) {
    // Everything stays paused, since "no" comes back to the options.
    common.DialogWindowShow(MessageBoxDialog::kName, "optionsquit");
  } else {
    Hide();
    engine.SetLevelPaused(false);
    SetVideoPaused(false);
  }
  // Happens on both paths. If quitting is then declined, OptionsQuitCancel brings the panels back
  // in a free-to-play game.
  if (room.GetCurrent() != "rm_menu") ShowShopPanels(false);
  port.Scale(true);
}

void OptionsDialog::ButtonMouseDown(const std::string& button, const std::string& param) {
  engine.log.Trace("[dialog] Options button: " + button + " " + param);
  if (button == "check") {
    CheckDown(param);
  } else if (button == "gamemode") {
    common.DialogWindowShow(GameModeDialog::kName, kName);
  } else if (button == "credits") {
    common.MenuCredits(form_);
    // Leaves as if the right button had been pressed, so the settings are saved and the pauses
    // lifted in the one usual place.
    windows_.ButtonMouseDown(kName, kRightButton);
  } else {
    Close(button);
  }
}

void OptionsDialog::CheckSet(const std::vector<std::string>& switches) const {
  for (const std::string& name : switches) {
    const SettingSwitch* row = FindSwitch(name);
    if (row)
      Part("spr", name + "_check_light")
          .SetAlpha(engine.GetSettings().*row->setting == row->ticked_when ? 1 : 0);
  }
}

void OptionsDialog::CheckDown(const std::string& name) {
  const SettingSwitch* row = FindSwitch(name);
  if (!row) return;
  auto& changing = windows_.Get<ToggleScreenNotice>().is_changed;
  // The name stays in this set only while the press is carried out, so code that runs during
  // ChangeSettings can see which switch is being changed. A return added before the erase would
  // leave it there.
  changing.insert(name);
  Settings settings = engine.GetSettings();
  settings.*row->setting = !(settings.*row->setting);
  engine.ChangeSettings(settings);
  if (name == "perfmode") common.FpsCheck();
  // Starts the whole screen one unit to the left and slides it back. It is skipped while the root
  // is already moving, since X would then be a passing value and the screen would come to rest
  // there.
  if (const Obj root = scene[kScreenRoot]; name == "widescreen" && !root.IsAnimating(Prop::kPosX)) {
    root.Animate(Prop::kPosX, Tween(root.X() - 1, root.X(), kNudgeTime, Ease::kLinear));
  }
  changing.erase(name);
  CheckSet({name});  // Read back, since the display may have refused.
}

void OptionsDialog::OptionsQuit() {
  Hide();
  common.ApplicationClose();
  common.SelectDefaultCursor();
  common.LevelSwitch("menu", "game");
}

// Close left the options open under the question, so hiding the box is enough to return to them.
void OptionsDialog::OptionsQuitCancel() {
  windows_.Hide(MessageBoxDialog::kName);
  if (engine.config.IsFreeToPlay()) ShowShopPanels(true);
}

}  // namespace sb
