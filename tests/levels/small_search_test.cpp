#include <gmock/gmock.h>

#include <string>

#include "engine/input/keys.h"
#include "game/hubs.h"
#include "game/interface/panels/int_itempanel.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kKitchen[] = "rm_kitchen3";
constexpr char kGate[] = "gzz_kitchen3_widewindowsill3";
constexpr char kWin[] = "win_widewindowsill3";
constexpr char kReward[] = "tack";

// The small search in the toy chest on the kitchen's windowsill, the frame that the main story's two
// small searches share. The snowball is the last of the chest's two things to go in.
class SmallSearchTest : public StoryTest {
 protected:
  void OpenTheChest() {
    StartAt("use_snowball3", kKitchen);
    Click(kGate);
    EXPECT_FALSE(CanClick(Item('a'))) << "not ready before the chest is open";
    Use("snowball3", "gfx_widewindowsill3_snowball3_zone");
  }

  static std::string Item(char letter) { return "spr_widewindowsill3_" + std::string(3, letter); }
  // The letters whose silhouettes stand on the item panel.
  std::string OnPanel() {
    play().Wait(0.6f);
    std::string letters;
    for (const char letter : std::string("abcdef")) {
      if (obj(IntItempanel::Slot("itm_widewindowsill3_" + std::string(3, letter))).IsShown())
        letters += letter;
    }
    return letters;
  }
  void Find(const std::string& letters) {
    for (const char letter : letters) {
      WaitFor(Item(letter));
      Click(Item(letter));
    }
  }
  ProgressEntry& Win() const { return *cmn().FindEntry(kWin); }
};

TEST_F(SmallSearchTest, ResumesWithoutWhatWasFoundAndShowsNothingOnceWon) {
  OpenTheChest();
  EXPECT_EQ(OnPanel(), "abcdef") << "the last prerequisite opens the search at once";
  EXPECT_EQ(obj("itm_widewindowsill3_ccc").Res(),
            "assets/levels/level/rm_kitchen3/zz_widewindowsill3/layers/ccc_shadow");
  Find("ab");
  CloseZone();
  EXPECT_EQ(OnPanel(), "");
  EXPECT_TRUE(obj("int_inventory").IsShown());

  Restart();
  EXPECT_FALSE(obj(Item('a')).Exists() || obj(Item('b')).Exists() ||
               obj("spr_widewindowsill3_aaa_sh").Exists());
  Click(kGate);
  EXPECT_EQ(OnPanel(), "cdef");
  Find("cdef");
  play().Wait(1);
  EXPECT_FALSE(Holds(kReward)) << "the reward waits for the dialog";
  Click("obj_int_dialog_ho_exit");
  EXPECT_TRUE(Holds(kReward));

  // A won search leaves nothing of itself after a restart, even in a saved game whose finds are lost.
  Win().found.clear();
  Restart();
  EXPECT_TRUE(Holds(kReward));
  for (const char letter : std::string("abcdef")) EXPECT_FALSE(obj(Item(letter)).Exists()) << letter;
  EXPECT_FALSE(obj("gfx_widewindowsill3_win_widewindowsill3_zone").Exists());
}

// The phone's back key used to close the zone behind the completion dialog, and the win was never played.
TEST_F(SmallSearchTest, OnAPhoneTheBackKeyLeavesTheWonSearchToItsDialog) {
  options.config.Set("platform", "android");
  options.config.Set("free_to_play", "true");
  options.config.Set("phone.consent", "true");
  options.config.Set("phone.energy_start", "100");
  OpenTheChest();
  Find("abcdef");
  play().Wait(1);
  play().Key(keys::kEscape);
  play().Settle();
  EXPECT_TRUE(common().IsInSubRoom());
  Click("obj_int_dialog_ho_exit");
  EXPECT_TRUE(Holds(kReward));
  EXPECT_THAT(play().Problems(), testing::IsEmpty());
}

TEST_F(SmallSearchTest, TheHintSparklesOnTheFirstThingNotFoundOnlyWhileTheSearchIsOpen) {
  OpenTheChest();
  Find("ac");
  ASSERT_TRUE(common_impl().hint.at(kWin).customhint);
  common_impl().hint.at(kWin).customhint();
  play().Settle();
  EXPECT_THAT(obj("int_effects_impl").Children(),
              testing::Contains("pfx_int_effects_ho_hint_spr_widewindowsill3_bbb"));
  CloseZone();
  EXPECT_FALSE(common_impl().hint.at(kWin).customhint);
}

}  // namespace
}  // namespace sb
