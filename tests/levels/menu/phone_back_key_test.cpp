#include "engine/input/keys.h"
#include "levels/menu/rm_extra/extras_hub.h"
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
    ASSERT_NE(play().Room(), ExtrasHub::kName) << button;
    Back();
    EXPECT_EQ(play().Room(), ExtrasHub::kName) << "back from " << button;
  }
  Back();
  EXPECT_EQ(play().Room(), "rm_menu");
  Back();
  EXPECT_TRUE(Shows("quit"));
}

}  // namespace
}  // namespace sb
