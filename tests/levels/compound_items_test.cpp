#include <gmock/gmock.h>

#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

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
    {"coinpurse2", false, {"foil", "lemonacid"}, {"nut4", "redball"}},
    {"brokenhotairgun2", false, {"battery", "powerbutton"}, {"hotairgun"}},
    {"damagedpainting2", false, {"acetone", "handkerchief"}, {"painting"}},
    {"brokenstepladder2", false, {"ladderstep", "screwdriver"}, {"stepladder"}},
    {"dirtycauldron2", false, {"metalbrush", "cleaner"}, {"cauldron"}},
};

// What a take gives: a numbered take is a piece of its set ("nut4" of "nut").
std::string Gift(const std::string& take) { return take.substr(0, take.find_last_not_of("0123456789") + 1); }

// A compound item of the main story, opened in the bar once it is held.
class CompoundItems : public StoryTest {
 protected:
  void StartWith(const std::string& compound_item) {
    item = compound_item;
    StartAt("clk_" + item + "opn", kRoom);
    ASSERT_TRUE(Holds(item)) << "its take comes before its opening";
  }

  std::string Place(const std::string& word) const { return "gfx_" + item + "_" + word + "_zone"; }
  std::string Sprite(const std::string& word) const { return "spr_" + item + "_" + word; }

  void Fit(const std::string& piece) {
    if (!Holds(piece)) Give(piece);  // The tools lie in other places of the chapter.
    Use(piece, Place(piece));
  }

  std::string item;
};

// Each compound item, put together as its recipe says.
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
    for (const std::string& yield : GetParam().yields) EXPECT_TRUE(Holds(Gift(yield))) << yield;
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

// The sewing is shorter than the two seconds in which the icon shows the catmint tucked in, and that late
// change must not undo the mended icon.
TEST_F(CompoundItems, TheTornFishIsStuffedBeforeItIsSewnAndKeepsItsMendedIcon) {
  StartWith("tornfish3");
  OpenItem(item);
  Give("sewingkit");
  play().Drag("inv_sewingkit", Place("sewingkit"));
  play().Settle();
  EXPECT_FALSE(Done("use_sewingkit"));
  Fit("catmint");
  EXPECT_TRUE(obj("inv_tornfish3_catmint").Visible());
  Fit("sewingkit");
  play().Wait(2.5f);
  EXPECT_TRUE(obj("inv_tornfish3_back").Visible());
  for (const char* part : {"catmint", "catmint_patch", "needle", "back_inv"})
    EXPECT_FALSE(obj(std::string("inv_tornfish3_") + part).Visible()) << part;
  Click(Sprite("toyfish"));
  EXPECT_TRUE(Holds("toyfish") && !Holds(item));
  Restart();
  EXPECT_TRUE(Holds("toyfish") && !Holds(item));
}

// A piece that is carried onto its shut item in the bar opens the item, where it is then fitted. Put back
// on its own slot, or dropped on a button, it goes home without a word; on an item that it does not fit it
// gets the wrong-use reply.
TEST_F(CompoundItems, APieceCarriedOntoItsShutItemOpensIt) {
  StartWith("taxishape1");
  const auto carry_onto = [&](const Target& target) {
    Click("inv_waxstick");
    ASSERT_EQ(engine().GetInput().Dragged(), "inv_waxstick");
    play().Click(target);
    play().Settle();
    EXPECT_EQ(engine().GetInput().Dragged(), "");
  };
  const auto slot_of = [&](const std::string& word) { return obj("hub_int_inventory_" + word).PosIn(); };
  const auto replies = [&] { return profile_state().wrongapply["wrongapply"]; };
  const int earlier_reply = replies();

  carry_onto(slot_of("waxstick"));
  carry_onto("obj_int_button_hint");
  EXPECT_EQ(replies(), earlier_reply);
  carry_onto(slot_of("hotcigarettelighter"));
  EXPECT_NE(replies(), earlier_reply);
  EXPECT_EQ(interface().GetCurrentComplexInv(), "");

  carry_onto(slot_of(item));
  EXPECT_EQ(interface().GetCurrentComplexInv(), "inv_complex_" + item);
  EXPECT_TRUE(Done("clk_" + item + "opn"));
  EXPECT_TRUE(Holds("waxstick"));
  Use("waxstick", Place("waxstick"));
  EXPECT_TRUE(Done("use_waxstick"));
}

// An item clicked up to read its name, then a press on a compound item that it has no part in: the item
// goes home without a word and the compound item opens, at the first press.
TEST_F(CompoundItems, AnItemCarriedOntoAShutItemItHasNoPartInGoesHomeAndTheItemOpens) {
  StartWith("taxishape1");
  Give("mitten");
  BringIntoReach("mitten");
  Click("inv_mitten");
  ASSERT_EQ(engine().GetInput().Dragged(), "inv_mitten");
  const int earlier_reply = profile_state().wrongapply["wrongapply"];

  play().Click("inv_" + item);
  play().Settle();
  EXPECT_EQ(engine().GetInput().Dragged(), "");
  EXPECT_EQ(profile_state().wrongapply["wrongapply"], earlier_reply);
  EXPECT_EQ(interface().GetCurrentComplexInv(), "inv_complex_" + item);
  EXPECT_TRUE(Holds("mitten"));
}

// The plate that names an item as it is taken up goes as soon as the item is used up, not seconds later.
TEST_F(CompoundItems, AnItemsNamePlateGoesWithItsUse) {
  StartWith("taxishape1");
  OpenItem(item);
  const Obj plate = obj("int_popup");
  play().Click("inv_waxstick");
  play().Wait(0.5f);
  ASSERT_TRUE(plate.IsShown());
  EXPECT_EQ(obj("txt_int_popup").Text(), "pop_inv_waxstick");
  play().Click(Place("waxstick"));
  play().Wait(0.3f);
  EXPECT_FALSE(Holds("waxstick"));
  EXPECT_FALSE(plate.IsShown());
}

TEST_F(CompoundItems, TheRemoteTakesNothingWhileItsCapIsOn) {
  StartWith("brokenremotecontrol1");
  OpenItem(item);
  Fit("batteries");
  EXPECT_FALSE(Done("use_batteries"));
  EXPECT_TRUE(Holds("batteries"));
}

TEST_F(StoryTest, HardcoreHidesThePlusMarksOfCompoundItemsNotYetFound) {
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

TEST_F(CompoundItems, AnOpeningThatWasRefusedEnergyStillClearsTheSpentPaintingAway) {
  static Purse purse;
  options.bridge = &purse;
  StartWith("damagedpainting2");
  purse.full = false;
  OpenItem(item);
  EXPECT_TRUE(obj(Place("clk_damagedpainting2opn")).Exists());
  purse.full = true;
  Fit("handkerchief");
  Fit("acetone");
  Click(Sprite("painting"));
  EXPECT_FALSE(Done("clk_damagedpainting2opn"));
  EXPECT_TRUE(Holds(item));

  // The opening, asked again, is the last step, and so spends the painting.
  Click(kCloseButton);
  OpenItem(item);
  EXPECT_TRUE(Done("clk_damagedpainting2opn"));
  EXPECT_FALSE(Holds(item));
  EXPECT_EQ(interface().GetCurrentComplexInv(), "");
  EXPECT_TRUE(Holds("painting"));
}

// The look that both uses leave, the same in play and after a restart.
struct Finish {
  std::string item;
  std::vector<std::string> pieces;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::string> gone;
};

void PrintTo(const Finish& finish, std::ostream* out) { *out << finish.item; }

const Finish kFinishes[] = {
    {"coinpurse2",
     {"lemonacid", "foil"},
     {"spr_coinpurse2_nut4", "spr_coinpurse2_redball"},
     {"inv_coinpurse2_state_foil", "inv_coinpurse2_state_lemonacid"}},
    {"brokenhotairgun2",
     {"powerbutton", "battery"},
     {"spr_brokenhotairgun2_battery", "spr_brokenhotairgun2_powerbutton", "spr_brokenhotairgun2_hotairgun",
      "inv_brokenhotairgun2_state_battery", "inv_brokenhotairgun2_state_button"}},
    {"damagedpainting2",
     {"acetone", "handkerchief"},
     {"spr_damagedpainting2_painting"},
     {"inv_damagedpainting2_state_acetone", "inv_damagedpainting2_state_handkerchief"},
     {"anm_damagedpainting2_use_acetone"}},
    // The ladder's own animation stays hidden after a restart, as it is in play.
    {"brokenstepladder2",
     {"screwdriver", "ladderstep"},
     {"spr_brokenstepladder2_stepladder", "spr_brokenstepladder2_step", "inv_brokenstepladder2_state_step"},
     {"inv_brokenstepladder2_state_screwdriver", "spr_brokenstepladder2_stepladder_withoutbolts",
      "anm_brokenstepladder_hh", "anm_brokenstepladder_use_screwdriver"}},
    {"dirtycauldron2",
     {"cleaner", "metalbrush"},
     {"spr_dirtycauldron2_cauldron"},
     {"inv_dirtycauldron2_state_brush", "inv_dirtycauldron2_state_powder"}},
};

// Each compound item once it is finished: what must show, hide or be gone.
class FinishedCompoundItem : public CompoundItems, public testing::WithParamInterface<Finish> {
 protected:
  void ExpectFinished() {
    for (const std::string& object : GetParam().shown) EXPECT_TRUE(obj(object).Visible()) << object;
    for (const std::string& object : GetParam().hidden) EXPECT_FALSE(obj(object).Visible()) << object;
    for (const std::string& object : GetParam().gone) EXPECT_FALSE(obj(object).Exists()) << object;
  }
};

TEST_P(FinishedCompoundItem, LooksTheSameInPlayAndAfterARestart) {
  StartWith(GetParam().item);
  OpenItem(item);
  Fit(GetParam().pieces[0]);
  EXPECT_TRUE(obj("inv_" + item).Exists());
  Fit(GetParam().pieces[1]);
  ExpectFinished();
  Restart();
  ExpectFinished();
}

INSTANTIATE_TEST_SUITE_P(SecondChapter, FinishedCompoundItem, testing::ValuesIn(kFinishes),
                         testing::PrintToStringParamName());

// The mended recorder, ready to be taken, takes the whole recorder's place rather than lying over it.
TEST_F(CompoundItems, TheMendedRecorderStandsAloneInItsCloseUp) {
  item = "portablecassetterecorder3";
  StartAt("clk_portablecasseterecorder3opn", kRoom);
  OpenItem(item);
  for (const char* piece : {"unwoundcassette", "powerbutton3", "pencil"}) Fit(piece);
  play().Settle();
  const auto finished = [this] {
    // Nothing of the recorder as it was drawn before, its body and keys included, shows beside it.
    const Obj whole = obj("obj_portablecassetterecorder3_whole");
    return obj("spr_portablecassetterecorder3_readycassetterecorder").Visible() && whole.Exists() &&
           !whole.Visible();
  };
  EXPECT_TRUE(finished());
  Restart();
  OpenItem(item);
  EXPECT_TRUE(finished());
  Click("gfx_portablecassetterecorder3_readycassetterecorder");
  EXPECT_TRUE(Holds("readycassetterecorder"));
}

TEST_F(CompoundItems, ThePurseShowsEachRemedyOnItsIconAndKeepsItsSecondFind) {
  StartWith("coinpurse2");
  OpenItem(item);
  Fit("foil");
  EXPECT_TRUE(obj("inv_coinpurse2_state_foil").Visible());
  EXPECT_FALSE(obj("inv_coinpurse2_state_lemonacid").Visible());
  Fit("lemonacid");

  Click(Sprite("nut4"));
  EXPECT_TRUE(Holds("nut"));
  EXPECT_TRUE(obj("inv_nut4").Visible());
  EXPECT_TRUE(Holds(item));
  EXPECT_EQ(interface().GetCurrentComplexInv(), "inv_complex_coinpurse2");
  Restart();
  EXPECT_TRUE(Holds("nut"));
  OpenItem(item);
  Click(Sprite("redball"));
  EXPECT_FALSE(Holds(item));
  EXPECT_TRUE(Holds("redball"));
}

TEST_F(CompoundItems, TheLadderIsBoltedUpOnFilmAndTheFilmPutAway) {
  StartWith("brokenstepladder2");
  OpenItem(item);
  Fit("ladderstep");
  EXPECT_TRUE(obj("anm_brokenstepladder_hh").Visible());
  Fit("screwdriver");
  EXPECT_TRUE(Done("use_screwdriver"));
  EXPECT_EQ(obj("vid_brokenladder_screwdriver").Parent(), "");
  EXPECT_TRUE(CanClick(Sprite("stepladder")));
}

}  // namespace
}  // namespace sb
