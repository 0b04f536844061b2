#include <gmock/gmock.h>

#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/port_shop.h"
#include "game/port/panels/port_tutorial.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

// Chapter 1 on the simulated phone, played through the pointer.
class PhoneEconomy : public StoryFixture {
 protected:
  PhoneEconomy() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
  }

  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }
  PortShop& shop() const { return *modules().Find<PortShop>(); }
  PortTutorial& tutorial() const { return *modules().Find<PortTutorial>(); }
  void WaitForTutorial(int number) {
    play().WaitUntil([&] { return tutorial().IsShown() && tutorial().Current() == number; },
                     "tutorial " + std::to_string(number));
  }
  // At the gripsack, with the golden clip still in it.
  void StartAtTheClip() {
    StartAt("get_goldenclip", "rm_entrypoint");
    Click("gzz_entrypoint_gripsack1");
  }

  static constexpr char kClip[] = "gfx_gripsack1_goldenclip";
};

TEST_F(PhoneEconomy, RunningOutOfEnergyLeadsThroughTheShopToTheGiftAndTheActionThenGoesOn) {
  StartAtTheClip();
  phone().SetEnergy(0);
  Click(kClip);
  EXPECT_FALSE(Done("get_goldenclip") || Holds("goldenclip"));
  WaitForTutorial(2);
  EXPECT_EQ(obj("txt_port_tutorial_text").Text(), "str_port_tutorial_2");

  Click(PortEnergyPanel::kPanel);
  WaitForTutorial(4);
  EXPECT_TRUE(shop().IsShown() && shop().IsFromTutorial());
  EXPECT_EQ(obj("txt_shop_lot6").ShownText(), "FREE");
  EXPECT_FALSE(CanClick("obj_shop_button_coins") || CanClick("but_shop_lot7"))
      << "the gift tutorial leaves only the gift to take";

  Click("but_shop_lot6");
  EXPECT_TRUE(shop().IsLocked()) << "until the phone answers";
  play().Wait(1.5f);
  EXPECT_FALSE(shop().IsLocked());
  EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
  EXPECT_EQ(phone().FinishedShopTutorials(), 2);
  EXPECT_TRUE(CanClick("obj_shop_button_coins") && CanClick("but_shop_lot7"))
      << "the tutorial gives the shop back";

  Click("obj_shop_button_close");
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
  EXPECT_FALSE(CanClick(PortEnergyPanel::kPanel)) << "the panels that the tutorial showed go with the shop";
  Click(kClip);
  EXPECT_TRUE(Done("get_goldenclip") && Holds("goldenclip"));
  EXPECT_LT(phone().Energy(), PortTutorial::kDefaultGift);
}

}  // namespace
}  // namespace sb
