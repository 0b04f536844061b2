#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/toolkit/sound_effects.h"
#include "levels/levelexp/expedition_places.h"
#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/bonus_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kRoom[] = "rm_outsidehouseext";
constexpr char kDoorGate[] = "gzz_outsidehouseext_juscelinasdoorext";
constexpr char kCellarGate[] = "gzz_outsidehouseext_basemententranceext";
constexpr char kGnomesGate[] = "gzz_outsidehouseext_gardengnomesext";
constexpr char kWindowGate[] = "gzz_outsidehouseext_tailorswindowext";
constexpr char kBasementGate[] = "gho_outsidehouseext_basementext";
constexpr char kJuscelinasHouse[] = "grm_outsidehouseext_juscelinashouseext";
constexpr char kTailorsHouse[] = "grm_outsidehouseext_tailorshouseext";
constexpr char kCutterRoot[] = "obj_tailorswindiwext_interactive_root";
constexpr char kCutter[] = "spr_tailorswindowext_glasscutter";
constexpr char kCutterShadow[] = "spr_tailorswindowext_glasscutter_sh";
constexpr char kCutStep[] = "clk_tailorswindowintext";
constexpr char kWayBack[] = "grm_outsidehouseext_outsideparkext";

// What a restart must give back: the steps done, the items held and what the player can reach from the
// street.
struct Progress {
  std::vector<std::string> done;
  std::vector<std::string> held;
  std::vector<std::string> reachable;
  bool operator==(const Progress&) const = default;
};

// The street outside the houses, taken up from a saved game in it, with the tutorials answered.
class OutsideHouseTest : public BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    StartAs(kPlayer);
    profile_state().Of(ProgressType::kStd).common.gamewin = true;
  }

  // A saved game with every step before `step` done, standing in the street.
  void ResumeAt(const std::string& step) {
    std::vector<std::string> done = BonusWalkthrough();
    done.erase(std::ranges::find(done, step), done.end());
    ::sb::Progress& bonus = profile_state().Of(ProgressType::kExt);
    bonus.steps.clear();
    for (const std::string& name : done) bonus.steps[name] = {.done = true};
    for (const std::string tutorial : {"tutorial_question", "tutorial_mg2"})
      bonus.steps[tutorial].done = true;
    bonus.common.gamestart = true;
    bonus.common.chapter = "levelext";
    bonus.common.currentroom = kRoom;
    if (saved_cut) bonus.steps[kCutStep].state = *saved_cut;
    common().SaveProfiles();
    RestartInStreet();
  }
  void RestartInStreet() {
    ContinueBonus();
    ASSERT_EQ(play().Room(), kRoom);
    WaitFor(kWayBack);
  }
  // The glass cutter comes from Juscelina's house; until her house gives it, the test brings its picture.
  void GiveCutter() {
    if (!obj("inv_cutterext").Exists())
      ld().CopyObj("inv_tweezersext", "inv_cutterext", ObjectKind::kSprite, "levelext_inv_hub");
    Give("cutterext");
  }
  // The warnings among the problems so far; there may be no others.
  std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const std::string& problem : TakeProblems()) {
      if (problem.find("WARNING:") != std::string::npos) {
        warnings.push_back(problem);
      } else {
        ADD_FAILURE() << problem;
      }
    }
    return warnings;
  }

  Progress Snapshot() const {
    Progress now;
    for (const std::string& step : BonusWalkthrough())
      if (Done(step)) now.done.push_back(step);
    for (const char* item :
         {"latchext", "lockplateext", "gnomeshandext", "angelext", "tweezersext", "snowflakeext",
          "doorknockerext", "nimbusext", "moulinetext", "grumblergnomeext", "cutterext"})
      if (Holds(item)) now.held.push_back(item);
    for (const char* gate : {kDoorGate, kCellarGate, kGnomesGate, kWindowGate, kBasementGate,
                             kJuscelinasHouse, kTailorsHouse, kWayBack})
      if (CanClick(gate)) now.reachable.push_back(gate);
    return now;
  }
  // Quits and comes back, and finds everything as it was, seen from the street.
  void ExpectRestartKeepsAll() {
    if (!common().current_zz.empty()) CloseZone();
    const Progress before = Snapshot();
    RestartInStreet();
    const Progress after = Snapshot();
    EXPECT_EQ(after.done, before.done);
    EXPECT_EQ(after.held, before.held);
    EXPECT_EQ(after.reachable, before.reachable);
  }
  // A press on the window's glass, while the cutter stands ready.
  void Cut() {
    WaitFor(kCutterRoot);
    Click(kCutterRoot);
    play().Settle();
  }
  void ExpectAt(const char* object, Vec2 point) const {
    EXPECT_NEAR(obj(object).Pos().x, point.x, 0.01) << object;
    EXPECT_NEAR(obj(object).Pos().y, point.y, 0.01) << object;
  }
  // Whether the exit's highlight is on the phone's list of pulsing exits.
  bool IsLit(const std::string& exit) const {
    for (const GateLightEntry& row : level().port.GetCurListGates())
      if (row.focus == exit + "_focus") return row.lit;
    ADD_FAILURE() << exit << " has no highlight";
    return false;
  }
  int SavedPoint() const {
    const SavedValue& state = profile_state().Of(ProgressType::kExt).steps[kCutStep].state;
    return state.IsNothing() ? 0 : static_cast<int>(state.Items().at(0).Number());
  }

  std::optional<SavedValue> saved_cut;
};

SavedValue Cutter(std::vector<int> points) {
  std::vector<SavedValue> items;
  for (const int point : points) items.push_back(SavedValue(point));
  return SavedValue::List(items);
}

TEST_F(OutsideHouseTest, TheBasementOpensOnThePlateAndTheSnowflakeAndTheKnockerOpensHerDoor) {
  ResumeAt("opn_outsidehouseext");
  EXPECT_TRUE(Done("opn_outsidehouseext"));
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_outsidehouseext_env")));
  EXPECT_FALSE(CanClick(kBasementGate) || CanClick(kJuscelinasHouse) || CanClick(kTailorsHouse));
  EXPECT_TRUE(IsLit(kWayBack));
  EXPECT_FALSE(IsLit(kJuscelinasHouse));
  ExpectRestartKeepsAll();
  // The tenth miniature hides on her windowsill.
  Click("anm_morphcollect_10");
  play().Wait(2);
  EXPECT_TRUE(profile_state().achievements.miniature[9]);

  Click(kDoorGate);
  Click("spr_juscelinasdoorext_latchext");
  EXPECT_TRUE(Holds("latchext"));
  EXPECT_FALSE(obj("spr_juscelinasdoorext_latchext_sh").Exists());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor_latchext").Exists());
  // The snowflake will not come off by hand.
  EXPECT_FALSE(CanClick("spr_juscelinasdoorext_snowflakeext"));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kGnomesGate);
  Click("spr_gardengnomesext_lockplateext");
  EXPECT_TRUE(Holds("lockplateext"));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kCellarGate);
  EXPECT_FALSE(CanClick("spr_basemententranceext_angelext"));
  Use("latchext", "gfx_basemententranceext_latchext_zone");
  EXPECT_TRUE(Done("use_latchext") && !Holds("latchext"));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_basemententrance_angelext").IsShown());
  Click("spr_basemententranceext_gnomeshandext");
  ExpectRestartKeepsAll();
  Click(kCellarGate);
  EXPECT_TRUE(obj("spr_basemententranceext_angelext_sh").IsShown());
  Click("spr_basemententranceext_angelext");
  EXPECT_TRUE(Holds("gnomeshandext") && Holds("angelext"));
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_basemententrance_angelext").Exists());
  // The snowflake's keyhole is only there once the plate is in.
  EXPECT_FALSE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_TRUE(obj("spr_basemententranceext_cap").IsShown());
  EXPECT_FALSE(obj("anm_basemententranceext_use_capdoor").Exists());
  EXPECT_TRUE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  EXPECT_FALSE(CanClick(kBasementGate));
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kGnomesGate);
  EXPECT_FALSE(CanClick("spr_gardengnomesext_tweezersext"));
  Use("gnomeshandext", "gfx_gardengnomesext_gnomeshandext_zone");
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_gardengnomes_gnome2_hand1_1").IsShown());
  Click("spr_gardengnomesext_tweezersext");
  EXPECT_TRUE(Holds("tweezersext"));
  CloseZone();

  // The tweezers lift the snowflake straight into the bag.
  Click(kDoorGate);
  Use("tweezersext", "gfx_juscelinasdoorext_tweezersext_zone");
  EXPECT_TRUE(Done("use_tweezersext") && Done("get_snowflakeext"));
  EXPECT_TRUE(Holds("snowflakeext") && !Holds("tweezersext"));
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor_snowflakeext").Exists());
  CloseZone();
  ExpectRestartKeepsAll();

  Click(kCellarGate);
  Use("snowflakeext", "gfx_basemententranceext_snowflakeext_zone");
  // The cellar is done with: it closes, and the doors stand open on the basement.
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kCellarGate));
  EXPECT_TRUE(CanClick(kBasementGate));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_basemententrance_door1_open").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_basemententrance_door1").Exists());
  ExpectRestartKeepsAll();
  // The way down leads into the basement, and back up into the street.
  Click(kBasementGate);
  WaitForRoom("ho_basementext");
  Click("grm_basementext_outsidehouseext");
  WaitForRoom(kRoom);

  // Back from the basement with the knocker: its gate stays shut.
  profile_state().Of(ProgressType::kExt).steps["opn_basementext"].done = true;
  profile_state().Of(ProgressType::kExt).steps["win_basementext"].done = true;
  common().SaveProfiles();
  RestartInStreet();
  EXPECT_FALSE(CanClick(kBasementGate));
  Give("doorknockerext");
  Click(kDoorGate);
  Use("doorknockerext", "gfx_juscelinasdoorext_doorknockerext_zone");
  EXPECT_EQ(common().current_zz, "");
  EXPECT_TRUE(CanClick(kJuscelinasHouse));
  EXPECT_TRUE(IsLit(kJuscelinasHouse));
  EXPECT_FALSE(CanClick(kDoorGate));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_jucelinadoor_door_open").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_jucelinadoor").Exists());
  ExpectRestartKeepsAll();
  EXPECT_FALSE(CanClick(kBasementGate));
}

// A phone whose energy is enough for some kinds of action only.
struct Purse : PhoneBridge {
  bool CheckAction(const std::string& kind, const std::string&, const std::string&, bool) override {
    return kind != refuses;
  }
  std::string refuses;
};

class OutsideHouseOnPhone : public OutsideHouseTest {
 protected:
  void SetUp() override {
    options.bridge = &purse;
    OutsideHouseTest::SetUp();
  }
  Purse purse;
};

TEST_F(OutsideHouseOnPhone, WithoutEnergyForTheTakeTheLiftedSnowflakeWaitsToBeTakenByHand) {
  ResumeAt("use_tweezersext");
  Click(kDoorGate);
  purse.refuses = "get";
  Use("tweezersext", "gfx_juscelinasdoorext_tweezersext_zone");
  EXPECT_TRUE(Done("use_tweezersext"));
  EXPECT_FALSE(Done("get_snowflakeext") || Holds("snowflakeext"));
  purse.refuses.clear();
  Click("spr_juscelinasdoorext_snowflakeext");
  EXPECT_TRUE(Holds("snowflakeext"));
  ExpectRestartKeepsAll();
  // A use refused for want of energy leaves the plate in the bag and its place open.
  purse.refuses = "use";
  Click(kCellarGate);
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(Done("use_lockplateext"));
  EXPECT_TRUE(Holds("lockplateext") && CanClick("gfx_basemententranceext_lockplateext_zone"));
  EXPECT_FALSE(obj("spr_basemententranceext_cap").IsShown());
  purse.refuses.clear();
}

// The cutter's presses and the window's opening ask nothing of the energy.
TEST_F(OutsideHouseOnPhone, TheLastCutOpensTheWindowWithNoEnergyLeftForClicks) {
  saved_cut = Cutter({5});
  ResumeAt(kCutStep);
  Click(kWindowGate);
  purse.refuses = "clk";
  Cut();
  EXPECT_TRUE(Done(kCutStep));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  purse.refuses.clear();
}

TEST_F(OutsideHouseTest, WithThePlateFirstOrTheSnowflakeFirstTheBasementOpensOnTheSecond) {
  // The snowflake can only go in once the plate is there, so the plate always opens the keyhole; the gate
  // waits for both whichever way a save was left.
  ResumeAt("use_lockplateext");
  Click(kCellarGate);
  EXPECT_FALSE(CanClick("gfx_basemententranceext_snowflakeext_zone"));
  Click("gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(Done("use_lockplateext"));
  Use("lockplateext", "gfx_basemententranceext_lockplateext_zone");
  EXPECT_FALSE(CanClick(kBasementGate));
  RestartInStreet();
  EXPECT_FALSE(CanClick(kBasementGate));
  Click(kCellarGate);
  EXPECT_TRUE(obj("spr_basemententranceext_cap").IsShown());
  Use("snowflakeext", "gfx_basemententranceext_snowflakeext_zone");
  EXPECT_TRUE(CanClick(kBasementGate));
}

TEST_F(OutsideHouseTest, TheGrumblerOpensTheAppleOnTheHaloAndTheSecondSkein) {
  ResumeAt("use_grumblergnomeext");
  Give("grumblergnomeext");
  Click(kGnomesGate);
  EXPECT_FALSE(CanClick("spr_gardengnomesext_nimbusext"));
  Use("grumblergnomeext", "gfx_gardengnomesext_grumblergnomeext_zone");
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_gardengnomes_inv_gnome").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_gardengnomes_apple1").Exists());
  Click("spr_gardengnomesext_nimbusext");
  EXPECT_TRUE(Holds("nimbusext"));
  ExpectRestartKeepsAll();
  Click(kGnomesGate);
  Click("spr_gardengnomesext_moulinetext2");
  EXPECT_TRUE(Done("get_moulinetext2") && Holds("moulinetext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kGnomesGate));
  ExpectRestartKeepsAll();
}

TEST_F(OutsideHouseTest, FivePressesCutTheCircleAndOpenTheTailorsWindowAcrossLeavingAndRestarting) {
  ResumeAt("use_cutterext");
  GiveCutter();
  Click(kWindowGate);
  EXPECT_FALSE(CanClick(kCutterRoot));
  Use("cutterext", "gfx_tailorswindowext_cutterext_zone");
  EXPECT_TRUE(Done("use_cutterext"));
  ExpectAt(kCutter, CutterRules::PointAt(1));
  Cut();
  Cut();
  EXPECT_EQ(SavedPoint(), 3);

  // Leaving and coming back: the cutter stands at the third point, its shadow below and to its right.
  CloseZone();
  Click(kWindowGate);
  ExpectAt(kCutter, CutterRules::PointAt(3));
  ExpectAt(kCutterShadow, CutterRules::PointAt(3) + Vec2{5, 5});
  Cut();
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_clk_cut3ext_mmg_cutterext")));
  ExpectAt(kCutter, CutterRules::PointAt(4));

  // A restart in mid-cut keeps the cutter where it was.
  ExpectRestartKeepsAll();
  Click(kWindowGate);
  ExpectAt(kCutter, CutterRules::PointAt(4));
  Cut();
  EXPECT_FALSE(Done(kCutStep));
  Cut();
  EXPECT_TRUE(Done(kCutStep));
  // The window opens onto the tailor's house without a glow, and the zone closes of itself.
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kWindowGate));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  EXPECT_FALSE(IsLit(kTailorsHouse));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_tailorswindow_op").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_tailorswindow_glass").IsShown());
  ExpectRestartKeepsAll();
  EXPECT_FALSE(obj(kCutterRoot).IsShown());
}

// Saved cutter positions as a crash or an old save may leave them.
TEST_F(OutsideHouseTest, ASavedCutterIsCheckedAndACircleClosedBeforeTheWindowOpenedIsFinished) {
  struct BadSave {
    const char* what;
    std::vector<int> points;
  };
  for (const BadSave& bad : {BadSave{"before the first point", {0}}, BadSave{"past the last", {7}},
                             BadSave{"two points", {2, 3}}, BadSave{"nothing in it", {}}}) {
    SCOPED_TRACE(bad.what);
    saved_cut = Cutter(bad.points);
    ResumeAt(kCutStep);
    Click(kWindowGate);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("WARNING:")));
    ExpectAt(kCutter, CutterRules::PointAt(1));
    Cut();
    EXPECT_EQ(SavedPoint(), 2);
  }

  // Quitting between the fifth cut and the window's opening: the window opens when it is next looked at.
  saved_cut = Cutter({6});
  ResumeAt(kCutStep);
  EXPECT_FALSE(Done(kCutStep));
  Click(kWindowGate);
  play().Settle();
  EXPECT_TRUE(Done(kCutStep));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  EXPECT_EQ(common().current_zz, "");

  // A position saved while the cutter was never used is forgotten when the window is opened.
  saved_cut = Cutter({4});
  ResumeAt("use_cutterext");
  Click(kWindowGate);
  EXPECT_EQ(SavedPoint(), 0);
  EXPECT_THAT(Warnings(), testing::IsEmpty());
}

// The expedition comes back to the street: everything stands finished, the window open and nothing to cut.
TEST_F(BonusFixture, TheExpeditionFindsTheStreetFinishedWithTheWindowOpenAndNoCutter) {
  StartInExtras();
  Click("spr_extra_button_exp");
  WaitForRoom("rm_expeditionexp");
  const auto& places = ExpeditionPlaces();
  const auto row = static_cast<int>(std::ranges::find(places, std::string(kRoom), &ExpeditionPlace::room) -
                                    places.begin());
  for (int page = 1; page < row / 4 + 1; ++page) {
    Click("spr_expeditionexp_button_rooms_arrow_right");
    play().Wait(1);
  }
  Click("spr_expeditionexp_room_back_" + std::to_string(row + 1));
  WaitForRoom(kRoom);
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_tailorswindow_op").IsShown());
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_jucelinadoor_door_open").IsShown());
  EXPECT_FALSE(obj(kCutterRoot).IsInputEnabled());
  // Only the expedition's own way back leads out.
  for (const char* gate : {kDoorGate, kCellarGate, kGnomesGate, kWindowGate, kBasementGate, kJuscelinasHouse,
                           kTailorsHouse, kWayBack})
    EXPECT_FALSE(CanClick(gate)) << gate;
  EXPECT_TRUE(CanClick("grm_expeditionexp_expeditionexp"));
  EXPECT_TRUE(CanClick("anm_morphcollect_10"));
}

}  // namespace
}  // namespace sb
