#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/rm_outsideparkext/keypad_rules.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/purse.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_outsideparkext";
constexpr char kGates[] = "gzz_outsideparkext_gatestoparkext";
constexpr char kBox[] = "anm_gatestoparkext_box";
constexpr float kBoxFadeSeconds = 0.5f;
constexpr char kPicture[] = "gzz_outsideparkext_wallpictureext";
constexpr char kWall[] = "gzz_outsideparkext_brickwallext";
constexpr char kIvy[] = "gzz_outsideparkext_strangeivyext";
constexpr char kLockGate[] = "gho_outsideparkext_sophisticatedlockext";
constexpr char kToTheHouses[] = "grm_outsideparkext_outsidehouseext";
constexpr char kKeypadStep[] = "clk_brickwallintext";

std::string Key(int digit) { return "obj_brickwallext_" + std::to_string(digit) + "_zone"; }
std::string Lamp(int position) { return "obj_brickwallext_display_" + std::to_string(position); }

// The street outside the park, taken up from a saved game of the bonus chapter.
class OutsideParkExtTest : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    Begin();
  }
  // A saved game in the street with every step before `step` done, the tutorials answered, and `more`
  // done as well.
  void ResumeAt(const std::string& step, const std::vector<std::string>& more = {}) {
    also_done = more;
    edit_profile = [this](ProfileState&) {
      // The street's searches were begun when they were won.
      for (auto& [name, entry] : ChapterProgress().steps) entry.start = name.starts_with("win_");
    };
    StartAt(step, kStreet);
    ASSERT_EQ(play().Room(), kStreet);
  }
  void Find(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      const std::string find = std::string("spr_wallpictureext_") + key;
      WaitFor(find);
      Click(find);
    }
  }
  void Press(std::initializer_list<int> digits) {
    for (const int digit : digits) {
      WaitFor(Key(digit));
      Click(Key(digit));
    }
  }
  std::vector<double> KeypadState() const {
    std::vector<double> state;
    const ProgressEntry* entry = cmn().FindEntry(kKeypadStep);
    if (entry == nullptr) return state;
    for (const SavedValue& value : entry->state.Items()) state.push_back(value.Number());
    return state;
  }
  // How much of the code's note, pinned beside the safe, the close-up shows; -1 without one.
  float NoteInTheCloseUp() const {
    for (const std::string& part : obj("anm_brickwallext_safe").Children()) {
      if (obj(part).Get(Prop::kAnimTag).value_or("").Text() == "note") return obj(part).Alpha();
    }
    return -1;
  }
  // The pictures of the tin box that are in sight under `root`, in the street or in the gates' close-up.
  std::vector<std::string> ShownBoxes(const std::string& root) const {
    std::vector<std::string> shown;
    std::vector<std::string> left = {root};
    while (!left.empty()) {
      const std::string name = left.back();
      left.pop_back();
      if (!obj(name).IsShown()) continue;
      if (name.find("gatestoparkext_box") != std::string::npos) shown.push_back(name);
      for (const std::string& child : obj(name).Children()) left.push_back(child);
    }
    return shown;
  }
  // Which lamps are lit, and how: 'g' for a right digit, 'r' for a wrong one, '-' for none.
  std::string Lamps() const {
    std::string lamps;
    for (int position = 1; position <= KeypadRules::kPositions; ++position) {
      const bool lit = obj(Lamp(position)).Visible();
      const bool right = obj(Lamp(position) + "_correct").Visible();
      lamps += !lit ? '-' : right ? 'g' : 'r';
    }
    return lamps;
  }
};

TEST_F(OutsideParkExtTest, TheFirstVisitGreetsOnceAndTheWayBackIsOpen) {
  ResumeAt("opn_outsideparkext");
  play().Settle();
  EXPECT_TRUE(Done("opn_outsideparkext"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_outsideparkext");
  EXPECT_TRUE(CanClick("grm_outsideparkext_mayorsofficeext"));
  for (const char* closed : {"grm_outsideparkext_catstownparkext", kToTheHouses, kLockGate})
    EXPECT_FALSE(CanClick(closed)) << closed;
  // The safe's loose bricks and the ivy's bugs hide what lies behind them.
  EXPECT_FALSE(obj("spr_outsideparkext_zz_brickwallext_seashellext").IsShown());
  EXPECT_FALSE(obj("spr_outsideparkext_zz_strangeivyext_loupeext").IsShown());
}

// The hairpin from the gates picks the satchel's clasp; its search survives leaving and a restart, and its
// wrench opens the box at the gates, which gives up the gear and the mould in one reach.
TEST_F(OutsideParkExtTest, TheSatchelsSearchGivesTheWrenchThatOpensTheBoxAtTheGates) {
  ResumeAt("get_hairpinext");
  Click(kGates);
  Click("spr_gatestoparkext_hairpinext");
  EXPECT_TRUE(Holds("hairpinext") && !obj("spr_outsideparkext_zz_gatestoparkext_hairpin").Exists());
  CloseZone();

  Click(kPicture);
  EXPECT_FALSE(CanClick("spr_wallpictureext_aaa"));
  Click("gfx_wallpictureext_hairpinext_zone");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_hairpinext");
  Use("hairpinext", "gfx_wallpictureext_hairpinext_zone");
  EXPECT_TRUE(Done("use_hairpinext") && Done("opn_mhowallpictureext"));
  EXPECT_EQ(level().room.CurrentModule()->mini_ho, "mhowallpictureext");
  WaitFor("spr_wallpictureext_aaa");
  play().Click("spr_wallpictureext_aaa");
  // Each find rises from the pointer with its name.
  EXPECT_EQ(obj("txt_int_taskpanel_task_spr_wallpictureext_aaa_anmobj").Get(Prop::kParam3), Value("Spool"));
  play().Settle();
  Find({"bbb", "ccc"});
  CloseZone();
  EXPECT_TRUE(obj("spr_outsideparkext_zz_wallpictureext_mho").IsShown());

  Restart();
  EXPECT_TRUE(obj("spr_outsideparkext_zz_wallpictureext_bag_open").IsShown());
  EXPECT_FALSE(obj("spr_outsideparkext_zz_wallpictureext_flap").IsShown());
  Click(kPicture);
  for (const char* key : {"aaa", "bbb", "ccc"})
    EXPECT_FALSE(obj(std::string("spr_wallpictureext_") + key).Exists()) << key;
  EXPECT_EQ(cmn().FindEntry("win_mhowallpictureext")->found.size(), 3U);
  Find({"ddd", "eee"});
  WaitFor("spr_wallpictureext_fff");
  play().Click("spr_wallpictureext_fff");
  ASSERT_TRUE(obj("txt_int_taskpanel_task_spr_wallpictureext_fff_anmobj").Exists());
  EXPECT_NE(obj("txt_int_taskpanel_task_spr_wallpictureext_fff_anmobj").Get(Prop::kParam3), Value("Dice"))
      << "the last find's label goes without its name";
  WaitFor("obj_int_dialog_ho_exit");
  Click("obj_int_dialog_ho_exit");
  play().Settle();
  EXPECT_TRUE(Done("win_mhowallpictureext") && Holds("wrenchext"));
  EXPECT_EQ(level().room.CurrentModule()->mini_ho, "");
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kPicture));
  EXPECT_FALSE(obj("spr_outsideparkext_zz_wallpictureext_mho").IsShown());

  Click(kGates);
  EXPECT_FALSE(CanClick("spr_gatestoparkext_gearext"));
  Use("wrenchext", "gfx_gatestoparkext_wrenchext_zone");
  EXPECT_TRUE(Done("use_wrenchext") && !Holds("wrenchext"));
  Click("spr_gatestoparkext_mouldext");
  EXPECT_TRUE(Done("get_gearext") && Done("get_mouldext"));
  EXPECT_TRUE(Holds("gearext") && Holds("mouldext"));
  EXPECT_FALSE(obj("anm_gatestoparkext_box").Exists());

  Restart();
  EXPECT_TRUE(Holds("gearext") && Holds("mouldext"));
  EXPECT_FALSE(obj("spr_outsideparkext_zz_gatestoparkext_box_zz").IsShown());
  EXPECT_FALSE(CanClick(kPicture));
}

// The tin box fades out over half a second as one reach lifts the gear and the mould from it, and then it
// is gone: nothing of it stays by the gate, in the close-up or in the street, live or after a restart.
TEST_F(OutsideParkExtTest, TheTinBoxFadesAwayAsTheGearAndTheMouldAreLiftedOut) {
  ResumeAt("get_gearext");
  EXPECT_THAT(ShownBoxes(kStreet), testing::Not(testing::IsEmpty()));
  Click(kGates);
  play().Click("spr_gatestoparkext_gearext");
  play().Wait(kBoxFadeSeconds / 2);
  EXPECT_TRUE(obj(kBox).Exists());
  EXPECT_NEAR(obj(kBox).Alpha(), 0.5, 0.1) << "halfway through its fade";
  play().Settle();
  EXPECT_TRUE(Done("get_gearext") && Done("get_mouldext"));
  const auto expect_no_box = [this] {
    EXPECT_FALSE(obj(kBox).Exists());
    EXPECT_THAT(ShownBoxes("zz_gatestoparkext"), testing::IsEmpty());
    EXPECT_THAT(ShownBoxes(kStreet), testing::IsEmpty());
  };
  expect_no_box();

  CloseZone();
  Restart();
  Click(kGates);
  expect_no_box();
}

// Used before the hairpin is picked up, the wrench picks it up on the way.
TEST_F(OutsideParkExtTest, TheWrenchTakesTheHairpinAlongWhenItStillLiesThere) {
  ResumeAt("get_hairpinext");
  Give("wrenchext");
  Click(kGates);
  Use("wrenchext", "gfx_gatestoparkext_wrenchext_zone");
  EXPECT_TRUE(Done("get_hairpinext") && Done("use_wrenchext"));
  EXPECT_TRUE(Holds("hairpinext"));
  EXPECT_FALSE(obj("spr_gatestoparkext_hairpinext").Exists() &&
               obj("spr_gatestoparkext_hairpinext").IsShown());
}

// The street on a phone whose purse can be emptied.
class OutsideParkExtEnergyTest : public OutsideParkExtTest {
 protected:
  void SetUp() override {
    options.bridge = &purse;
    OutsideParkExtTest::SetUp();
  }
  Purse purse;
};

// Either of the box's two things brings out both in one reach, paid once: as a take for the gear, as a use
// for the mould. A refused payment leaves both lying.
TEST_F(OutsideParkExtEnergyTest, OneReachIntoTheBoxPaysOnceForBoth) {
  for (const auto& [thing, kind] : {std::pair{"gearext", "get"}, std::pair{"mouldext", "use"}}) {
    SCOPED_TRACE(thing);
    const std::string sprite = std::string("spr_gatestoparkext_") + thing;
    ResumeAt("get_gearext");
    Click(kGates);
    purse.refuses = kind;
    Click(sprite);
    EXPECT_FALSE(Done("get_gearext") || Done("get_mouldext") || Holds("gearext") || Holds("mouldext"));
    purse.refuses.clear();
    purse.asked.clear();
    Click(sprite);
    play().Settle();
    EXPECT_EQ(purse.asked, std::vector<std::string>{kind});
    EXPECT_TRUE(Done("get_gearext") && Done("get_mouldext"));
    EXPECT_TRUE(Holds("gearext") && Holds("mouldext"));
  }
}

// The wrench brings the hairpin along as a take of its own: a refusal of the take's energy leaves the
// hairpin lying, and the use goes on with its own.
TEST_F(OutsideParkExtEnergyTest, TheWrenchTakesTheHairpinWithItsOwnEnergy) {
  for (const bool hairpin_paid : {false, true}) {
    SCOPED_TRACE(hairpin_paid ? "paid" : "refused");
    ResumeAt("get_hairpinext");
    Give("wrenchext");
    Click(kGates);
    purse.refuses = hairpin_paid ? "" : "get";
    purse.asked.clear();
    Use("wrenchext", "gfx_gatestoparkext_wrenchext_zone");
    EXPECT_EQ(purse.asked, (std::vector<std::string>{"get", "use"}));
    EXPECT_TRUE(Done("use_wrenchext"));
    EXPECT_EQ(Done("get_hairpinext"), hairpin_paid);
    EXPECT_EQ(Holds("hairpinext"), hairpin_paid);
    EXPECT_EQ(CanClick("spr_gatestoparkext_hairpinext"), !hairpin_paid);
    purse.refuses.clear();
  }
}

// The wrench on the nut is filmed close in the zone, then the box's lid swings; the film is gone after it,
// also from a rebuilt game. Taken, the hairpin leaves the wrench's drop place on top.
TEST_F(OutsideParkExtTest, TheWrenchIsFilmedOnTheNutBeforeTheBoxOpens) {
  ResumeAt("get_hairpinext");
  Click(kGates);
  Click("spr_gatestoparkext_hairpinext");
  EXPECT_EQ(obj("gfx_gatestoparkext_wrenchext_zone").Z(), 30);
  Restart();
  EXPECT_EQ(obj("gfx_gatestoparkext_wrenchext_zone").Z(), 30);

  Click(kGates);
  Give("wrenchext");
  const Obj film = obj("vid_gatestoparkext_gatespark_key_use");
  play().Drag("inv_wrenchext", "gfx_gatestoparkext_wrenchext_zone");
  play().WaitUntil([&] { return film.IsShown(); }, "the film");
  EXPECT_EQ(obj("anm_gatestoparkext_box").Number(Prop::kFrame), 0) << "the lid waits for the film";
  play().WaitUntil([&] { return !film.Exists() || !film.IsShown(); }, "the film's end");
  EXPECT_FALSE(Done("use_wrenchext"));
  WaitForStep("use_wrenchext");
  EXPECT_FALSE(film.Exists());
  Restart();
  EXPECT_FALSE(obj("vid_gatestoparkext_gatespark_key_use").Exists());
}

// The pump asks a take's energy for the flag whether it still stands there or not, and its own after that,
// whatever the first answer was.
TEST_F(OutsideParkExtEnergyTest, ThePumpAsksForTheFlagAndThenForItself) {
  struct Case {
    const char* name;
    bool flag_taken;
    const char* refused;
    bool flag_after;
    bool pumped;
  };
  for (const Case& each :
       {Case{"both paid", false, "", true, true}, Case{"flag refused", false, "get", false, true},
        Case{"use refused", false, "use", true, false}, Case{"flag gone", true, "", true, true}}) {
    SCOPED_TRACE(each.name);
    ResumeAt("get_flagext", {"use_gearext", "get_moonfigureext", "get_ancientplateext2"});
    Give("pumpext");
    Click(kWall);
    if (each.flag_taken) Click("spr_brickwallext_flagext");
    purse.refuses = each.refused;
    purse.asked.clear();
    Use("pumpext", "gfx_brickwallext_pumpext_zone");
    EXPECT_EQ(purse.asked, (std::vector<std::string>{"get", "use"}));
    EXPECT_EQ(Done("get_flagext"), each.flag_after);
    EXPECT_EQ(Holds("flagext"), each.flag_after);
    EXPECT_EQ(Done("use_pumpext"), each.pumped);
    purse.refuses.clear();
  }
}

// The pump fills the balloon, which lifts the loose bricks away; the flag is taken on the way if it still
// stands there. The three thirds of the plate then open the lock scene's gate.
TEST_F(OutsideParkExtTest, ThePumpLiftsTheBricksAndThePlateOpensTheLock) {
  // The astrolabe in the mayor's office has had its gear and given up the second third of the plate.
  ResumeAt("get_flagext", {"use_gearext", "get_moonfigureext", "get_ancientplateext2"});
  Give("pumpext");
  Click(kWall);
  EXPECT_FALSE(CanClick("spr_brickwallext_seashellext"));
  Use("pumpext", "gfx_brickwallext_pumpext_zone");
  EXPECT_TRUE(Done("get_flagext") && Done("use_pumpext") && Holds("flagext"));
  Click("spr_brickwallext_ancientplateext3");
  Click("spr_brickwallext_seashellext");
  EXPECT_TRUE(Done("get_ancientplateext3") && Holds("seashellext"));
  EXPECT_EQ(common().current_zz, "zz_brickwallext") << "the safe is still shut";

  Restart();
  EXPECT_TRUE(obj("spr_outsideparkext_zz_brickwallext_bricks_after").IsShown());
  EXPECT_FALSE(obj("spr_outsideparkext_zz_brickwallext_flag").Exists());
  EXPECT_FALSE(obj("spr_outsideparkext_zz_brickwallext_balloon").IsShown());
  EXPECT_TRUE(Holds("flagext") && Holds("seashellext"));

  // The other two thirds came from the mayor's office; this one completes the plate.
  ASSERT_TRUE(Holds("ancientplateext"));
  EXPECT_NE(obj("inv_ancientplateext").Number(Prop::kDrag), 0);
  Click(kGates);
  Use("ancientplateext", "gfx_gatestoparkext_ancientplateext_zone");
  EXPECT_TRUE(Done("use_ancientplateext"));
  EXPECT_TRUE(obj("spr_outsideparkext_zz_gatestoparkext_patch_ho2").IsShown());
  Restart();
  EXPECT_TRUE(CanClick(kLockGate));
  EXPECT_FALSE(obj("spr_outsideparkext_zz_gatestoparkext_patch_ho1").IsShown());
}

// The note's code is keyed in digit by digit; a restart keeps the right beginning, a wrong digit clears it,
// and the fourth right one opens the safe.
TEST_F(OutsideParkExtTest, TheKeypadOpensToTheNotesCodeAndKeepsARightBeginning) {
  ResumeAt("use_lockcodeext");
  Give("lockcodeext");
  Click(kWall);
  EXPECT_FALSE(CanClick(Key(3))) << "no keypad before the code is pinned up";
  Use("lockcodeext", "gfx_brickwallext_lockcodeext_zone");
  ASSERT_TRUE(Done("use_lockcodeext"));
  Press({3});
  // The hint points at the next digit of the code.
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  EXPECT_TRUE(common_impl().show_hint.targets.contains(Key(8)));
  Press({8});
  EXPECT_EQ(Lamps(), "gg--");
  EXPECT_THAT(KeypadState(), testing::ElementsAre(3, 8, -1, -1));

  Restart();
  Click(kWall);
  EXPECT_EQ(Lamps(), "gg--");
  Press({2});
  EXPECT_EQ(Lamps(), "----");
  EXPECT_THAT(KeypadState(), testing::ElementsAre(-1, -1, -1, -1));

  Press({3, 8, 1});
  play().Click(Key(5));
  // The code is whole: no press reaches the keypad until the door has opened.
  EXPECT_FALSE(CanClick(Key(5)));
  play().Settle();
  EXPECT_TRUE(Done(kKeypadStep));
  EXPECT_THAT(KeypadState(), testing::ElementsAre(-1, -1, -1, -1));
  // The code's note stays pinned beside the open safe, in the close-up as in the street.
  EXPECT_EQ(NoteInTheCloseUp(), 1);
  EXPECT_TRUE(obj("spr_outsideparkext_zz_brickwallext_note").IsShown());
  EXPECT_FALSE(obj("obj_brickwallext_interactive_root").IsShown());
  Click("spr_brickwallext_insecticideext");
  Click("spr_brickwallext_glovesext");
  EXPECT_TRUE(Holds("insecticideext") && Holds("glovesext"));
  EXPECT_FALSE(common().IsInSubRoom() || CanClick(kWall));

  Restart();
  EXPECT_TRUE(obj("spr_outsideparkext_zz_brickwallext_door_open").IsShown());
  EXPECT_FALSE(CanClick(kWall));
  EXPECT_EQ(NoteInTheCloseUp(), 1);
  EXPECT_TRUE(obj("spr_outsideparkext_zz_brickwallext_note").IsShown());
}

// A code keyed in whole and saved before the door moved opens the door at the next visit; a saved state
// that is not a right beginning of the code starts afresh with one warning.
TEST_F(OutsideParkExtTest, ASavedKeypadIsTakenOnlyAsARightBeginning) {
  struct Case {
    std::vector<int> saved;
    bool opens;
    bool warns;
  };
  for (const Case& each : {Case{{3, 8, 1, 5}, true, false}, Case{{3, 9, -1, -1}, false, true},
                           Case{{3, 8, 1}, false, true}, Case{{12, -1, -1, -1}, false, true}}) {
    SCOPED_TRACE(testing::PrintToString(each.saved));
    ResumeAt(kKeypadStep);
    const std::vector<SavedValue> values(each.saved.begin(), each.saved.end());
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, kKeypadStep, SavedValue::List(values),
                                      [this] {
                                        Restart();
                                        Click(kWall);
                                        play().Settle();
                                      }),
                testing::SizeIs(each.warns ? 1 : 0));
    EXPECT_EQ(Done(kKeypadStep), each.opens);
    if (!each.opens) {
      EXPECT_EQ(Lamps(), "----");
      Press({3, 8, 1, 5});
      EXPECT_TRUE(Done(kKeypadStep));
    }
  }
}

// Back from the park once Juscelina has been accused, the street has a thought about her path. The pruner
// and her path open the way to the houses in either order.
TEST_F(OutsideParkExtTest, ThePrunerAndThePathOpenTheWayToTheHouses) {
  ResumeAt("clk_open_after_dlg_juscelina1");
  play().Settle();
  EXPECT_TRUE(Done("clk_open_after_dlg_juscelina1"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_opn_after_dlg_catstownparkext_jusceline1");
  for (const char* item : {"prunerext", "juscelinespathext"}) Give(item);
  Click(kIvy);
  Use("juscelinespathext", "gfx_strangeivyext_juscelinespathext_zone");
  EXPECT_FALSE(Done("use_juscelinespathext")) << "not while the ivy is in the way";
  Use("prunerext", "gfx_strangeivyext_prunerext_strangeivyext_zone");
  EXPECT_TRUE(Done("use_prunerext_strangeivyext"));
  EXPECT_FALSE(CanClick(kToTheHouses));
  Use("juscelinespathext", "gfx_strangeivyext_juscelinespathext_zone");
  EXPECT_TRUE(Done("use_juscelinespathext"));
  EXPECT_FALSE(common().IsInSubRoom());
  EXPECT_TRUE(CanClick(kToTheHouses));

  Restart();
  EXPECT_TRUE(CanClick(kToTheHouses));
  EXPECT_FALSE(CanClick(kIvy));
  EXPECT_TRUE(obj("spr_outsideparkext_zz_strangeivyext_path").IsShown());
}

// The insecticide drives the bugs off the ivy; the loupe and the evidence can then be picked out of it.
TEST_F(OutsideParkExtTest, TheBugSprayClearsTheIvyOfBugs) {
  ResumeAt("use_insecticideext");
  Click(kIvy);
  EXPECT_FALSE(CanClick("spr_strangeivyext_loupeext"));
  Use("insecticideext", "gfx_strangeivyext_insecticideext_zone");
  Click("spr_strangeivyext_loupeext");
  Click("spr_strangeivyext_evidenceext2");
  EXPECT_TRUE(Holds("loupeext") && Done("get_evidenceext2"));
  Restart();
  EXPECT_FALSE(obj("spr_outsideparkext_zz_strangeivyext_ladybug").Exists());
  EXPECT_TRUE(Holds("loupeext"));
  EXPECT_FALSE(obj("spr_outsideparkext_zz_strangeivyext_loupeext").Exists());
}

}  // namespace
}  // namespace sb
