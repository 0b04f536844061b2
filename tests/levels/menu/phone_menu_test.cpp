#include "engine/input/keys.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The main menu and its windows on the simulated phone, whose energy and coin bars lie over the top of the
// screen.
class PhoneMenuLayout : public PhoneMenuFixture {
 protected:
  // In the main menu, with the energy's countdown showing below its bar.
  void StartSpent() {
    StartAs("Ann");
    play().GetPlatform().Phone()->SetEnergy(1);
    play().Wait(2);
    ASSERT_TRUE(obj("obj_timer_autoincriment").IsShown());
  }
  // Each bar's drawing, its countdown included, lies clear of each part.
  void ExpectClear(const std::vector<std::string>& parts, std::vector<Rect> boxes = {}) const {
    for (const std::string& part : parts) boxes.push_back(obj(part).BoundsIn());
    for (const char* bar : {PortEnergyPanel::kPanel, PortCoinsPanel::kPanel, "obj_timer_autoincriment"}) {
      if (!obj(bar).IsShown()) continue;
      const Rect drawn = obj(bar).BoundsIn();
      for (const Rect& box : boxes) {
        EXPECT_TRUE(drawn.Intersection(box).Empty()) << bar << " at " << drawn.y << " over the box at "
                                                     << box.x << "," << box.y << " " << box.w << "x" << box.h;
      }
    }
  }
};

// The title's picture has a faint halo round it; its word and flourish fill 720 by 190 about its centre.
TEST_F(PhoneMenuLayout, TheBarsLieClearOfTheTitle) {
  StartSpent();
  const Obj logo = obj("obj_menu_logo");
  const Rect title = Rect::Around(logo.PosIn(), Vec2{720, 190} * logo.Scale().x);
  ExpectClear({"spr_menu_logo_ce"}, {title});
}

TEST_F(PhoneMenuLayout, TheBarsLieClearOfTheOptions) {
  StartSpent();
  Click("menu_but_options");
  play().Wait(1);
  ExpectClear({"wnd_dialog_options"});
}

// A phone is always full screen and has no pointer to draw: its options keep the wide screen and the quality,
// in the rows under the gamma, and the credits alone in the middle of the game's row.
TEST_F(PhoneMenuLayout, TheOptionsKeepOnlyWhatMeansSomethingOnAPhoneWithoutGaps) {
  StartSpent();
  Click("menu_but_options");
  play().Wait(1);
  EXPECT_FALSE(CanClick("dialog_options_fullscreen") || obj("dialog_options_fullscreen").IsShown());
  EXPECT_FALSE(CanClick("dialog_options_cursor") || obj("dialog_options_cursor").IsShown());
  const auto row = [&](const std::string& part) { return obj(part).PosIn("wnd_dialog_options").y; };
  EXPECT_EQ(row("obj_dialog_options_gamma_scroll_slider"), row("obj_dialog_options_mus_scroll_slider"));
  EXPECT_EQ(row("dialog_options_widescreen"), row("obj_dialog_options_sfx_scroll_slider"));
  EXPECT_EQ(row("dialog_options_perfmode"), row("obj_dialog_options_env_scroll_slider"));
  EXPECT_EQ(obj("dialog_options_button_credits").PosIn("wnd_dialog_options").x, 0);

  const Settings before = engine().GetSettings();
  Click("dialog_options_widescreen");
  Click("dialog_options_perfmode");
  EXPECT_NE(engine().GetSettings().widescreen, before.widescreen);
  EXPECT_NE(engine().GetSettings().performance_mode, before.performance_mode);
  Click("dialog_options_button_credits");
  play().Wait(1);
  EXPECT_EQ(play().Room(), "rm_credits");
}

// The gear's last line names the phone's account, which support asks for.
TEST_F(PhoneMenuLayout, TheGearNamesThePhonesAccount) {
  StartAs("Ann");
  Click("menu_but_gear");
  EXPECT_EQ(obj("txt_menu_sub_menu_version_txt").ShownText(),
            "UserId:local-player, Version " + engine().config.ProjectVersion());
}

TEST_F(PhoneMenuLayout, TheBarsLieClearOfTheTermsAndThePrivacyPolicy) {
  StartSpent();
  Click("menu_but_gear");
  play().Wait(1);
  for (const char* reader : {"terms", "privacy"}) {
    Click(std::string("menu_but_") + reader);
    play().Wait(1);
    ASSERT_TRUE(obj("wnd_dialog_privacy").IsShown()) << reader;
    ExpectClear({"txt_dialog_privacy_title", "but_dialog_privacy_close", "grd_dialog_privacy"});
    Click("but_dialog_privacy_close");
    play().Wait(1);
  }
}

// The notice of another game puts the bars away while it shows and calls them back as it goes: they come
// back to where they rest over the menu, and rise again over a window that opens while they come.
TEST_F(PhoneMenuLayout, TheBarsThatANoticeCallsBackRestWhereTheWindowsLeaveThem) {
  StartSpent();
  const auto rest = [&] {
    return std::pair{obj(PortEnergyPanel::kPanel).Y(), obj(PortCoinsPanel::kPanel).Y()};
  };
  const auto over_the_menu = rest();
  const auto notice = [&] {
    play().GetPlatform().Phone()->OpenPanelWith("dialog", "show", "promovyr");
    play().Wait(1);
    Click("but_dialog_promovyr_button_ok");
  };
  notice();
  play().Wait(1);
  EXPECT_EQ(rest(), over_the_menu);

  notice();
  Click("menu_but_options");
  play().Wait(1);
  ExpectClear({"wnd_dialog_options"});
}

// While a window is up the bars rest higher, where the coin bar would cover the menu's settings gear in the
// top corner: it stands clear of it, over a short notice and over the tall options alike.
TEST_F(PhoneMenuLayout, TheCoinBarLiesClearOfTheGearWhileAWindowIsUp) {
  StartSpent();
  for (const char* button : {"menu_but_quit", "menu_but_options"}) {
    Click(button);
    play().Wait(1);
    ASSERT_TRUE(obj(PortCoinsPanel::kPanel).IsShown()) << button;
    const Rect coins = obj(PortCoinsPanel::kPanel).BoundsIn();
    EXPECT_FALSE(obj("menu_but_gear").Overlaps(PortCoinsPanel::kPanel))
        << button << ": the coin bar at " << coins.x << "," << coins.y;
    play().Key(keys::kEscape);
    play().Wait(1);
  }
}

}  // namespace
}  // namespace sb
