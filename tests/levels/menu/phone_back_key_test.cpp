#include "engine/input/keys.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The phone's back key (Escape on the simulated phone) in the menu level's screens: each goes one screen
// back, and the main menu asks whether to quit.
class PhoneBackKeyInMenus : public PhoneMenuFixture {
 protected:
  void Back() {
    play().Key(keys::kEscape);
    play().Settle();
  }
};

TEST_F(PhoneBackKeyInMenus, LeadsFromTheExtrasScreensToTheHubThenTheMenuWhichAsksToQuit) {
  StartInExtras();
  for (const char* button : {"spr_extra_button_achievments", "spr_extra_button_collectibles"}) {
    Click(button);
    play().Settle();
    ASSERT_NE(play().Room(), Extra::kName) << button;
    Back();
    EXPECT_EQ(play().Room(), Extra::kName) << "back from " << button;
  }
  Back();
  EXPECT_EQ(play().Room(), "rm_menu");
  Back();
  EXPECT_TRUE(Shows("quit"));
}

// Our games are opened from the gear's page, and the back key leads there again before the main menu.
TEST_F(PhoneBackKeyInMenus, LeadsFromOurGamesBackToTheGearsPage) {
  StartAs("Ann");
  Click("menu_but_gear");
  play().Settle();
  Click("menu_but_showcase");
  play().Settle();
  ASSERT_EQ(play().Room(), "rm_moregames");
  Back();
  EXPECT_EQ(play().Room(), "rm_menu");
  EXPECT_TRUE(obj("menu_port_hub_sub_menu").IsShown());
  EXPECT_FALSE(obj(PortEnergyPanel::kPanel).IsShown());
  Back();
  EXPECT_FALSE(obj("menu_port_hub_sub_menu").IsShown());
  EXPECT_FALSE(Shows("quit"));
}

// Declining with the back key to leave the story for the menu is the question's "No": the options stay open,
// and the energy and coin bars that gave way to the question come back over them.
TEST_F(PhoneBackKeyInMenus, DecliningToLeaveTheStoryBringsTheBarsBackOverTheOptions) {
  StartAs("Ann");
  Click("menu_but_play");
  play().Wait(3);
  const auto bars_shown = [&] {
    return obj(PortEnergyPanel::kPanel).IsShown() && obj(PortCoinsPanel::kPanel).IsShown();
  };
  play().Key(keys::kEscape);
  play().Wait(1);
  ASSERT_TRUE(obj("wnd_dialog_options").IsShown() && bars_shown());
  Click("dialog_options_button_left");
  play().Wait(1);
  ASSERT_TRUE(Shows("optionsquit"));
  ASSERT_FALSE(bars_shown());
  play().Key(keys::kEscape);
  play().Wait(1);
  EXPECT_FALSE(Shows("optionsquit"));
  EXPECT_TRUE(obj("wnd_dialog_options").IsShown());
  EXPECT_TRUE(bars_shown());
}

}  // namespace
}  // namespace sb
