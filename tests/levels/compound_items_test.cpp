#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/draw/draw_list.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "platform/media/bitmap.h"
#include "platform/media/viewport.h"

#include "tests/levels/chapter_close_ups_fixture.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kRoom[] = "rm_entrypoint";

// The look that a finished item leaves: what must show, hide or be gone.
struct Look {
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::string> gone;
  // Parts that stay to be seen on the finished item: where each went in looks otherwise than before.
  std::vector<std::string> seen;
};

// A compound item of either chapter: how its close-up is taken up, the parts that go in, and what it gives.
struct Recipe {
  ProgressType chapter;
  std::string item;
  std::string mended;  // The name on its plaque once mended, where it is not the item's own.
  std::vector<std::string> parts;
  std::vector<std::string> yields;  // What the player holds once it is taken.
  std::string start;                // The step that the game is taken up at, where it is not the opening.
  std::string opening;              // The step that the first look does, where it is not "clk_<item>opn".
  bool first_look_opens = true;
  std::vector<std::string> first;   // Presses that come before the parts can go in.
  std::vector<std::string> clicks;  // Steps that follow the parts before the item can be taken.
  std::vector<std::string> takes;   // Pressed to take each yield, where it is not the yield's sprite.
  Look finished;                    // After the parts went in from the last to the first, where it matters.

  std::string Opening() const { return opening.empty() ? "clk_" + item + "opn" : opening; }
  std::string Start() const { return start.empty() ? Opening() : start; }
  std::vector<std::string> Takes() const {
    if (!takes.empty()) return takes;
    std::vector<std::string> sprites;
    for (const std::string& yield : yields) sprites.push_back("spr_" + item + "_" + yield);
    return sprites;
  }
};

void PrintTo(const Recipe& recipe, std::ostream* out) { *out << recipe.item; }

constexpr ProgressType kStory = ProgressType::kStd;
constexpr ProgressType kBonus = ProgressType::kExt;

const Recipe kRecipes[] = {
    {.chapter = kStory,
     .item = "taxishape1",
     .mended = "Toy Taxi",
     .parts = {"waxstick", "hotcigarettelighter"},
     .yields = {"taxi"}},
    {.chapter = kStory,
     .item = "musicbox1",
     .parts = {"roundsnowflake", "trianglesnowflake"},
     .yields = {"smallkey", "tie"}},
    {.chapter = kStory,
     .item = "brokensnowman1",
     .mended = "Little Snowman",
     .parts = {"tie", "cylinderhat", "carrot", "coalpieces"},
     .yields = {"littlesnowman"}},
    {.chapter = kStory,
     .item = "brokenremotecontrol1",
     .mended = "Remote Control",
     .parts = {"batteries", "insulatingtape"},
     .yields = {"remotecontrol"},
     .first = {"brokenremotecontrol1"}},
    {.chapter = kStory,
     .item = "lostbox1",
     .mended = "Labeled Parcel",
     .parts = {"seal", "invoiceoriginal"},
     .yields = {"box"}},
    {.chapter = kStory,
     .item = "burntgarland2",
     .mended = "String of Lights",
     .parts = {"solderingiron", "solder"},
     .yields = {"garland"},
     .first = {"burntgarland2"}},
    {.chapter = kStory,
     .item = "coinpurse2",
     .parts = {"foil", "lemonacid"},
     .yields = {"nut", "redball"},
     .takes = {"spr_coinpurse2_nut4", "spr_coinpurse2_redball"},
     .finished = {.shown = {"spr_coinpurse2_nut4", "spr_coinpurse2_redball"},
                  .hidden = {"inv_coinpurse2_state_foil", "inv_coinpurse2_state_lemonacid"}}},
    {.chapter = kStory,
     .item = "brokenhotairgun2",
     .mended = "Hot-Air Gun",
     .parts = {"battery", "powerbutton"},
     .yields = {"hotairgun"},
     .finished = {.shown = {"spr_brokenhotairgun2_battery", "spr_brokenhotairgun2_powerbutton",
                            "spr_brokenhotairgun2_hotairgun", "inv_brokenhotairgun2_state_battery",
                            "inv_brokenhotairgun2_state_button"}}},
    {.chapter = kStory,
     .item = "damagedpainting2",
     .mended = "Painting of a Cottage",
     .parts = {"handkerchief", "acetone"},
     .yields = {"painting"},
     .finished = {.shown = {"spr_damagedpainting2_painting"},
                  .hidden = {"inv_damagedpainting2_state_acetone", "inv_damagedpainting2_state_handkerchief"},
                  .gone = {"anm_damagedpainting2_use_acetone"}}},
    // The ladder's own animation stays hidden after a restart, as it is in play.
    {.chapter = kStory,
     .item = "brokenstepladder2",
     .mended = "Stepladder",
     .parts = {"ladderstep", "screwdriver"},
     .yields = {"stepladder"},
     .finished = {.shown = {"spr_brokenstepladder2_stepladder", "spr_brokenstepladder2_step",
                            "inv_brokenstepladder2_state_step"},
                  .hidden = {"inv_brokenstepladder2_state_screwdriver",
                             "spr_brokenstepladder2_stepladder_withoutbolts", "anm_brokenstepladder_hh",
                             "anm_brokenstepladder_use_screwdriver"}}},
    {.chapter = kStory,
     .item = "dirtycauldron2",
     .mended = "Clean Cauldron",
     .parts = {"metalbrush", "cleaner"},
     .yields = {"cauldron"},
     .finished = {.shown = {"spr_dirtycauldron2_cauldron"},
                  .hidden = {"inv_dirtycauldron2_state_brush", "inv_dirtycauldron2_state_powder"}}},
    {.chapter = kStory,
     .item = "portablecassetterecorder3",
     .mended = "Mended Recorder",
     .parts = {"unwoundcassette", "powerbutton3", "pencil"},
     .yields = {"readycassetterecorder"},
     .opening = "clk_portablecasseterecorder3opn",
     .takes = {"gfx_portablecassetterecorder3_readycassetterecorder"}},
    {.chapter = kStory,
     .item = "passbase3",
     .mended = "Office Pass",
     .parts = {"glue3", "seal3", "secretaryphoto"},
     .yields = {"pass3"},
     .takes = {"gfx_passbase3_pass3"},
     .finished = {.shown = {"spr_passbase3_pass3"}, .seen = {"secretaryphoto", "seal3"}}},
    {.chapter = kBonus,
     .item = "brokenhookext",
     .mended = "Rope with Hook",
     .parts = {"ropeext", "hookpartext"},
     .yields = {"ropehookext"}},
    // The compass forms once its parts are in.
    {.chapter = kBonus,
     .item = "specialcompassext",
     .mended = "Magic Compass",
     .parts = {"gemstoneext", "magicpowderext"},
     .yields = {"magiccompasext"},
     .start = "use_gemstoneext",
     .first_look_opens = false},
    {.chapter = kBonus,
     .item = "listofmischiefext",
     .mended = "Set for Making Amends",
     .parts = {"warmwaterext", "spongeext", "scissorsext"},
     .yields = {"correctionalsetext"},
     .opening = "clk_listofmischiefopn"},
    {.chapter = kBonus,
     .item = "brokengnomeext",
     .mended = "Grumbler Gnome",
     .parts = {"goldenglueext", "polishingdiscext"},
     .yields = {"grumblergnomeext"},
     .takes = {"gfx_brokengnomeext_grumblergnomeext"}},
    {.chapter = kBonus,
     .item = "heartbaseext",
     .mended = "Crystal Heart",
     .parts = {"crystalext", "hammerext"},
     .yields = {"crystalheartext"},
     .clicks = {"heartbaseintext1", "heartbaseintext2", "heartbaseintext3"}},
    {.chapter = kBonus,
     .item = "brokenprunerext",
     .mended = "Pruners",
     .parts = {"screwext", "coinext"},
     .yields = {"prunerext"}},
    {.chapter = kBonus,
     .item = "travelerslampext",
     .mended = "Traveller's Kit",
     .parts = {"dungeonmapext", "wickext", "oilext", "matchesext"},
     .yields = {"travelerskitext"},
     .first = {"travelerslampnoteext"},
     .takes = {"gfx_travelerslampext_travelerskitext"}},
    {.chapter = kBonus,
     .item = "incompletedetectivesetext",
     .mended = "Detective Set",
     .parts = {"glovesext", "loupeext"},
     .yields = {"detectivesetext"},
     .first = {"incompletedetectivesetextopncase"},
     .takes = {"gfx_incompletedetectivesetext_detectivesetext"}},
    {.chapter = kBonus,
     .item = "strangenoteext",
     .mended = "Juscelina's Path",
     .parts = {"candleext", "flintext"},
     .yields = {"juscelinespathext"},
     .clicks = {"candleflint"},
     .takes = {"gfx_strangenoteext_juscelinespathext"}},
};

// Each compound item of both chapters, opened in the bar and put together as its recipe says.
class EveryCompoundItem : public ChapterCloseUps, public testing::WithParamInterface<Recipe> {
 protected:
  void Begin() {
    chapter = GetParam().chapter;
    StartAt(GetParam().Start(), GetParam().item);
    ASSERT_TRUE(Holds(item)) << "its take comes before its opening";
    OpenItem(item);
    EXPECT_EQ(Done(GetParam().Opening()), GetParam().first_look_opens);
    for (const std::string& click : GetParam().first) {
      EXPECT_FALSE(CanClick(Place(GetParam().parts.front())));
      Click(Place("clk_" + click));
    }
    // A note that a step opens is put down again.
    if (const std::string page = "spr_inv_complex_" + item + "_note"; obj(page).IsShown()) Click(page);
  }
  // The steps after the parts, each of which its predecessor offers.
  void ClickThrough() {
    for (const std::string& click : GetParam().clicks) {
      EXPECT_FALSE(CanClick(FirstTake()));
      Click(Place("clk_" + click));
      EXPECT_TRUE(Done("clk_" + click));
    }
  }
  std::string FirstTake() const { return GetParam().Takes().front(); }
  void ExpectSpent() {
    EXPECT_FALSE(Holds(item));
    EXPECT_EQ(interface().GetCurrentComplexInv(), "");
    for (const std::string& part : GetParam().parts) EXPECT_FALSE(Holds(part)) << part;
    for (const std::string& yield : GetParam().yields) EXPECT_TRUE(Holds(yield)) << yield;
  }
};

TEST_P(EveryCompoundItem, GivesItsYieldOnlyAfterTheLastPartAndKeepsItAcrossARestart) {
  Begin();
  for (const std::string& part : GetParam().parts) {
    EXPECT_FALSE(CanClick(FirstTake()));
    Click(Place(part));  // Its need reaction, which changes nothing.
    Fit(part);
    EXPECT_TRUE(Done("use_" + part)) << part;
  }
  ClickThrough();
  for (const std::string& take : GetParam().Takes()) {
    EXPECT_TRUE(Holds(item));
    Click(take);
  }
  ExpectSpent();
  Restart();
  ExpectSpent();
}

TEST_P(EveryCompoundItem, ResumesAfterEachRestartInTheOtherOrderAndClosingTakesWhatIsLeft) {
  Begin();
  const std::vector<std::string>& parts = GetParam().parts;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    Fit(*part);
    Restart();
    OpenItem(item);
    EXPECT_FALSE(obj(Place(*part)).Exists()) << *part;
  }
  ClickThrough();
  EXPECT_TRUE(CanClick(FirstTake()));
  Click(kCloseButton);
  ExpectSpent();
}

// Open, the close-up's frame names the item on its plaque, after the pointer has left the bar as well.
TEST_P(EveryCompoundItem, NamesItselfOnTheFrameWhileOpen) {
  Begin();
  play().Move("spr_int_complex_inv_impl_cloth");
  play().Wait(1);
  EXPECT_TRUE(obj("obj_int_complex_inv_impl_plate").IsShown());
  EXPECT_EQ(obj("txt_int_complex_inv_impl_name").Text(), "pop_inv_" + item);
}

// Mended and shown whole, an item goes by the name of what it has become, also when opened again after a
// restart; the name of a broken thing goes with its mending.
TEST_P(EveryCompoundItem, NamesWhatItHasBecomeOnceMended) {
  Begin();
  for (const std::string& part : GetParam().parts) Fit(part);
  ClickThrough();
  const auto plaque = [this] { return obj("txt_int_complex_inv_impl_name").ShownText(); };
  const std::string own = engine().strings.Get("pop_inv_" + item);
  const std::string expected = GetParam().mended.empty() ? own : GetParam().mended;
  EXPECT_EQ(plaque(), expected);
  Restart();
  OpenItem(item);
  EXPECT_EQ(plaque(), expected);
}

INSTANTIATE_TEST_SUITE_P(BothChapters, EveryCompoundItem, testing::ValuesIn(kRecipes),
                         testing::PrintToStringParamName());

// Each compound item whose finished look matters: the parts go in from the last to the first without a
// restart between them, and the look is the same in play and after a restart.
class FinishedCompoundItem : public EveryCompoundItem {
 protected:
  void ExpectFinished() {
    const Look& look = GetParam().finished;
    for (const std::string& object : look.shown) EXPECT_TRUE(obj(object).Visible()) << object;
    for (const std::string& object : look.hidden) EXPECT_FALSE(obj(object).Visible()) << object;
    for (const std::string& object : look.gone) EXPECT_FALSE(obj(object).Exists()) << object;
    const Bitmap finished = Screen();
    for (const auto& [part, place] : places_)
      EXPECT_GT(ShareChanged(untouched_, finished, place), kPartSeen) << part << " is not seen on it";
  }
  // Where the parts that stay to be seen go in, and the close-up before any of them did.
  void NoteTheUntouchedLook() {
    for (const std::string& part : GetParam().finished.seen) places_[part] = obj(Place(part)).BoundsIn();
    untouched_ = Screen();
  }

 private:
  static constexpr double kPartSeen = 0.1;
  static constexpr int kNoticed = 24;  // A change of colour that the eye takes in, not a faint veil's.
  Bitmap Screen() {
    DrawList list;
    play().GetScene().Draw(list);
    return play().GetPlatform().display.Render(list, engine().ApplicationWidth());
  }
  double ShareChanged(const Bitmap& before, const Bitmap& after, const Rect& field_place) const {
    const Rect place =
        Viewport(Vec2(after.width, after.height), engine().ApplicationWidth()).ToScreen(field_place);
    long changed = 0;
    long all = 0;
    for (int y = std::max(0, int(place.y)); y < std::min(after.height, int(place.y + place.h)); ++y) {
      for (int x = std::max(0, int(place.x)); x < std::min(after.width, int(place.x + place.w)); ++x) {
        const Rgba a = before.At(x, y);
        const Rgba b = after.At(x, y);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kNoticed;
        ++all;
      }
    }
    return all == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(all);
  }
  std::map<std::string, Rect> places_;
  Bitmap untouched_;
};

TEST_P(FinishedCompoundItem, LooksTheSameInPlayAndAfterARestart) {
  Begin();
  NoteTheUntouchedLook();
  const std::vector<std::string>& parts = GetParam().parts;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    Fit(*part);
    if (std::next(part) != parts.rend()) {
      EXPECT_TRUE(obj("inv_" + item).Exists());
    }
  }
  ExpectFinished();
  Restart();
  OpenItem(item);
  ExpectFinished();
}

std::vector<Recipe> WithAFinishedLook() {
  std::vector<Recipe> recipes;
  std::ranges::copy_if(kRecipes, std::back_inserter(recipes),
                       [](const Recipe& recipe) { return !recipe.finished.shown.empty(); });
  return recipes;
}

INSTANTIATE_TEST_SUITE_P(BothChapters, FinishedCompoundItem, testing::ValuesIn(WithAFinishedLook()),
                         testing::PrintToStringParamName());

// A compound item of the main story, opened in the bar once it is held.
class CompoundItems : public ChapterCloseUps {
 protected:
  CompoundItems() { chapter = ProgressType::kStd; }
  void StartWith(const std::string& compound_item) {
    StartAt("clk_" + compound_item + "opn", compound_item);
    ASSERT_TRUE(Holds(item)) << "its take comes before its opening";
  }
};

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

// What goes into a close-up and what is taken out of it say nothing afterwards, even where there are words
// for them: the first look's remark stays on the bar until the player puts it away.
TEST_F(CompoundItems, ItsPartsGoInAndTheItemComesOutWithoutAWord) {
  StartWith("taxishape1");
  for (const char* step : {"use_waxstick", "use_hotcigarettelighter", "get_taxi"}) {
    engine().strings.Set(std::string("bbt_after_") + step, "Said afterwards.");
  }
  const auto says = [this](const std::string& remark) {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark;
  };
  OpenItem(item);
  ASSERT_TRUE(says("bbt_after_clk_taxishape1opn"));
  Use("waxstick", Place("waxstick"));
  Use("hotcigarettelighter", Place("hotcigarettelighter"));
  EXPECT_TRUE(says("bbt_after_clk_taxishape1opn"));
  Click("spr_taxishape1_taxi");
  play().Settle();
  EXPECT_TRUE(Holds("taxi"));
  EXPECT_TRUE(says("bbt_after_clk_taxishape1opn"));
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

// The mended recorder, ready to be taken, takes the whole recorder's place rather than lying over it.
TEST_F(CompoundItems, TheMendedRecorderStandsAloneInItsCloseUp) {
  StartAt("clk_portablecasseterecorder3opn", "portablecassetterecorder3");
  OpenItem(item);
  const Rect was = obj("spr_portablecassetterecorder3_case").BoundsIn();
  for (const char* piece : {"unwoundcassette", "powerbutton3", "pencil"}) Fit(piece);
  play().Settle();
  // It is the same recorder, drawn to the same size in the same place.
  const Rect mended = obj("spr_portablecassetterecorder3_readycassetterecorder").BoundsIn();
  for (const auto& [edge, before, after] : {std::tuple{"left", was.x, mended.x},
                                            {"top", was.y, mended.y},
                                            {"width", was.w, mended.w},
                                            {"height", was.h, mended.h}}) {
    EXPECT_NEAR(after, before, 12) << edge;
  }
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
