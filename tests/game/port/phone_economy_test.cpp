#include <gmock/gmock.h>

#include "engine/input/keys.h"
#include "engine/messages.h"
#include "game/core/messages.h"
#include "game/interface/part_names.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/port_shop.h"
#include "game/port/panels/port_tutorial.h"
#include "game/port/panels/shop_slots.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// Chapter 1 on the simulated phone, played through the pointer.
class PhoneEconomy : public StoryTest {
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

  // At the clip with an empty lantern, whose refusal leads through the shop, opened from `bar`, to the
  // gift's note over it.
  void ReachTheGiftsNoteOverTheShop(const char* bar = PortEnergyPanel::kPanel) {
    StartAtTheClip();
    phone().SetEnergy(0);
    Click(kClip);
    WaitForTutorial(2);
    Click(bar);
    WaitForTutorial(4);
  }
  // In a shop that the gift holds, the gift is the one thing to take; taken, it gives the shop back.
  void TakeTheHeldGift() {
    EXPECT_FALSE(CanClick(kFirstEnergy) || CanClick("obj_shop_button_close")) << "the gift is the one thing";
    Click(kGift);
    play().Wait(1.5f);
    EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
    EXPECT_TRUE(CanClick(kFirstEnergy) && CanClick("obj_shop_button_close")) << "the shop given back";
  }

  // Opens the shop from the energy bar with ten energy, and presses its close button.
  void LeaveTheShopWithTenEnergy() {
    phone().OpenPanel("energy_panel", "show", 0);
    play().Wait(0.5f);
    phone().SetEnergy(10);
    Click(PortEnergyPanel::kPanel);
    play().WaitUntil([&] { return CanClick("obj_shop_button_close"); }, "the shop");
    Click("obj_shop_button_close");
  }

  // Whether the two drawings lie apart on screen.
  bool Apart(const std::string& one, const std::string& other) const {
    return obj(one).BoundsIn().Intersection(obj(other).BoundsIn()).Empty();
  }
  // A note over the shop speaks of energy, shows the energy page under its own title, and leaves the title
  // and the free offer to be read; the free offer's number keeps clear of its icon.
  void ExpectTheNoteOverTheShop() const {
    EXPECT_EQ(obj("spr_port_tutorial_icon").Res(), "assets/levels/common/port/tutorial/icon_energy");
    EXPECT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title");
    for (const std::string& part : {std::string("txt_shop_title"), shop::Lot(shop::kFreeSlot),
                                    shop::LotPart("txt", kFirstEnergySlot, "_title"),
                                    shop::LotPart("txt", kFirstEnergySlot + 1, "_title")})
      EXPECT_TRUE(Apart("obj_port_tutorial_note", part)) << part;
    EXPECT_TRUE(Apart(shop::LotCount(shop::kFreeSlot), shop::LotCountIcon(shop::kFreeSlot)));
  }

  // At the clip, past the shop's tutorials: opens the shop from the coin bar and presses its first pack.
  // Gives the coins there were before.
  int BuyTheFirstCoinPack() {
    StartAtTheClip();
    phone().SetFinishedShopTutorials(2);
    const int coins = phone().Coins();
    phone().OpenPanel("coins_panel", "show", 0);
    play().Wait(0.5f);
    Click(PortCoinsPanel::kPanel);
    play().WaitUntil([&] { return CanClick(kFirstPack); }, "the shop");
    Click(kFirstPack);
    return coins;
  }

  static constexpr char kClip[] = "gfx_gripsack1_goldenclip";
  static constexpr int kFirstEnergySlot = shop::kFreeSlot + 1;
  // The presses on the first coin pack, the free energy and the first offer of energy for coins, and the
  // free energy's price.
  static inline const std::string kFirstPack = shop::LotPress(1);
  static inline const std::string kGift = shop::LotPress(shop::kFreeSlot);
  static inline const std::string kFirstEnergy = shop::LotPress(kFirstEnergySlot);
  static inline const std::string kGiftPrice = shop::LotPrice(shop::kFreeSlot);
};

// The shop's scene draws every lot that the shop fills, with each part that it writes, the coin packs first,
// then the free energy and the offers of energy for coins, and no lot more.
TEST_F(PhoneEconomy, TheShopsSceneDrawsEachOfItsLots) {
  StartAtTheClip();
  for (int slot = 1; slot <= shop::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    for (const std::string& part :
         {shop::Lot(slot), shop::LotCount(slot), shop::LotCountIcon(slot), shop::LotPrice(slot),
          shop::LotPress(slot), "grd_" + shop::LotButton(slot)})
      EXPECT_TRUE(obj(part).Exists()) << part;
    EXPECT_EQ(obj(shop::LotPriceIcon(slot)).Exists(), shop::IsEnergySlot(slot));
    const std::string kind = slot <= shop::kCoinPacks   ? "coins"
                             : slot == shop::kFreeSlot  ? "free"
                             : shop::IsEnergySlot(slot) ? "energy"
                                                        : "none";
    EXPECT_EQ(obj(shop::LotPart("txt", slot, "_title")).Text(), "str_port_shop_lot_" + kind);
  }
  EXPECT_FALSE(obj(shop::Lot(shop::kSlots + 1)).Exists());
  EXPECT_TRUE(obj(shop::kFreeTicker).Exists());
}

TEST_F(PhoneEconomy, RunningOutOfEnergyLeadsThroughTheShopToTheGiftAndTheActionThenGoesOn) {
  StartAtTheClip();
  phone().SetEnergy(0);
  Click(kClip);
  EXPECT_FALSE(Done("get_goldenclip") || Holds("goldenclip"));
  WaitForTutorial(2);
  EXPECT_EQ(obj("txt_port_tutorial_text").Text(), "str_port_tutorial_2");
  EXPECT_FALSE(CanClick(kClip)) << "the tutorial veils the game";
  EXPECT_TRUE(Apart("spr_port_tutorial_arrow_bar", "obj_timer_autoincriment"));

  Click(PortEnergyPanel::kPanel);
  WaitForTutorial(4);
  ExpectTheNoteOverTheShop();
  EXPECT_TRUE(shop().IsShown() && shop().IsFromTutorial());
  EXPECT_EQ(obj(kGiftPrice).ShownText(), "FREE");
  EXPECT_FALSE(CanClick("obj_shop_button_coins") || CanClick(kFirstEnergy))
      << "the gift tutorial leaves only the gift to take";

  Click(kGift);
  EXPECT_TRUE(shop().IsLocked()) << "until the phone answers";
  play().Wait(1.5f);
  EXPECT_FALSE(shop().IsLocked());
  EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
  EXPECT_EQ(phone().FinishedShopTutorials(), 2);
  EXPECT_TRUE(CanClick("obj_shop_button_coins") && CanClick(kFirstEnergy))
      << "the tutorial gives the shop back";

  Click("obj_shop_button_close");
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
  EXPECT_FALSE(CanClick(PortEnergyPanel::kPanel)) << "the panels that the tutorial showed go with the shop";
  Click(kClip);
  EXPECT_TRUE(Done("get_goldenclip") && Holds("goldenclip"));
  EXPECT_LT(phone().Energy(), PortTutorial::kDefaultGift);
}

// Closing the shop while its gift waits shows the gift, with nothing else to press; the test bot takes it
// and plays on.
TEST_F(PhoneEconomy, TheBotTakesTheGiftThatClosingTheShopShows) {
  StartAtTheClip();
  Click("obj_int_button_menu");  // The options show the purses, and the coins open the shop.
  Click(PortCoinsPanel::kPanel);
  ASSERT_TRUE(shop().IsShown());
  Click("obj_shop_button_close");
  WaitForTutorial(1);
  EXPECT_FALSE(CanClick("obj_shop_button_close"));
  EXPECT_TRUE(PlayTo("get_goldenclip"));
  EXPECT_FALSE(shop().IsShown());
}

// The energy and coin bars stay on over the shop and over the options, in the margin below the window's
// frame: clear of the remark's band over either window, of the options, and of the shop's tabs and close
// button, which take their presses. Once the options close, the bars go.
TEST_F(PhoneEconomy, OverTheShopAndTheOptionsTheBarsRestClearOfTheRemarkAndTheTabs) {
  StartAtTheClip();
  phone().SetFinishedShopTutorials(2);
  const auto expect_clear = [&](const std::vector<std::string>& parts) {
    for (const char* bar : {PortEnergyPanel::kPanel, PortCoinsPanel::kPanel}) {
      for (const std::string& part : parts) EXPECT_TRUE(Apart(bar, part)) << bar << " over " << part;
    }
  };
  const std::string band = "spr_int_blackbartext_band";
  interface().BBTShow("str_map_exit");
  Click("obj_int_button_menu");
  play().Wait(1);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
  expect_clear({band, "wnd_dialog_options"});

  Click(PortCoinsPanel::kPanel);
  ASSERT_TRUE(shop().IsShown());
  play().Wait(1);
  expect_clear({band, "obj_shop_button_close", "obj_shop_button_coins", "obj_shop_button_energy"});
  Click("obj_shop_button_energy");
  EXPECT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title");
  Click("obj_shop_button_coins");
  EXPECT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title_coins");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "str_map_exit");
  Click("obj_shop_button_close");
  play().Wait(1);
  EXPECT_FALSE(shop().IsShown());
  expect_clear({band, "wnd_dialog_options"});

  Click("dialog_options_button_right");
  play().Wait(1);
  for (const char* bar : {PortEnergyPanel::kPanel, PortCoinsPanel::kPanel})
    EXPECT_FALSE(obj(bar).Visible()) << bar;
}

TEST_F(PhoneEconomy, LaterRefusalsRemindAndTheShopRefusesAnOfferThatCoinsCannotPay) {
  StartAtTheClip();
  phone().SetFinishedShopTutorials(2);
  phone().SetEnergy(0);
  phone().SetCoins(0);
  Click(kClip);
  WaitForTutorial(3);
  EXPECT_EQ(obj("txt_port_tutorial_text").Text(), "str_port_tutorial_3");
  EXPECT_EQ(obj("txt_port_tutorial_button").Text(), "str_port_tutorial_button");

  Click(PortTutorial::kButton);
  play().WaitUntil([&] { return CanClick(kFirstEnergy); }, "the shop on its energy page");
  EXPECT_EQ(shop().ScrollPosition(), PortShop::kEnergyPage);
  Click(kFirstEnergy);
  play().WaitUntil([&] { return CanClick("dialog_common_button_center"); }, "the message");
  EXPECT_EQ(obj("txt_dialog_common").Text(), "str_dialog_common_not_enough_coins");
  Click("dialog_common_button_center");
  play().Wait(0.5f);
  EXPECT_EQ(shop().ScrollPosition(), 0) << "the message turns the list to the coins";
  EXPECT_EQ(phone().Energy(), 0);
  EXPECT_EQ(phone().Coins(), 0);
  EXPECT_FALSE(shop().IsLocked());
  Click("obj_shop_button_close");
  play().Wait(0.5f);

  CloseZone();
  phone().SetCoinCheck(false);  // Straight to the gate, without the question.
  Click("int_button_hint");
  WaitForTutorial(3);
  EXPECT_EQ(obj("txt_port_tutorial_text").Text(), "str_port_tutorial_3_coins");
  EXPECT_EQ(obj("txt_port_tutorial_button").Text(), "str_port_tutorial_button_coins");
  EXPECT_EQ(obj("spr_port_tutorial_icon").Res(), "assets/levels/common/port/bar_panel/coin_icon");
}

// A refusal comes while the lantern or the purse still holds a little, too little for what was asked: the
// note says that what is left is not enough, and not that there is nothing.
TEST_F(PhoneEconomy, TheNoteOfALackSaysWhatIsLeftIsNotEnough) {
  options.config.Set("phone.cost.get", "2");
  options.config.Set("phone.cost.hint", "2");
  struct Case {
    const char* name;
    int finished_tutorials;
    bool coins;
  };
  for (const Case& row :
       {Case{"the first lack", 0, false}, Case{"a later lack", 2, false}, Case{"a lack of coins", 2, true}}) {
    SCOPED_TRACE(row.name);
    StartAtTheClip();
    phone().SetFinishedShopTutorials(row.finished_tutorials);
    if (row.coins) {
      phone().SetCoins(1);
      CloseZone();
      phone().SetCoinCheck(false);
      Click("int_button_hint");
    } else {
      phone().SetEnergy(1);
      Click(kClip);
    }
    WaitForTutorial(row.finished_tutorials == 0 ? 2 : 3);
    const std::string words = obj("txt_port_tutorial_text").ShownText();
    EXPECT_THAT(words, testing::HasSubstr("enough"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("out of")));
  }
}

// The note of the first lack of energy put away by its picture keeps the panels' presses on the shop, and
// the gift's note follows it as the fade ends, though no shop is open. Whether that note goes by its
// picture or under a press on a panel, or stays while the back key closes the zone under it, a panel opens
// the shop held with the gift, and the gift's press gives the panels and the shop their own presses back.
TEST_F(PhoneEconomy, ATutorialEndedByItsPictureKeepsThePanelsOnTheShopAndLeadsToTheGift) {
  enum class Way { kPicture, kBackKey, kPanel };
  for (const Way way : {Way::kPicture, Way::kBackKey, Way::kPanel}) {
    SCOPED_TRACE(way == Way::kPicture   ? "the gift's note put away by its picture"
                 : way == Way::kBackKey ? "the back key under the gift's note"
                                        : "a panel pressed under the gift's note");
    StartAtTheClip();
    phone().SetEnergy(0);
    Click(kClip);
    WaitForTutorial(2);
    level().port_common.CheckEnergy("get");  // A second refusal while the first tutorial is up.
    WaitForTutorial(2);
    play().Click(PortTutorial::kClose);
    play().Wait(kPortAnimTime - 0.05f);
    EXPECT_EQ(tutorial().Current(), 2) << "the note is still fading";
    play().Wait(0.1f);
    EXPECT_EQ(tutorial().Current(), 4) << "the gift's note follows the fade";
    WaitForTutorial(4);
    EXPECT_FALSE(shop().IsShown());
    EXPECT_EQ(phone().FinishedShopTutorials(), 0);

    if (way == Way::kPicture) {
      Click(PortTutorial::kClose);
      play().Wait(1);
      EXPECT_FALSE(tutorial().IsShown());
      EXPECT_EQ(phone().FinishedShopTutorials(), 2);
    } else if (way == Way::kBackKey) {
      play().Key(keys::kEscape);
      play().Wait(1);
      EXPECT_FALSE(cmn().IsInSubRoom());
      EXPECT_TRUE(tutorial().IsShown() && tutorial().Current() == 4) << "the note stays";
    }
    phone().OpenPanel("energy_panel", "show", 0);
    play().Wait(0.5f);
    Click(PortEnergyPanel::kPanel);
    play().WaitUntil([&] { return shop().IsShown() && !tutorial().IsShown(); }, "the shop");
    EXPECT_TRUE(shop().IsFromTutorial()) << "the panel opens the shop as the note set it";
    EXPECT_EQ(phone().FinishedShopTutorials(), 2);
    EXPECT_EQ(shop().ScrollPosition(), PortShop::kEnergyPage);
    EXPECT_EQ(obj(kGiftPrice).ShownText(), "FREE");
    EXPECT_EQ(obj(shop::LotCount(shop::kFreeSlot)).ShownText(), std::to_string(PortTutorial::kDefaultGift));
    EXPECT_FALSE(CanClick(kFirstEnergy) || CanClick("obj_shop_button_close"))
        << "the gift is the one thing to take";
    Click(kGift);
    play().Wait(1.5f);
    EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
    Click("obj_shop_button_close");
    play().Wait(0.5f);
    EXPECT_FALSE(shop().IsShown());

    phone().OpenPanel("energy_panel", "show", 0);
    play().Wait(0.5f);
    Click(PortEnergyPanel::kPanel);
    play().WaitUntil([&] { return shop().IsShown(); }, "the shop again");
    EXPECT_FALSE(shop().IsFromTutorial()) << "the panel has its own press back";
    EXPECT_EQ(shop().ScrollPosition(), PortShop::kEnergyPage);
  }
}

// The gift's note put away over the game leaves the shop held. A later lack of coins opens that shop on the
// coin packs, and the held shop can be neither turned nor closed: it turns itself to the gift it holds.
TEST_F(PhoneEconomy, AHeldShopOpenedForCoinsTurnsToItsGift) {
  StartAtTheClip();
  phone().SetEnergy(0);
  phone().SetCoins(0);
  Click(kClip);
  WaitForTutorial(2);
  Click(PortTutorial::kClose);
  WaitForTutorial(4);
  Click(PortTutorial::kClose);
  play().Wait(1);
  CloseZone();
  phone().SetCoinCheck(false);  // Straight to the gate, without the question.
  Click("int_button_hint");
  WaitForTutorial(3);
  EXPECT_EQ(obj("txt_port_tutorial_text").Text(), "str_port_tutorial_3_coins");
  Click(PortTutorial::kButton);
  play().WaitUntil([&] { return shop().IsShown() && !tutorial().IsShown(); }, "the shop");
  EXPECT_EQ(shop().ScrollPosition(), PortShop::kEnergyPage);
  EXPECT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title");
  ASSERT_TRUE(CanClick(kGift));
  Click(kGift);
  play().Wait(1.5f);
  EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
  EXPECT_TRUE(CanClick("obj_shop_button_coins") && CanClick("obj_shop_button_close"));
}

// The gift, once offered, is the player's: its note put away by its picture, the gift left untaken waits
// over a relaunch, holding the shop with nothing else to take, as it does within the run. The note counts as
// seen all the same. Taken, the gift is gone for good, over the next relaunch too.
TEST_F(PhoneEconomy, AGiftLeftUntakenWaitsInTheShopAfterARelaunch) {
  ReachTheGiftsNoteOverTheShop();
  Click(PortTutorial::kClose);
  play().Wait(1);
  EXPECT_EQ(phone().FinishedShopTutorials(), 2);

  const auto open_the_shop = [&] {
    Click("obj_int_button_menu");
    play().Wait(1);
    Click(PortEnergyPanel::kPanel);
    play().WaitUntil([&] { return shop().IsShown(); }, "the shop");
    play().Wait(1);
  };
  Restart();
  EXPECT_EQ(phone().FinishedShopTutorials(), 2);
  open_the_shop();
  EXPECT_FALSE(tutorial().IsShown()) << "the note is not shown again";
  EXPECT_EQ(obj(kGiftPrice).ShownText(), "FREE");
  EXPECT_EQ(obj(shop::LotCount(shop::kFreeSlot)).ShownText(), std::to_string(PortTutorial::kDefaultGift));
  TakeTheHeldGift();

  Restart();
  EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
  open_the_shop();
  EXPECT_TRUE(CanClick(kFirstEnergy) && CanClick("obj_shop_button_close")) << "no gift holds the shop";
  EXPECT_NE(obj(shop::LotCount(shop::kFreeSlot)).ShownText(), std::to_string(PortTutorial::kDefaultGift));
}

// A note of a lack put away by its picture leaves the two bars that it brought up, each still opening the
// shop as the note's own button would: after the first lack as after a later one.
TEST_F(PhoneEconomy, PuttingTheNoteAwayLeavesItsBarsOnTheWayToTheShop) {
  for (const int lack : {2, 3}) {
    SCOPED_TRACE(lack == 2 ? "the first lack" : "a later lack");
    StartAtTheClip();
    if (lack == 3) phone().SetFinishedShopTutorials(2);
    phone().SetEnergy(0);
    Click(kClip);
    WaitForTutorial(lack);
    Click(PortTutorial::kClose);
    play().Wait(1);
    EXPECT_NE(tutorial().Current(), lack);
    ASSERT_TRUE(CanClick(PortEnergyPanel::kPanel) && CanClick(PortCoinsPanel::kPanel));
    Click(PortCoinsPanel::kPanel);
    play().WaitUntil([&] { return shop().IsShown(); }, "the shop");
    EXPECT_TRUE(shop().IsFromTutorial()) << "the bar opens the shop as the note set it";
  }
}

// The back key leaves a note of the economy to its own buttons and goes its way under it: it closes the
// zone, then opens the in-game menu; the note stays over both, and its button still leads to the gift.
TEST_F(PhoneEconomy, TheBackKeyGoesItsWayUnderTheNoteOfAnEmptyLantern) {
  StartAtTheClip();
  phone().SetEnergy(0);
  Click(kClip);
  WaitForTutorial(2);
  play().Key(keys::kEscape);
  play().Wait(1);
  EXPECT_FALSE(cmn().IsInSubRoom()) << "the gripsack closes";
  EXPECT_TRUE(tutorial().IsShown() && tutorial().Current() == 2) << "the note stays";
  play().Key(keys::kEscape);
  play().Wait(1);
  EXPECT_EQ(obj("wnd_dialog_options").Parent(), "int_window_hub") << "the in-game menu opens";
  EXPECT_TRUE(tutorial().IsShown() && tutorial().Current() == 2) << "the note stays";
  Click(PortTutorial::kButton);
  WaitForTutorial(4);
  EXPECT_TRUE(shop().IsShown() && CanClick(kGift));
}

// The back key closes the shop under the gift's note, the shop being the window on top, and leaves the note
// to its picture. The shop stays held: opened again from a bar, it offers the gift alone.
TEST_F(PhoneEconomy, TheBackKeyClosesTheShopUnderTheGiftsNote) {
  ReachTheGiftsNoteOverTheShop();
  play().Key(keys::kEscape);
  play().Wait(1);
  EXPECT_FALSE(shop().IsShown());
  EXPECT_TRUE(tutorial().IsShown() && tutorial().Current() == 4) << "the note stays";
  EXPECT_EQ(phone().FinishedShopTutorials(), 0);
  EXPECT_TRUE(CanClick(kClip)) << "the gift's note does not veil the game";
  Click(PortTutorial::kClose);
  play().Wait(1);
  EXPECT_FALSE(tutorial().IsShown());
  EXPECT_EQ(phone().FinishedShopTutorials(), 2);

  phone().OpenPanel("energy_panel", "show", 0);
  play().Wait(0.5f);
  Click(PortEnergyPanel::kPanel);
  play().WaitUntil([&] { return CanClick(kGift); }, "the held shop");
  TakeTheHeldGift();
}

// The phone refills the lantern a point at a time without a word: the bar counts each point as it comes,
// and its countdown goes once the lantern is full.
TEST_F(PhoneEconomy, TheEnergyBarCountsThePointsThatComeBack) {
  options.config.Set("phone.energy_seconds", "5");
  options.config.Set("phone.energy_max", "3");
  StartAtTheClip();
  phone().SetEnergy(0);
  Click(kClip);
  WaitForTutorial(2);
  Click(PortTutorial::kClose);
  phone().OpenPanel("energy_panel", "show", 0);
  play().Wait(6);
  EXPECT_EQ(phone().Energy(), 1);
  EXPECT_EQ(obj("txt_energy_panel").ShownText(), "1");
  play().Wait(10);
  EXPECT_EQ(obj("txt_energy_panel").ShownText(), "3");
  EXPECT_FALSE(obj("obj_timer_autoincriment").IsShown()) << "no countdown in a full lantern";
  Click(kClip);
  EXPECT_TRUE(Holds("goldenclip"));
}

// The countdown comes when the lantern is spent and goes when it is full again, each time where it stands:
// under the bar, or beside it while the options raise the bar.
TEST_F(PhoneEconomy, TheCountdownComesAndGoesWhereItStands) {
  StartAtTheClip();
  phone().OpenPanel("energy_panel", "show", 0);
  play().Wait(0.5f);
  const Obj countdown = obj("obj_timer_autoincriment");
  const auto watch = [&](int energy, bool shown, const std::string& where) {
    std::optional<Vec2> rest;
    bool stayed = true;
    bool faded = false;
    phone().SetEnergy(energy);
    play().WaitUntil(
        [&] {
          if (countdown.IsShown()) {
            const Vec2 at = countdown.PosIn(PortEnergyPanel::kPanel);
            if (!rest) rest = at;
            stayed = stayed && at == *rest;
            faded |= countdown.Alpha() > 0 && countdown.Alpha() < 1;
          }
          return countdown.IsShown() == shown && (!shown || countdown.Alpha() == 1);
        },
        "the countdown " + where);
    EXPECT_TRUE(stayed) << "it moved " << where;
    EXPECT_TRUE(faded) << "it did not fade " << where;
  };
  watch(1, true, "under the bar");
  watch(phone().MaxEnergy(), false, "under the bar");
  Click("obj_int_button_menu");
  play().Wait(1);
  watch(1, true, "beside the bar below the options");
  watch(phone().MaxEnergy(), false, "beside the bar below the options");
}

TEST_F(PhoneEconomy, TheGiftSurvivesARewriteOfTheShop) {
  ReachTheGiftsNoteOverTheShop(PortCoinsPanel::kPanel);
  shop().SetShopValues();
  shop().Update();
  EXPECT_EQ(obj(kGiftPrice).ShownText(), "FREE");
  EXPECT_FALSE(CanClick(kFirstEnergy));
  Click(kGift);
  play().Wait(1.5f);
  EXPECT_EQ(phone().Energy(), PortTutorial::kDefaultGift);
  EXPECT_TRUE(CanClick(kFirstEnergy));
}

// A note over the shop put away by its close picture leaves the shop as the note held it: only the free offer
// to press, the gift still in it for the first journey; the press takes it and gives the shop back.
TEST_F(PhoneEconomy, ClosingTheNoteOverTheShopLeavesItsOfferToTake) {
  struct Case {
    const char* name;
    int tutorial;
    int energy_after;
    bool free_energy_waits = false;  // The shop's own free energy is on its cooldown.
  };
  for (const Case& row : {Case{"the gift", 4, PortTutorial::kDefaultGift},
                          Case{"the gift, while the free energy waits", 4, PortTutorial::kDefaultGift, true},
                          Case{"the free energy", 1, 10 + 76}}) {
    SCOPED_TRACE(row.name);
    StartAtTheClip();
    if (row.free_energy_waits) phone().TakeFreeEnergy();
    if (row.tutorial == 4) {
      phone().SetEnergy(0);
      Click(kClip);
      WaitForTutorial(2);
      Click(PortEnergyPanel::kPanel);
    } else {
      LeaveTheShopWithTenEnergy();
    }
    WaitForTutorial(row.tutorial);
    const std::string count = obj(shop::LotCount(shop::kFreeSlot)).ShownText();
    Click(PortTutorial::kClose);
    play().Wait(1);
    EXPECT_FALSE(tutorial().IsShown());
    EXPECT_TRUE(shop().IsShown());
    EXPECT_EQ(phone().FinishedShopTutorials(), row.tutorial == 4 ? 2 : 1);
    EXPECT_EQ(obj(kGiftPrice).ShownText(), "FREE");
    EXPECT_EQ(obj(shop::LotCount(shop::kFreeSlot)).ShownText(), count);
    EXPECT_FALSE(CanClick(kFirstEnergy) || CanClick("obj_shop_button_close") ||
                 CanClick("obj_shop_button_coins"))
        << "the shop stays locked but for the offer";
    Click(kGift);
    play().Wait(1.5f);
    EXPECT_EQ(phone().Energy(), row.energy_after);
    EXPECT_TRUE(CanClick(kFirstEnergy) && CanClick("obj_shop_button_close"))
        << "the press gives the shop back";
  }
}

TEST_F(PhoneEconomy, AShopWindowClosedAnotherWayOpensAgain) {
  StartAtTheClip();
  phone().SetFinishedShopTutorials(2);
  phone().OpenPanel("coins_panel", "show", 0);
  play().Wait(0.5f);
  Click(PortCoinsPanel::kPanel);
  play().Wait(0.5f);
  interface().WindowHide(PortShop::kWindow);
  play().Wait(0.5f);
  Click(PortCoinsPanel::kPanel);
  play().WaitUntil([&] { return CanClick(kFirstPack); }, "the shop again");
  EXPECT_TRUE(shop().IsShown());
}

// A shop opened under a lock could not be closed, since the lock lies over it: the panels wait for the lock.
TEST_F(PhoneEconomy, ThePanelsOpenNoShopWhileTheGameIsLocked) {
  StartAtTheClip();
  phone().SetFinishedShopTutorials(2);
  phone().OpenPanel("coins_panel", "show", 0);
  play().Wait(0.5f);
  interface().LockShowRm();
  play().Click(PortCoinsPanel::kPanel);
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
  EXPECT_FALSE(CanClick("obj_shop_button_close"));
  interface().LockHideRm();
  Click(PortCoinsPanel::kPanel);
  play().WaitUntil([&] { return CanClick("obj_shop_button_close"); }, "the shop");
}

TEST_F(PhoneEconomy, TheEnergyBarEndsWithItsPanel) {
  StartAtTheClip();
  phone().OpenPanel("energy_panel", "show", 0);
  play().Wait(0.5f);
  const Obj fill = obj("grd_energy_panel_3_fill");
  EXPECT_EQ(fill.GridPoint(3).x, PortEnergyPanel::kFullWidth);
  modules().Find<PortEnergyPanel>()->Destroy();
  phone().DetachPort(&level().port);
  phone().SetEnergy(phone().MaxEnergy() / 2);
  engine().bus.Send(Event_Pause_Show{});
  engine().bus.Send(Event_Application_Unpaused{});
  play().Wait(0.5f);
  phone().AttachPort(&level().port);
  EXPECT_EQ(fill.GridPoint(3).x, PortEnergyPanel::kFullWidth);
}

TEST_F(PhoneEconomy, TheConnectionCheckWaitsForThePhoneAndTheServerIsNamedByItsHost) {
  options.config.Set("server.host", "https://qa.snowbound.example/api");
  StartAtTheClip();
  PortCommon& port_common = level().port_common;
  int started = 0;
  port_common.CheckConnections([&] { ++started; });
  EXPECT_FALSE(port_common.IsGameStarted());
  play().Wait(0.1f);
  EXPECT_TRUE(port_common.IsGameStarted());
  port_common.OnLoadingComplete();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(port_common.GetTypeServer(), "qa");
  EXPECT_EQ(port_common.GetUserId(), "local-player");
}

// The spinner has no way out of its own: the whole screen is the panel, and a tap anywhere does nothing.
TEST_F(PhoneEconomy, TheSpinnerTakesEveryTapWhileItIsUp) {
  StartAtTheClip();
  const Vec2 clip = play().PointOf(kClip);
  phone().OpenPanel("loading", "show", 0);
  play().Wait(0.5f);
  EXPECT_FALSE(CanClick(kClip));
  constexpr float kStep = 16;
  constexpr float kLeft = (kFieldSize.x - kWideFieldWidth) / 2;
  for (float y = kStep / 2; y < kFieldSize.y; y += kStep) {
    for (float x = kLeft + kStep / 2; x < kLeft + kWideFieldWidth; x += kStep)
      ASSERT_EQ(engine().GetInput().HitTest({x, y}), "port_loading") << "at " << x << "," << y;
  }
  play().Click(clip);
  play().Settle();
  EXPECT_FALSE(Holds("goldenclip"));
  EXPECT_TRUE(obj("port_loading").IsShown());
  phone().OpenPanel("loading", "hide", 0);
  EXPECT_TRUE(CanClick(kClip)) << "input goes before the fade ends";
}

TEST_F(PhoneEconomy, LeavingTheShopBeforeAnyTutorialShowsTheFreeEnergyFirst) {
  StartAtTheClip();
  LeaveTheShopWithTenEnergy();
  WaitForTutorial(1);
  EXPECT_TRUE(shop().IsShown()) << "the shop stays open for the free energy";
  ExpectTheNoteOverTheShop();
  EXPECT_FALSE(CanClick("obj_shop_button_close"));
  Click(kGift);
  play().Wait(1.5f);
  EXPECT_EQ(phone().Energy(), 10 + 76);
  EXPECT_EQ(phone().FinishedShopTutorials(), 1);
  EXPECT_FALSE(phone().IsFreeEnergyReady());
  EXPECT_EQ(obj(kGiftPrice).ShownText().size(), std::string("03:59:59").size()) << "the countdown runs";
  Click("obj_shop_button_close");
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
}

// Over a shop opened on its coin packs, the free energy's note turns the list to the energy part, where the
// offer is in view, and leaves the shop's title and tabs as they were.
TEST_F(PhoneEconomy, TheFreeEnergysNoteTurnsTheListUnderTheTitleAndTabsItFinds) {
  StartAtTheClip();
  phone().SetEnergy(10);
  phone().OpenPanel("coins_panel", "show", 0);
  play().Wait(0.5f);
  Click(PortCoinsPanel::kPanel);
  play().WaitUntil([&] { return CanClick("obj_shop_button_close"); }, "the shop");
  ASSERT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title_coins");
  const Color coins_tab = obj("obj_shop_button_coins").GetColor();
  const Color energy_tab = obj("obj_shop_button_energy").GetColor();
  Click("obj_shop_button_close");
  WaitForTutorial(1);
  EXPECT_EQ(shop().ScrollPosition(), PortShop::kEnergyPage);
  EXPECT_TRUE(CanClick(kGift));
  EXPECT_EQ(obj("txt_shop_title").Text(), "str_port_shop_title_coins");
  EXPECT_EQ(obj("obj_shop_button_coins").GetColor().r, coins_tab.r);
  EXPECT_EQ(obj("obj_shop_button_energy").GetColor().r, energy_tab.r);
}

// A search costs energy when it is first opened; a game that is closed and opened again inside it goes back
// in free.
TEST_F(PhoneEconomy, ASearchIsPaidForOnceThoughTheGameResumesInIt) {
  StartAt("opn_nicksstuff1", "rm_entrypoint");
  const int before = phone().Energy();
  Click("gho_entrypoint_nicksstuff1");
  ASSERT_EQ(play().Room(), "ho_nicksstuff1");
  const int paid = phone().Energy();
  EXPECT_LT(paid, before);
  Restart();
  ASSERT_EQ(play().Room(), "ho_nicksstuff1");
  EXPECT_EQ(phone().Energy(), paid);
}

// The back key closes the open map before it answers a tip, as for any tip over the game. The map's tip,
// left over the room, still takes its answer: from its own button, or from the key pressed again.
TEST_F(PhoneEconomy, TheBackKeyClosesTheMapBeforeItsTip) {
  tutorials = true;
  also_done = {"tutorial_question"};
  for (const bool by_key : {true, false}) {
    SCOPED_TRACE(by_key ? "answered by the key" : "answered by its button");
    StartAt("get_scarf", "rm_mainstreet1");
    Click("obj_int_button_map");
    WaitFor("obj_int_tutorial_buttons_left");
    play().Key(keys::kEscape);
    play().Wait(1);
    EXPECT_FALSE(common_impl().is_in_map);
    ASSERT_TRUE(CanClick("obj_int_tutorial_buttons_left")) << "the tip waits for its answer";
    if (by_key) {
      play().Key(keys::kEscape);
    } else {
      Click("obj_int_tutorial_buttons_left");
    }
    play().Wait(1);
    EXPECT_FALSE(CanClick("obj_int_tutorial_buttons_left"));
    EXPECT_TRUE(cmn().IsEventDone("tutorial_map2"));
    EXPECT_TRUE(CanClick("obj_int_button_map")) << "the room takes presses again";
  }
}

TEST_F(PhoneEconomy, EscapeIsThePhonesBackKey) {
  StartAtTheClip();
  int presses = 0;
  const Subscription back =
      engine().bus.Subscribe<Event_Android_BackPressed>([&](const auto&) { ++presses; });
  play().Key(keys::kEscape);
  EXPECT_EQ(presses, 1);
}

// While a purchase waits for the store, the back key leaves the shop open, as its close button does; once
// the coins have come it closes the shop.
TEST_F(PhoneEconomy, TheBackKeyWaitsForAPurchaseAsTheCloseButtonDoes) {
  options.config.Set("phone.purchase_delay", "5");
  const int coins = BuyTheFirstCoinPack();
  play().Key(keys::kEscape);
  play().Wait(0.5f);
  EXPECT_TRUE(shop().IsShown()) << "the purchase is still unanswered";
  play().WaitUntil([&] { return phone().Coins() == coins + 30; }, "the coins");
  play().Key(keys::kEscape);
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
}

// Success, failure and no answer at all: what a coin pack leaves in the accounts and the shop.
class PhonePurchase : public PhoneEconomy, public testing::WithParamInterface<const char*> {
 protected:
  PhonePurchase() { options.config.Set("phone.purchase", GetParam()); }
};

TEST_P(PhonePurchase, OnlyASucceedingPurchaseAddsItsCoinsAndTheShopStaysClosable) {
  const int coins = BuyTheFirstCoinPack();
  EXPECT_FALSE(CanClick("obj_shop_button_close")) << "locked until the answer";
  play().Wait(PortShop::kPurchaseTimeout + 1);
  const bool succeeded = std::string(GetParam()) == "success";
  EXPECT_EQ(phone().Coins(), coins + (succeeded ? 30 : 0));
  // A refusal, or no answer at all, says so.
  EXPECT_EQ(CanClick("dialog_common_button_center"), !succeeded);
  if (!succeeded) {
    EXPECT_EQ(obj("txt_dialog_common").Text(), "str_dialog_common_purchase_failed");
    Click("dialog_common_button_center");
    play().Wait(0.5f);
  }
  Click("obj_shop_button_close");
  play().Wait(0.5f);
  EXPECT_FALSE(shop().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Answers, PhonePurchase, testing::Values("success", "fail", "silent"));

// A screen that the phone may have, in pixels, named for the test's title.
struct PhoneScreen {
  const char* name;
  Vec2 size;
};

void PrintTo(const PhoneScreen& screen, std::ostream* out) { *out << screen.name; }

// The gripsack's zone open on a phone screen of each shape, with the energy and coin bars shown over it.
class BarsOverAZone : public PhoneEconomy, public testing::WithParamInterface<PhoneScreen> {
 protected:
  BarsOverAZone() { options.screen_size = GetParam().size; }
};

// Without a back key the zone's close button is the only way out: the bars stand clear of it on every
// shape of screen, and a press on its middle closes the zone.
TEST_P(BarsOverAZone, LeaveTheZonesCloseButtonToThePress) {
  StartAtTheClip();
  ASSERT_TRUE(common().IsInSubRoom());
  phone().OpenPanel("energy_panel", "show", 0);
  phone().OpenPanel("coins_panel", "show", 0);
  play().Wait(1);
  ASSERT_TRUE(CanClick(PortEnergyPanel::kPanel) && CanClick(PortCoinsPanel::kPanel));
  for (const char* bar : {PortEnergyPanel::kPanel, PortCoinsPanel::kPanel})
    EXPECT_TRUE(Apart(bar, kZoneCloseArea)) << bar;
  EXPECT_TRUE(Apart(PortEnergyPanel::kPanel, PortCoinsPanel::kPanel));
  const Rect shown = Rect::Around(kFieldCentre, {engine().ApplicationWidth(), kFieldSize.y});
  const Rect coins = obj(PortCoinsPanel::kPanel).BoundsIn();
  EXPECT_TRUE(coins.x >= shown.x && coins.x + coins.w <= shown.x + shown.w) << "the coin bar shows whole";

  const Obj button = obj(kZoneCloseArea);
  const Vec2 middle = button.ToField(button.InputRect().value().Centre());
  EXPECT_EQ(engine().GetInput().HitTest(middle), kZoneCloseArea);
  play().Click(middle);
  play().Settle();
  EXPECT_FALSE(common().IsInSubRoom());
}

INSTANTIATE_TEST_SUITE_P(Screens, BarsOverAZone,
                         testing::Values(PhoneScreen{"FiveByFour", {1280, 1024}},
                                         PhoneScreen{"FourByThree", {1024, 768}},
                                         PhoneScreen{"Tablet", {1366, 1024}},
                                         PhoneScreen{"SixteenByNine", {1366, 768}},
                                         PhoneScreen{"TallPhone", {2436, 1125}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryTest, AnEnergyOfferTakesOnlyItsPriceFromTheCoinTable) {
  // A store that gives no conversion list: the energy that an offer brings keeps its own value.
  struct NoConversions : SimulatedPhone {
    using SimulatedPhone::SimulatedPhone;
    std::vector<EnergyConversion> ConversionInfo() const override { return {}; }
  };
  static DiskFileSystem disk;
  static TemporaryFolder folder;
  options.config.Set("platform", "ios");
  options.config.Set("free_to_play", "1");
  static NoConversions phone(options.config, disk, folder.path());  // It must outlive the game.
  options.bridge = &phone;
  StartAt("get_goldenclip", "rm_entrypoint");
  phone.OpenPanelWith("shop", "show", "");
  const ShopOffer& offer = modules().Find<PortShop>()->Content()[6];
  EXPECT_EQ(offer.name, "energy_1");
  EXPECT_EQ(offer.currency_count, 763);
  EXPECT_EQ(offer.price, "60");
}

// Charged once, however the skip is shown.
TEST_F(StoryTest, ASkipIsChargedOnce) {
  options.config.Set("platform", "android");
  options.config.Set("free_to_play", "1");
  options.config.Set("phone.cost.skip", "20");
  StartAt("get_goldenclip", "rm_entrypoint");
  SimulatedPhone& phone = *play().GetPlatform().Phone();
  phone.SetCoins(50);
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  EXPECT_EQ(phone.Coins(), 30);
}

// The rescale for a screen that would stretch the field: one factor is 1, and the notched phone has a wider
// reference.
TEST_F(StoryTest, TheRescaleKeepsTheLargerFactorAtOne) {
  struct NotchedPhone : PhoneBridge {
    std::string DeviceModel() const override { return "iPhone X"; }
  };
  static NotchedPhone phone;  // It must outlive the game.
  options.bridge = &phone;
  options.config.Set("platform", "ios");
  options.screen_size = {375, 812};
  StartAt("get_goldenclip", "rm_entrypoint");
  const Vec2 rescale = level().port_common.GetRescaleParam();
  EXPECT_NEAR(rescale.x, (1140.f / 812) / (768.f / 375), 1e-4);
  EXPECT_EQ(rescale.y, 1);
  EXPECT_EQ(level().port_common.GetAppSize(), Vec2(812, 375)) << "in landscape";
}

// The desktop's form of the bridge shows none of the phone's screens.
TEST_F(StoryTest, TheDesktopPlaysWithoutThePhonesScreens) {
  StartAt("get_goldenclip", "rm_entrypoint");
  Click("gzz_entrypoint_gripsack1");
  Click("gfx_gripsack1_goldenclip");
  EXPECT_TRUE(Done("get_goldenclip"));
  EXPECT_FALSE(obj("port_common").Exists() || modules().Find<PortShop>());
}

}  // namespace
}  // namespace sb
