/*
 * Runs the main menu: it binds the buttons once in Init, and on each PreOpen works out which of
 * them to offer, starts the sounds and sets the gear turning. Presses go to the common handlers,
 * to the phone bridge or to the gear's sub-menu, whose state is kept in sub_menu_active. That flag
 * also decides what the back key does and whether Open asks for the phone's panels. Open then
 * looks for a story or bonus chapter that was just won, and retries on a timer while start-up
 * windows are still in the way. PreClose stops the gear and that timer and hides the panels.
 */
#include "levels/menu/rm_menu/menu.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "engine/platform/profile_store.h"
#include "game/hubs.h"
#include "game/interface/framework/fitting.h"
#include "game/interface/framework/int_window.h"
#include "game/port/port_start_up.h"
#include "game/toolkit/scene_helpers.h"
#include "levels/menu/menu_level.h"

namespace sb {
namespace {

constexpr char kSubMenu[] = "menu_port_hub_sub_menu";
constexpr char kSubMenuRows[] = "obj_menu_sub_menu_rows";
constexpr char kVersion[] = "txt_menu_sub_menu_version_txt";
constexpr char kBackButton[] = "spr_menu_but_back_button";
constexpr char kGear[] = "spr_menu_but_gear";
constexpr char kGearTimer[] = "tmr_gear";
constexpr char kNoticeTimer[] = "tmr_menu_notice";
constexpr char kAmbience[] = "reserved/aud_menu_env";

// These names are the last part of the configuration keys that MoreGamesKey builds.
constexpr std::array kStores{"appstore", "google_play", "amazon"};

constexpr Vec2 kQuitPosition{128, 551};
constexpr float kHoverScale = 1.1f;
constexpr float kPressDelay = 0.5f;
// About an eighth of a full turn, in radians.
constexpr float kGearStep = 0.785f;
constexpr float kGearTurnTime = 1;
constexpr float kGearPause = 0.5f;
constexpr float kPerformanceWarningDelay = 0.5f;
constexpr float kNoticeRetryDelay = 0.5f;
constexpr float kRowSpacing = 56;
constexpr float kNameSize = 24;
constexpr float kNameWidth = 250;
// On the phone the energy and coin bars hang over the top corners, and the countdown under the energy's: the
// title comes smaller and lower, under them and over the mountains.
constexpr char kLogo[] = "obj_menu_logo";
constexpr float kPhoneLogoScale = 0.72f;
constexpr float kPhoneLogoY = 212;

std::string Button(const std::string& part) { return "menu_but_" + part; }

}  // namespace

void Menu::Init() {
  BindButtons();
  BindLegalButtons();
  AddAction("ButMouseEnter", [this](const ActionCall& call) { ButMouseOver(call.argument, true); });
  AddAction("ButMouseLeave", [this](const ActionCall& call) { ButMouseOver(call.argument, false); });
  ShowSubMenu(false);
  scene[kVersion].SetLiteralText(VersionLine());
  SetProfileText(engine.platform.profiles.CurrentPlayer());
}

void Menu::BindButtons() {
  // Wraps an action so that the click sounds first. The entries bound without it either get their
  // click from PressAndWait, as "moregames" and "gear" do, or play none here, as "credits" does.
  const auto clicking = [this](Callback action) {
    return [this, action = std::move(action)] {
      common.button_click_sound();
      action();
    };
  };
  const auto bind = [this](const std::string& part, Callback action) {
    scene[Button(part)].On(Event::kPress, std::move(action));
  };
  PhoneBridge& bridge = engine.platform.bridge;
  bind("play", clicking([this] { common.MenuPlay(); }));
  bind("options", clicking([this] { common.MenuOptions(); }));
  bind("profile", clicking([this] { common.MenuProfile(); }));
  bind("credits", [this] { common.MenuCredits("credits"); });
  // The extras open only after the press delay, unlike the other rooms bound here, which open at
  // once.
  bind("extra", clicking([this] { port.TapDownTimer(kPressDelay, [this] { common.MenuExtra(); }); }));
  bind("sequel", clicking([this] { common.MenuSneakPeak(); }));
  bind("moregames", [this] { MoreGamesDown(); });
  bind("personaldata", clicking([&bridge] { bridge.OpenPanelWith("dialog", "show", "personaldata"); }));
  bind("gear", [this] { openGearSubMenu(); });
  scene[kBackButton].On(Event::kPress, [this] { closeGearSubMenu(); });

  // For the layout to bind as it likes.
  AddAction("QuitDown", clicking([this] { common.MenuQuit(); }));
  AddAction("ShowcaseDown", clicking([this] { common.GotoRoom("rm_moregames"); }));
  AddAction("ForumDown", clicking([&bridge] { bridge.Ask(PhoneBridge::Request::kForum); }));
  AddAction("StrategyGuideDown", clicking([this] { interface.StrategyGuideShow(); }));
}

void Menu::BindLegalButtons() {
  // The dialogs are looked up at the press and not at the binding, so a build without them simply
  // ignores the button.
  const auto bind = [this](const std::string& part, void (LegalDialogs::*handler)()) {
    scene[Button(part)].On(Event::kPress, [this, handler] {
      if (auto* dialogs = modules.Find<LegalDialogs>()) (dialogs->*handler)();
    });
  };
  bind("support", &LegalDialogs::SupportDown);
  bind("terms", &LegalDialogs::TermsDown);
  bind("privacy", &LegalDialogs::PolicyDown);
}

void Menu::PreOpen() {
  SetEnabled(scene["menu_ce_buttons_left"], true);
  SetEnabled(scene["menu_ce_buttons_right"], true);
  scene["spr_menu_logo_ce"].SetVisible(true);
  if (engine.config.IsFreeToPlay()) scene[kLogo].SetScale(kPhoneLogoScale).SetY(kPhoneLogoY);
  scene[Button("quit")].SetPos(kQuitPosition);
  OfferAvailableButtons();

  // GDPRDeleteData stops these same two sounds; a sound changed here has to change there as well.
  ld.SoundEnv(kAmbience);
  ld.SoundTheme(kMainTheme, /*loop=*/true);
  ShowSubMenu(false);
  // The flag is used up by this opening, so the next ordinary visit starts on the plain menu. The
  // page must be opened after ShowSubMenu(false), which would close it again.
  if (std::exchange(back_to_gear_page_, false)) OpenGearPage();
  // The flag is still set from the last visit, wherever the gear was stopped. Cleared, it makes
  // the gear start with a turn and not with a pause.
  is_gear_pausing_ = false;
  gearOverAngle();

  if (engine.config.PlatformKind() == "android") SwitchPerformanceModeOn();
  if (engine.config.PlatformKind() == "ios") {
    scene["tmr_menu_performance"].StartTimer(kPerformanceWarningDelay, [this] {
      engine.platform.bridge.Ask(PhoneBridge::Request::kPerformanceWarning);
    });
  }
}

void Menu::Open() {
  ShowCompletionNotice();
  // PreOpen may already have opened the gear's page, and "show" would then lay the panels over it.
  RequestFreeToPlayPanels(sub_menu_active ? "hide" : "show");
  // Naming no dialog only makes the port set its dialogs up.
  engine.platform.bridge.OpenPanel("dialog", "show", 0);
}

void Menu::PreClose() {
  scene[kGear].StopAnimation(Prop::kAng);
  scene[kGearTimer].SetPlaying(false);
  // Otherwise a pending retry could bring up the notice after the player has left the menu.
  ld.CancelTimer(kNoticeTimer);
  RequestFreeToPlayPanels("hide");
}

// The menu has nothing to play before a game starts, so the caller goes on at once.
void Menu::DynamicStart(const Callback& func_end) { Invoke(func_end); }

void Menu::SetProfileText(const std::string& player) {
  // The size is set back to the full one before each fit, so a short name that follows a long one
  // does not stay small.
  ShrinkToWidth(scene["txt_menu_but_profile_change"].SetFontSize(kNameSize).SetLiteralText(player),
                kNameWidth);
}

void Menu::AndroidBack() {
  // The flag stays set until the delay in PressAndWait has passed, because closeGearSubMenu clears
  // it only in its delayed action.
  if (sub_menu_active) {
    closeGearSubMenu();
  } else {
    common.MenuQuit();
  }
}

void Menu::GDPRDeleteData() {
  engine.audio.Stop(SoundFile(kMainTheme));
  engine.audio.Stop(SoundFile(kAmbience));
  // The toolkit must forget both, or it would not start them again.
  ld.SoundTheme(kSoundOff);
  ld.SoundEnv(kSoundOff);
}

void Menu::ButMouseOver(const std::string& part, bool over) {
  if (part == "play" || part == "extra") {
    Glow(Button(part), over, "mainMenu");
  } else {
    // The argument "close_gear" stands for the sub-menu's back button, whose object name does not
    // follow the pattern of Button().
    scene[part == "close_gear" ? kBackButton : Button(part)].SetScale(over ? kHoverScale : 1);
  }
}

void Menu::PressAndWait(const std::string& button, Callback action) {
  common.button_click_sound();
  scene[button].SetScale(kHoverScale);
  // The button and the action are copied into the timer's callback, since this call returns long
  // before it runs. The scale goes back first, so an action that hides the button or leaves the
  // room does not leave it enlarged.
  port.TapDownTimer(kPressDelay, [this, button, action = std::move(action)] {
    scene[button].SetScale(1);
    action();
  });
}

void Menu::MoreGamesDown() {
  PressAndWait(Button("moregames"), [this] {
    if (engine.config.PlatformKind() == "pc") {
      OpenLink(MoreGamesKey(kStores.at(engine.random.Int(0, kStores.size() - 1))));
    }
    engine.platform.bridge.Ask(PhoneBridge::Request::kMoreGames);
  });
}

std::string Menu::MoreGamesKey(const std::string& store) const {
  // For a free-to-play build and the store "amazon" the key is "moregames_url.f2p.default.amazon".
  return std::string("moregames_url.") + (engine.config.IsFreeToPlay() ? "f2p" : "premium") + ".default." +
         store;
}

void Menu::OfferAvailableButtons() {
  // The extras screen counts as available when its module is registered under the menu level,
  // whether or not it has been opened.
  SetEnabled(scene[Button("extra")],
             modules.IsRegistered(PlaceModulePath(MenuLevel::kName, ExtrasScreen::kName)));
  const auto has_link = [this](const char* store) { return !Link(MoreGamesKey(store)).empty(); };
  // On a device the bridge handles the request, so no link is required; elsewhere one configured
  // store is enough to offer the button.
  SetEnabled(scene[Button("moregames")], port.inDevices() || std::ranges::any_of(kStores, has_link));
  for (const char* part : {"support", "terms", "privacy", "personaldata"}) {
    SetEnabled(scene[Button(part)], modules.Find<LegalDialogs>() != nullptr);
  }

  std::vector<std::string> rows = scene[kSubMenuRows].Children();
  // Only rows still visible are stacked, which is why the buttons are switched on or off before
  // this point.
  std::erase_if(rows, [this](const std::string& row) { return !scene[row].Visible(); });
  // The stack is centred on zero: three rows lie at -56, 0 and 56, two at -28 and 28. With no row
  // left the value is not used.
  float y = -kRowSpacing * static_cast<float>(rows.size() - 1) / 2;
  for (const std::string& row : rows) scene[row].SetY(std::exchange(y, y + kRowSpacing));
}

// Only leaves a mark for the next PreOpen, so it has to be called before the change of room.
void Menu::BackFromOurGames() { back_to_gear_page_ = true; }

void Menu::openGearSubMenu() {
  PressAndWait(Button("gear"), [this] { OpenGearPage(); });
}

void Menu::OpenGearPage() {
  std::string account;
  // A premium build shows the version alone; a free-to-play one puts the user id before it.
  if (engine.config.IsFreeToPlay()) {
    // Without the start-up service the phone itself still knows whose game it is.
    const auto* phone = modules.Find<PhoneStartUp>();
    account = "UserId:" + (phone ? phone->GetInfo().user_id : port_common.GetUserId()) + ", ";
  }
  scene[kVersion].SetLiteralText(account + VersionLine()).SetVisible(true);
  ShowSubMenu(true);
  // The phone's panels along the top would lie over the sub-menu's back button.
  RequestFreeToPlayPanels("hide");
}

void Menu::closeGearSubMenu() {
  PressAndWait(kBackButton, [this] {
    ShowSubMenu(false);
    RequestFreeToPlayPanels("show");
  });
}

void Menu::ShowSubMenu(bool shown) {
  // The flag and the objects change together here, so that AndroidBack and Open can rely on the
  // flag.
  sub_menu_active = shown;
  SetEnabled(scene[kSubMenu], shown).SetAlpha(shown ? 1 : 0);
}

std::string Menu::VersionLine() const {
  return engine.strings.Get("txt_sub_menu_version") + engine.config.ProjectVersion();
}

void Menu::gearOverAngle() {
  // The flag tells what the next call does, not what the gear is doing now. Cleared, the call
  // turns the gear for a second and leaves the flag set, so the end of the turn leads to the
  // pause; the pause's timer clears it and the cycle begins again.
  if (std::exchange(is_gear_pausing_, true)) {
    scene[kGearTimer].StartTimer(kGearPause, [this] {
      is_gear_pausing_ = false;
      gearOverAngle();
    });
  } else {
    const Obj gear = scene[kGear];
    // The target is taken from the present angle, so a gear stopped halfway by PreClose carries on
    // from there.
    gear.AnimateTo(Prop::kAng, gear.Angle() + kGearStep, kGearTurnTime, Ease::kLinear,
                   [this] { gearOverAngle(); });
  }
}

void Menu::RequestFreeToPlayPanels(const std::string& request) {
  // Callers need not ask about the build: a premium one has no such panels and the request ends
  // here.
  if (!engine.config.IsFreeToPlay()) return;
  for (const char* panel : {"energy_panel", "coins_panel"})
    engine.platform.bridge.OpenPanel(panel, request, 0);
}

bool Menu::AreStartUpChecksOver() const {
  // A player returning from a game is past the sound device check, so it holds up only the first
  // menu of a run.
  if (!common.IsMenuFromGame() && !common.IsSoundDeviceChecked()) return false;
  const auto* windows = modules.Find<IntWindow>();
  // A build without the window module has no window that could be in the way.
  return !windows || windows->IsEmpty();
}

// There is only one message box: taking it from a start-up notice would leave the player unset.
void Menu::ShowCompletionNotice() {
  if (!AreStartUpChecksOver()) {
    ld.StartTimer(kNoticeTimer, kNoticeRetryDelay, [this] { ShowCompletionNotice(); });
    return;
  }
  const ProgressCommon& story = profile_state.Of(ProgressType::kStd).common;
  // The story counts as completed when it is won and not started again. The unlock flag is saved
  // with the profile, so the notice comes once for each.
  if (!story.gamestart && story.gamewin && !profile_state.bonusunlock) {
    common.DialogWindowShow("common", "complete_std");
    profile_state.bonusunlock = true;
    common.SaveProfiles();
    // One notice an opening: if the bonus chapter's is due too, it waits for the next time the
    // menu opens.
    return;
  }
  // Winning the bonus chapter as well opens the extras' modes, which the player is told once.
  const ProgressCommon& bonus = profile_state.Of(ProgressType::kExt).common;
  // The story must be won as well, so a bonus chapter won alone says nothing yet.
  if (bonus.gamestart || !bonus.gamewin || !story.gamewin || profile_state.extraunlock) return;
  common.DialogWindowShow("common", "complete_ext");
  profile_state.extraunlock = true;
  common.SaveProfiles();
}

}  // namespace sb
