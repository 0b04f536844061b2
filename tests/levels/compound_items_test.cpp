#include <gmock/gmock.h>

#include "tests/support/story_fixture.h"

namespace sb {
namespace {

constexpr char kRoom[] = "rm_entrypoint";
constexpr char kCloseButton[] = "btn_int_complex_inv_impl_close";

struct Recipe {
  std::string item;
  bool has_inner_click;
  std::vector<std::string> pieces;
  std::vector<std::string> yields;
};

void PrintTo(const Recipe& recipe, std::ostream* out) { *out << recipe.item; }

const Recipe kRecipes[] = {
    {"taxishape1", false, {"waxstick", "hotcigarettelighter"}, {"taxi"}},
    {"musicbox1", false, {"roundsnowflake", "trianglesnowflake"}, {"smallkey", "tie"}},
    {"brokensnowman1", false, {"tie", "cylinderhat", "carrot", "coalpieces"}, {"littlesnowman"}},
    {"brokenremotecontrol1", true, {"batteries", "insulatingtape"}, {"remotecontrol"}},
    {"lostbox1", false, {"seal", "invoiceoriginal"}, {"box"}},
    {"burntgarland2", true, {"solderingiron", "solder"}, {"garland"}},
};

class CompoundItems : public StoryFixture {
 protected:
  void StartWith(const std::string& compound_item) {
    item = compound_item;
    StartAt("clk_" + item + "opn", kRoom);
  }
  std::string Place(const std::string& word) const { return "gfx_" + item + "_" + word + "_zone"; }
  std::string Sprite(const std::string& word) const { return "spr_" + item + "_" + word; }

  void Fit(const std::string& piece) {
    if (!Holds(piece)) Give(piece);  // The garland's tools lie in the second chapter.
    Use(piece, Place(piece));
  }

  std::string item;
};

class EveryCompoundItem : public CompoundItems, public testing::WithParamInterface<Recipe> {
 protected:
  void Begin() {
    StartWith(GetParam().item);
    OpenItem(item);
    EXPECT_TRUE(Done("clk_" + item + "opn"));
    if (GetParam().has_inner_click) Click(Place("clk_" + item));
  }

  void ExpectSpent() {
    EXPECT_FALSE(Holds(item));
    EXPECT_EQ(interface().GetCurrentComplexInv(), "");
    for (const std::string& piece : GetParam().pieces) EXPECT_FALSE(Holds(piece)) << piece;
    for (const std::string& yield : GetParam().yields) EXPECT_TRUE(Holds(yield)) << yield;
  }
};

TEST_P(EveryCompoundItem, GivesItsYieldOnlyAfterTheLastPiece) {
  Begin();
  for (const std::string& piece : GetParam().pieces) {
    EXPECT_FALSE(CanClick(Sprite(GetParam().yields.front())));
    Click(Place(piece));
    Fit(piece);
    EXPECT_TRUE(Done("use_" + piece));
  }
  for (const std::string& yield : GetParam().yields) {
    EXPECT_TRUE(Holds(item));
    Click(Sprite(yield));
  }
  ExpectSpent();
  Restart();
  ExpectSpent();
}

TEST_P(EveryCompoundItem, WorksBackwardsAcrossRestartsAndClosingTakesWhatIsLeft) {
  Begin();
  const std::vector<std::string>& pieces = GetParam().pieces;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    Fit(*piece);
    Restart();
    OpenItem(item);
    EXPECT_FALSE(obj(Place(*piece)).Exists());
  }
  EXPECT_TRUE(CanClick(Sprite(GetParam().yields.front())));
  Click(kCloseButton);
  ExpectSpent();
}

INSTANTIATE_TEST_SUITE_P(Story, EveryCompoundItem, testing::ValuesIn(kRecipes),
                         testing::PrintToStringParamName());

TEST_F(CompoundItems, TheRemoteTakesNothingWhileItsCapIsOn) {
  StartWith("brokenremotecontrol1");
  OpenItem(item);
  Fit("batteries");
  EXPECT_FALSE(Done("use_batteries"));
  EXPECT_TRUE(Holds("batteries"));
}

TEST_F(StoryFixture, HardcoreHidesThePlusMarksOfCompoundItemsNotYetFound) {
  edit_profile = [](ProfileState& profile) { profile.gamemode = GameMode::kHardcore; };
  StartAt("get_musicbox1", kRoom);
  Give("musicbox1");
  EXPECT_FALSE(obj("spr_musicbox1_plus").IsShown());
  profile_state().gamemode = GameMode::kCasual;
  common().UpdateGameMode(GameMode::kCasual);
  EXPECT_TRUE(obj("spr_musicbox1_plus").IsShown());
}

TEST_F(CompoundItems, TheParcelIsAddressedOnlyByItsInvoice) {
  StartWith("lostbox1");
  OpenItem(item);
  Fit("seal");
  EXPECT_EQ(obj("txt_lostbox1_main_text1").Text(), "");
  Fit("invoiceoriginal");
  Restart();
  EXPECT_EQ(obj("txt_lostbox1_main_text1").Text(), "txt_lostbox1_note1");
}

TEST_F(CompoundItems, TheHintPassesOverTheGarlandWhileItsToolsAreOutOfReach) {
  also_done = {"clk_burntgarland2opn", "clk_burntgarland2"};
  StartWith("lostbox1");
  ASSERT_TRUE(Holds("burntgarland2"));
  common_impl().ButtonHint_Click(true);
  play().Wait(1);
  EXPECT_TRUE(common_impl().show_hint.targets.contains("inv_lostbox1"));
  EXPECT_FALSE(common_impl().show_hint.targets.contains("inv_burntgarland2"));
}

TEST_F(CompoundItems, AnOpeningThatWasRefusedEnergyStillClearsTheSpentGarlandAway) {
  struct Purse : PhoneBridge {
    bool CheckAction(const std::string&, const std::string&, const std::string&, bool) override {
      return full;
    }
    bool full = true;
  };
  static Purse purse;
  options.bridge = &purse;
  StartWith("burntgarland2");
  purse.full = false;
  OpenItem(item);
  purse.full = true;
  Click(Place("clk_burntgarland2"));
  Fit("solder");
  Fit("solderingiron");
  Click(Sprite("garland"));
  EXPECT_FALSE(Done("clk_burntgarland2opn"));
  EXPECT_TRUE(Holds(item));

  Click(kCloseButton);
  OpenItem(item);
  EXPECT_FALSE(Holds(item));
  EXPECT_TRUE(Holds("garland"));
}

}  // namespace
}  // namespace sb
