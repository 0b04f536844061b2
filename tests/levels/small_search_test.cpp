#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/keys.h"
#include "game/core/messages.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/places/inventory_module.h"
#include "game/script/location.h"
#include "levels/level/small_search.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kGate[] = "gzz_pantry_larder";
constexpr char kReward[] = "inv_sieve";

// A pantry whose larder shelf holds a small search, readied by switching on its lamp.
class Pantry : public Location {
 public:
  static constexpr char kName[] = "rm_pantry";
  using Location::Location;

  void Init() override {
    using namespace steps;
    const Section larder = Zone("larder");
    auto& search =
        Host<SmallSearch>(larder, SmallSearchSetup{.prerequisites = {"clk_lamp"}, .reward = "sieve"});
    larder.Click(
        {.name = "lamp", .energy = Energy::kNone, .logic = {search.Unlock()}, .then = {search.Enter()}});
    search.Define({});
  }

  void PreOpen() override {}  // The pantry has no ambience.
};

class SmallSearchTest : public GameFixture {
 protected:
  SmallSearchTest() {
    static constexpr char kItemsPath[] = "assets/levels/level/mod_level_inv";
    registry.Add(kItemsPath, {"level_inv", [](const Context& context) {
                                return std::make_unique<InventoryModule>(context);
                              }});
    steps = {"opn_pantry", "clk_lamp", "win_larder"};
    AddPlace<Pantry>();
    set_up_level = [this] {
      interface().WidgetAdd(InterfaceWidget_Inventory, 9);
      modules().Load(kItemsPath);
      interface().WidgetAdd(InterfaceWidget_ItemPanel, 9);
      interface().WidgetAdd(InterfaceWidget_Effects, 20);
      interface().WidgetAdd(InterfaceWidget_DialogHo, 30);
    };
  }

  static std::string Item(char letter) { return "spr_larder_" + std::string(3, letter); }
  // The letters whose silhouettes stand on the item panel.
  std::string OnPanel() {
    play().Wait(0.6f);
    std::string letters;
    for (const char letter : std::string("abcdef")) {
      if (obj(IntItempanel::Slot("itm_larder_" + std::string(3, letter))).IsShown()) letters += letter;
    }
    return letters;
  }
  void Find(const std::string& letters) {
    for (const char letter : letters) ClickAndSettle(Item(letter));
  }
  void CloseZone() { ClickAndSettle("obj_int_frame_subroom_button_over"); }
  ProgressEntry& Win() const { return *cmn().FindEntry("win_larder"); }
};

TEST_F(SmallSearchTest, ResumesWithoutWhatWasFoundAndShowsNothingOnceWon) {
  Start();
  ClickAndSettle(kGate);
  EXPECT_FALSE(CanClick(Item('a'))) << "not ready before the lamp";
  EXPECT_EQ(OnPanel(), "");

  ClickAndSettle("gfx_larder_clk_lamp_zone");
  EXPECT_EQ(OnPanel(), "abcdef") << "the last prerequisite opens the search at once";
  EXPECT_EQ(obj("itm_larder_ccc").Res(), "assets/levels/level/rm_pantry/zz_larder/layers/ccc_shadow");
  Find("ab");
  CloseZone();
  EXPECT_EQ(OnPanel(), "");
  EXPECT_TRUE(obj("int_inventory").IsShown());

  Restart();
  EXPECT_FALSE(obj(Item('a')).Exists() || obj(Item('b')).Exists() || obj("spr_larder_aaa_sh").Exists());
  ClickAndSettle(kGate);
  EXPECT_EQ(OnPanel(), "cdef");
  Find("cdef");
  play().Wait(1);
  EXPECT_FALSE(interface().InventoryHolds(kReward)) << "the reward waits for the dialog";
  ClickAndSettle("spr_int_dialog_ho");
  EXPECT_TRUE(interface().InventoryHolds(kReward));
  EXPECT_FALSE(common().IsInSubRoom()) << "the search was the larder's last step";
  EXPECT_FALSE(CanClick(kGate));

  // A won search leaves nothing of itself after a restart, even in a saved game whose finds are lost.
  Win().found.clear();
  Restart();
  EXPECT_TRUE(interface().InventoryHolds(kReward));
  for (const char letter : std::string("abcdef")) EXPECT_FALSE(obj(Item(letter)).Exists()) << letter;
  EXPECT_FALSE(obj("gfx_larder_win_larder_zone").Exists());
}

// The phone's back key used to close the zone behind the completion dialog, and the win was never played.
TEST_F(SmallSearchTest, OnAPhoneTheBackKeyLeavesTheWonSearchToItsDialog) {
  options.config.Set("platform", "android");
  options.config.Set("free_to_play", "true");
  options.config.Set("phone.consent", "true");
  options.config.Set("phone.energy_start", "100");
  Start();
  ClickAndSettle(kGate);
  ClickAndSettle("gfx_larder_clk_lamp_zone");
  Find("abcdef");
  play().Wait(1);
  play().Key(keys::kEscape);
  play().Settle();
  EXPECT_TRUE(common().IsInSubRoom());
  ClickAndSettle("spr_int_dialog_ho");
  EXPECT_TRUE(interface().InventoryHolds(kReward));
  EXPECT_THAT(play().Problems(), testing::IsEmpty());
}

TEST_F(SmallSearchTest, TheHintSparklesOnTheFirstThingNotFoundOnlyWhileTheSearchIsOpen) {
  Start();
  ClickAndSettle(kGate);
  ClickAndSettle("gfx_larder_clk_lamp_zone");
  Find("ac");
  ASSERT_TRUE(common_impl().hint.at("win_larder").customhint);
  common_impl().hint.at("win_larder").customhint();
  play().Settle();
  EXPECT_EQ(obj("int_effects_impl").Children().front(), "pfx_int_effects_ho_hint_spr_larder_bbb");
  CloseZone();
  EXPECT_FALSE(common_impl().hint.at("win_larder").customhint);
}

}  // namespace
}  // namespace sb
