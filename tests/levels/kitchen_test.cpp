#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/mg_makesandwich3/recipe_rules.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kKitchen[] = "rm_kitchen3";
constexpr char kTable[] = "gzz_kitchen3_diningtable3";
constexpr char kSill[] = "gzz_kitchen3_widewindowsill3";
constexpr char kOven[] = "gzz_kitchen3_oven3";
constexpr char kStands[] = "gzz_kitchen3_kitchenstands3";
constexpr char kSandwichGate[] = "gmg_kitchen3_makesandwich3";
constexpr char kParents[] = "anm_kitchen3_static_parents";

// The kitchen and the small search on its windowsill.
class KitchenTest : public StoryTest {
 protected:
  void Find(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      const std::string find = std::string("spr_widewindowsill3_") + key;
      WaitFor(find);
      Click(find);
    }
  }
  bool Black() const { return obj(kKitchen).GetColor() == Color{0, 0, 0}; }
};

// The welcome starts while the kitchen is being entered; it belongs to the kitchen, and ends there, with the
// room's remark for its first visit, which the visit itself does not say.
TEST_F(KitchenTest, TheParentsWelcomeOnTheWayInAndHandOverTheRecipe) {
  StartAt("opn_kitchen3", "rm_kiosk2");
  GoTo(kKitchen);
  WaitFor("obj_int_dialog_character_input");
  EXPECT_EQ(obj("dlg_kitchen3_parents1").Parent(), kKitchen);
  EXPECT_FALSE(CanClick(kOven));
  EXPECT_TRUE(Done("opn_kitchen3"));
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_opn_kitchen3");
  TalkThrough();
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_kitchen3");
  EXPECT_TRUE(Done("dlg_kitchen3_parents1") && Done("get_recipe3"));
  EXPECT_TRUE(Holds("recipe3") && CanClick(kOven));
  EXPECT_FALSE(obj(kParents).IsShown());
  EXPECT_FALSE(obj("int_dialog_character").IsShown());

  Restart();
  play().Wait(1);
  EXPECT_FALSE(obj("int_dialog_character").IsShown()) << "nothing to say twice";
  EXPECT_TRUE(Holds("recipe3") && CanClick(kOven) && !obj(kParents).IsShown());
}

TEST_F(KitchenTest, AWelcomeSkippedAtOnceStillGivesTheRecipeOnce) {
  StartAt("opn_kitchen3", kKitchen);
  SkipTalk();
  play().Wait(1);
  EXPECT_TRUE(Holds("recipe3") && Done("get_recipe3"));
  EXPECT_EQ(std::ranges::count(play().Items(), "inv_recipe3"), 1);
  EXPECT_FALSE(obj(kParents).IsShown());
}

// The taxi and the snowball open the toy chest in either order; inside it lies a search that survives
// leaving the zone and a restart, and gives the oven mitt.
TEST_F(KitchenTest, TheToyChestOpensForTheTaxiAndTheSnowballAndHoldsASearch) {
  StartAt("get_snowball3", kKitchen);
  ASSERT_TRUE(Holds("toytaxi")) << "from Jacob's house";
  Click(kTable);
  Click("spr_diningtable3_snowball3");
  CloseZone();
  Click(kSill);
  Click("spr_widewindowsill3_basil");
  Use("snowball3", "gfx_widewindowsill3_snowball3_zone");
  EXPECT_FALSE(CanClick("spr_widewindowsill3_aaa"));
  Use("toytaxi", "gfx_widewindowsill3_toytaxi_zone");
  Find({"aaa", "bbb"});
  CloseZone();
  // In the room too the taxi and the snowball went with the lid that held them.
  const auto lid_bare = [this] {
    return !obj("spr_kitchen3_zz_widewindowsill3_toytaxi").IsShown() &&
           !obj("spr_kitchen3_zz_widewindowsill3_snowball3").IsShown();
  };
  EXPECT_TRUE(obj("spr_kitchen3_zz_widewindowsill3_chest_open").IsShown() && lid_bare());

  Restart();
  EXPECT_TRUE(obj("spr_kitchen3_zz_widewindowsill3_chest_open").IsShown() && lid_bare());
  EXPECT_FALSE(obj("spr_kitchen3_zz_widewindowsill3_chest_closed").IsShown());
  Click(kSill);
  EXPECT_FALSE(obj("spr_widewindowsill3_aaa").Exists() || obj("spr_widewindowsill3_bbb").Exists());
  EXPECT_FALSE(obj("spr_widewindowsill3_toytaxi_patch").IsShown());
  Find({"ccc", "ddd", "eee", "fff"});
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().Settle();
  EXPECT_TRUE(Holds("tack") && Done("win_widewindowsill3"));
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kSill)) << "the basil was taken, so the sill is done";
}

// The mitt opens the oven; the glass rose from it opens the stands. The recipe's close-up turns the ham,
// the bread and the basil into the makings, which take the player to the counter with the timer still in
// the stands: they close through the zone frame, and open again on the way back.
TEST_F(KitchenTest, TheRecipeLeadsToTheCounterAndTheStandsOpenAgainAfterwards) {
  StartAt("use_tack", kKitchen);
  Click(kOven);
  Use("tack", "gfx_oven3_tack_zone");
  Click("spr_oven3_ham");
  Click("spr_oven3_stainedglassrose");
  EXPECT_TRUE(obj("spr_kitchen3_zz_oven_ovendooropen_patch").IsShown());
  CloseZone();
  Click(kStands);
  Use("stainedglassrose", "gfx_kitchenstands3_stainedglassrose_zone");
  Click("spr_kitchenstands3_freshbread");
  CloseZone();

  OpenItem("recipe3");
  WaitForStep("clk_recipe3opn");
  for (const char* item : {"ham", "freshbread", "basil"})
    Use(item, std::string("gfx_recipe3_") + item + "_zone");
  WaitFor("spr_recipe3_productset");
  Click("spr_recipe3_productset");
  play().Wait(1);
  EXPECT_TRUE(Holds("productset") && !Holds("recipe3"));

  Click(kStands);
  Use("productset", "gfx_kitchenstands3_productset_zone");
  play().WaitUntil([&] { return play().Room() == "mg_makesandwich3"; }, "the counter");
  EXPECT_FALSE(common().IsInSubRoom());

  GoTo(kKitchen);
  EXPECT_TRUE(CanClick(kSandwichGate));
  Click(kStands);
  ASSERT_TRUE(common().IsInSubRoom()) << "the stands open again";
  Click("spr_kitchenstands3_timer");
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_FALSE(CanClick(kStands));
  Restart();
  EXPECT_TRUE(Holds("timer") && obj("spr_kitchen3_zz_kitchenstands3_mg").IsShown());
  EXPECT_FALSE(CanClick(kStands));
}

// What the counter lets the player put on a sandwich: the things that its recipe steps drop in place of the
// knife, named as the steps name them ("use_ham1" lays the ham).
std::vector<std::string> FillingsOfTheCounter() {
  std::vector<std::string> fillings;
  for (int step = 0; step < RecipeRules::kSteps; ++step) {
    std::string name = RecipeRules::NameOf(static_cast<RecipeRules::Step>(step));
    if (!name.starts_with("use_") || name.starts_with("use_knife")) continue;
    name = name.substr(4);
    while (std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    if (std::ranges::find(fillings, name) == fillings.end()) fillings.push_back(name);
  }
  return fillings;
}

// Grandma's card is read in its close-up: it names, in words on the card, everything that the counter's
// recipe puts into the sandwiches, and none of its lines leaves the card.
TEST_F(KitchenTest, TheRecipeCardNamesEveryFillingOfTheCounter) {
  StartAt("use_tack", kKitchen);
  OpenItem("recipe3");
  WaitForStep("clk_recipe3opn");
  std::string written;
  const Rect card = obj("anm_recipe3_hh").BoundsIn();
  for (const char* text : {"txt_recipe3_title", "txt_recipe3_steps"}) {
    ASSERT_TRUE(obj(text).IsShown()) << text;
    written += obj(text).ShownText() + "\n";
    const Rect lines = obj(text).BoundsIn();
    EXPECT_TRUE(lines.x >= card.x && lines.y >= card.y && lines.x + lines.w <= card.x + card.w &&
                lines.y + lines.h <= card.y + card.h)
        << text;
  }
  std::ranges::transform(written, written.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::vector<std::string> fillings = FillingsOfTheCounter();
  EXPECT_EQ(fillings.size(), 5u);
  for (const std::string& filling : fillings) EXPECT_NE(written.find(filling), std::string::npos) << filling;
}

// A skipped counter ends as a played one does: the ham, the cheese and the loaf are cut down to their ends
// beside the finished sandwiches, and stay so after a restart.
TEST_F(KitchenTest, ASkippedCounterLeavesOnlyTheEndsOfTheMakings) {
  StartAt("use_productset", "mg_makesandwich3");
  const auto charged = [&] { return level().interface.ButtonSkipGetTime() <= 0 && CanClick(kGameSkip); };
  play().WaitUntil(charged, "the skip button", Driver::kPatienceSeconds);
  Click(kGameSkip);
  WaitForStep("win_makesandwich3");
  for (const char* when : {"skipped", "reloaded"}) {
    SCOPED_TRACE(when);
    WaitFor("spr_makesandwich3_coldsandwiches");
    for (const char* making : {"ham", "cheese", "bread"}) {
      EXPECT_EQ(scene()[std::string("anm_makesandwich3_") + making].Alpha(), 0) << making;
      EXPECT_EQ(scene()[std::string("spr_makesandwich3_") + making + "_end"].Alpha(), 1) << making;
    }
    Restart();
  }
}

// Back from the counter with the cold sandwiches: into the oven, the timer on its hook, and a warm bake.
TEST_F(KitchenTest, TheOvenWarmsTheSandwiches) {
  StartAt("use_coldsandwiches", kKitchen);
  Click(kOven);
  EXPECT_FALSE(CanClick("spr_oven3_daddysandwiches"));
  Use("coldsandwiches", "gfx_oven3_coldsandwiches_zone");
  Use("timer", "gfx_oven3_timer_zone");
  EXPECT_FALSE(CanClick("spr_oven3_daddysandwiches")) << "not before the oven has run";
  Click("gfx_oven3_clk_startoven_zone");
  EXPECT_TRUE(Shown("anm_oven3_timer")) << "the timer runs on its hook";
  WaitFor("spr_oven3_daddysandwiches");
  Click("spr_oven3_daddysandwiches");
  EXPECT_TRUE(Holds("daddysandwiches"));
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kOven));
  Restart();
  EXPECT_TRUE(Holds("daddysandwiches") && obj("spr_kitchen3_zz_oven_timer").IsShown());
}

// The sandwiches on the table start the closing film at once; its end reports the story complete and
// hands over to the credits, which record the win and leave the saved room as it was.
TEST_F(KitchenTest, TheSandwichesOnTheTableEndTheStory) {
  StartAt("use_daddysandwiches", kKitchen);
  Click(kTable);
  Use("daddysandwiches", "gfx_diningtable3_daddysandwiches_zone");
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_EQ(interface().GetDialogVideoActive(), "vid_kitchen3_vid_outro3lvl");
  EXPECT_TRUE(Done("use_daddysandwiches"));
  SkipVideo();
  play().WaitUntil([&] { return play().Room() == "rm_credits"; }, "the credits");
  EXPECT_TRUE(Done("clk_outro3") && Black());
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, kKitchen);
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).common.gamewin);
  EXPECT_FALSE(profile_state().Of(ProgressType::kStd).common.gamestart);
  EXPECT_TRUE(profile_state().complete_all_progress.at("main_game").done);
  WaitFor("obj_credits_btn_quit");
  Click("obj_credits_btn_quit");
  play().WaitUntil([&] { return InMenu(); }, "the menu");
}

// A game saved with the sandwiches on the table and the film unseen plays the film on entry, in a black
// kitchen, however often it is entered, until the film has ended once.
TEST_F(KitchenTest, AnUnseenClosingFilmPlaysOnEveryEntry) {
  StartAt("clk_outro3", kKitchen);
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_TRUE(Black());
  EXPECT_TRUE(obj("spr_kitchen3_zz_diningtable_daddysandwiches").IsShown());
  Restart();
  WaitFor("obj_int_dialog_video_skip");
  EXPECT_FALSE(Done("clk_outro3"));
}

}  // namespace
}  // namespace sb
