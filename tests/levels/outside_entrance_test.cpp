#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/rm_outsideentrance3/rubbing_rules.h"
#include "levels/level/walkthrough.h"
#include "tests/support/restart_facts.h"

namespace sb {
namespace {

constexpr char kStreet[] = "rm_outsideentrance3";
constexpr char kPen[] = "obj_flowerbed3_pen_root";
constexpr char kPaper[] = "obj_flowerbed3_paper_zone";
constexpr char kCode[] = "spr_flowerbed3_code";
// The room and its zones.
const std::vector<std::string> kPlaces = {"rm_outsideentrance3", "zz_intercom3", "zz_castironbench3",
                                          "zz_highlamp3", "zz_flowerbed3"};

TEST(RubbingRulesTest, CountsStrokesUpToTheWholeCodeAndNoFurther) {
  EXPECT_FALSE(RubbingRules::Apply(RubbingRules::kDefault, 0));
  EXPECT_EQ(RubbingRules::Apply(RubbingRules::kDefault, 1), (RubbingRules::Board{1}));
  EXPECT_EQ(RubbingRules::Apply({119}, 5), RubbingRules::kSolved);
  EXPECT_FALSE(RubbingRules::Apply(RubbingRules::kSolved, 1));
  EXPECT_FALSE(RubbingRules::IsValid({-1}) || RubbingRules::IsValid({121}));
}

// The street outside the entrance and its zones.
class OutsideEntranceTest : public LocationTest {
 protected:
  OutsideEntranceTest() : LocationTest(kPlaces) {}

  void OpenZone(const std::string& zone) { Click("gzz_outsideentrance3_" + zone); }
  void SaveStrokes(int strokes) {
    edit_profile = [=](ProfileState& profile) {
      profile.Current().steps["clk_flowerbed3int"].state = ToSaved(RubbingRules::Board{strokes});
    };
  }
  // Picks the pen up and rubs it to and fro over the paper, a tick at a time, for as many ticks.
  void Rub(int ticks) {
    play().Click(kPen);
    const Vec2 middle = play().PointOf(kPaper);
    for (int tick = 0; tick < ticks && !Done("clk_flowerbed3int"); ++tick) {
      play().Move(middle + Vec2{tick % 2 ? 30.f : -30.f, 0});
      play().Wait(0.05f);
    }
  }
};

// The whole street through the pointer, up to the open front door; the apartment's things are handed over.
TEST_F(OutsideEntranceTest, PlaysFromTheArrivalToTheOpenDoorAndRestartsAfterEveryStep) {
  StartAt("opn_outsideentrance3", kStreet);
  EXPECT_EQ(obj(kStreet).GetColor().r, 0);
  SkipVideo();
  EXPECT_TRUE(Done("opn_outsideentrance3") && Done("clk_vidintro3lvl"));
  EXPECT_EQ(obj(kStreet).GetColor().r, 1);
  ExpectARestartToChangeNothing();

  OpenZone("intercom3");
  Click("spr_intercom3_turntable");
  EXPECT_TRUE(Holds("turntable") && !Shown("spr_outsideentrance3_zz_intercom3_turntable"));
  CloseZone();

  OpenZone("castironbench3");
  EXPECT_FALSE(CanClick("gfx_castironbench3_turntable_zone"));
  Click("gfx_castironbench3_clk_castironbench3note_zone");
  WaitFor("spr_castironbench3_note_big");
  Click("spr_castironbench3_note_big");
  EXPECT_TRUE(Done("clk_castironbench3note"));
  Use("turntable", "gfx_castironbench3_turntable_zone");
  Click("spr_castironbench3_stencil");
  EXPECT_TRUE(Holds("stencil"));
  // The room shows the dial left in its socket, as the close-up does.
  EXPECT_TRUE(Shown("spr_outsideentrance3_zz_castironbench_dial"));
  ExpectARestartToChangeNothing();

  OpenZone("highlamp3");
  Use("stencil", "gfx_highlamp3_stencil_zone");
  Give("fakesnow");
  Use("fakesnow", "gfx_highlamp3_fakesnow_zone");
  EXPECT_TRUE(Shown("spr_outsideentrance3_zz_highlamp_ornament"));
  Click("spr_highlamp3_nameplate1");
  Click("spr_highlamp3_blanksheet");
  EXPECT_TRUE(Holds("nameplate") && Holds("blanksheet"));
  ExpectARestartToChangeNothing();

  OpenZone("flowerbed3");
  Click("spr_flowerbed3_nameplate2");
  Use("blanksheet", "gfx_flowerbed3_blanksheet_zone");
  // Without the pen, the press shows where it would go and puts the sheet aside for a moment only.
  play().Click("gfx_flowerbed3_fountainpen_zone");
  EXPECT_FALSE(Shown("anm_flowerbed3_paper"));
  play().Wait(0.2f);
  EXPECT_FALSE(Shown("anm_flowerbed3_paper"));
  play().Wait(0.2f);
  EXPECT_TRUE(Shown("anm_flowerbed3_paper"));
  play().Settle();
  Give("fountainpen");
  Use("fountainpen", "gfx_flowerbed3_fountainpen_zone");
  EXPECT_TRUE(CanClick(kPen));
  // The pen's use says nothing of its own: the bench's note has told how to rub.
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_fountainpen");
  ExpectARestartToChangeNothing();

  OpenZone("flowerbed3");
  Rub(RubbingRules::kStrokes + 5);
  play().Settle();
  EXPECT_TRUE(Done("clk_flowerbed3int"));
  EXPECT_TRUE(Shown("spr_outsideentrance3_zz_flowerbed_lockcode2"));
  Click("spr_flowerbed3_lockcode");
  EXPECT_TRUE(Holds("lockcode"));
  ExpectARestartToChangeNothing();

  OpenZone("castironbench3");
  Use("lockcode", "gfx_castironbench3_lockcode_zone");
  Click("spr_castironbench3_nameplate3");
  Click("spr_castironbench3_tornfish3");
  EXPECT_TRUE(Holds("tornfish3"));
  // Its note is never released, so the bench keeps its gate.
  EXPECT_TRUE(IsZoneOpen("zz_castironbench3"));
  ExpectARestartToChangeNothing();

  OpenZone("intercom3");
  Use("nameplate", "gfx_intercom3_nameplate_zone");
  EXPECT_FALSE(Holds("nameplate"));
  EXPECT_FALSE(IsZoneOpen("zz_intercom3"));
  EXPECT_TRUE(CanClick("gmg_outsideentrance3_intercomlock3"));
  ExpectARestartToChangeNothing();
  EXPECT_TRUE(TakeProblems().empty());
}

// What the apartment gives frees the pump and the lollipop from the lamp, and fills the bottle at the pump.
// The lollipop piece comes along with the pump, since the way back here closes once the office is reached.
TEST_F(OutsideEntranceTest, TheApartmentsThingsFinishTheLampAndTheFlowerbed) {
  StartAt("use_cane", kStreet);
  OpenZone("highlamp3");
  Use("cane", "gfx_highlamp3_cane_zone");
  Click("spr_highlamp3_pump");
  EXPECT_TRUE(Holds("pump") && Holds("lollipop") && Done("get_lollipop1"));
  EXPECT_FALSE(IsZoneOpen("zz_highlamp3"));
  EXPECT_FALSE(Shown("spr_outsideentrance3_zz_highlamp_pump") ||
               Shown("spr_outsideentrance3_zz_highlamp_lollipop1"));
  ExpectARestartToChangeNothing();

  OpenZone("flowerbed3");
  Use("pump", "gfx_flowerbed3_pump_zone");
  Use("emptybottle", "gfx_flowerbed3_emptybottle_zone");
  Click("spr_flowerbed3_lubricant");
  EXPECT_TRUE(Holds("lubricant"));
  EXPECT_FALSE(IsZoneOpen("zz_flowerbed3"));
  ExpectARestartToChangeNothing();
  EXPECT_TRUE(TakeProblems().empty());
}

// Returning from the won intercom lock, and every later entry, finds the door open and the way in lit.
TEST_F(OutsideEntranceTest, TheWonIntercomLeavesTheDoorOpenAndTheWayInOpen) {
  also_done = {"win_intercomlock3"};
  StartAt("win_intercomlock3", kStreet);
  play().Settle();
  EXPECT_TRUE(Done("clk_aftermgintercomlock3"));
  EXPECT_TRUE(CanClick("grm_outsideentrance3_mayusapartment3"));
  EXPECT_FALSE(CanClick("gmg_outsideentrance3_intercomlock3"));
  EXPECT_TRUE(Shown("spr_outsideentrance3_zz_intercom3_add_green") &&
              !Shown("spr_outsideentrance3_zz_intercom3_add_red"));
  EXPECT_GT(obj("anm_outsideentrance3_opn_door").Number(Prop::kFrame), 0);
  ExpectARestartToChangeNothing();
}

// Once the names are back the intercom has nothing left to open, and its lock is reached through the door:
// the remark must send the player there, not to the intercom.
// The bench's lock asks for its code until the rubbing has shown it, and then says where the code is, with
// the paper taken or not.
TEST_F(OutsideEntranceTest, TheLockNamesTheRubbingOnceItHasShownTheCode) {
  const struct {
    const char* step;
    const char* remark;
  } cases[] = {{"use_turntable", "bbt_need_lockcode"},
               {"get_lockcode", "bbt_need_lockcode_rubbed"},
               {"use_lockcode", "bbt_need_lockcode_rubbed"}};
  for (const auto& [step, remark] : cases) {
    SCOPED_TRACE(step);
    StartAt(step, kStreet);
    OpenZone("castironbench3");
    Click("gfx_castironbench3_lockcode_zone");
    EXPECT_EQ(obj("txt_int_blackbartext").Text(), remark);
  }
  EXPECT_NE(engine().strings.Get("bbt_need_lockcode_rubbed").find("4719"), std::string::npos);
}

// As the front door opens the new goal comes, typed over three seconds, held as long, and closed; the door's
// opening says nothing of its own beside it.
TEST_F(OutsideEntranceTest, TheOpenDoorsGoalIsTypedAndHeld) {
  constexpr double kShowed = 3;
  constexpr double kTolerance = 0.2;
  constexpr double kCloseClipAtMost = 1;
  StartAt("clk_aftermgintercomlock3", kStreet);
  const Obj bar = obj("int_blackbartext_impl");
  const Obj toast = obj("obj_int_dialog_task");
  play().WaitUntil([&] { return toast.Alpha() == 1; }, "the goal's toast");
  const double seen = engine().Now();
  EXPECT_EQ(obj("txt_int_dialog_task_header").Text(), "str_dialog_task_header_new_task");
  const std::string goal = engine().strings.Get("str_dialog_task_leveltask_42");
  play().WaitUntil([&] { return obj("txt_int_dialog_task_description").ShownText() == goal; }, "the goal");
  const double typed = engine().Now();
  EXPECT_LE(typed - seen, kShowed + kTolerance);
  ASSERT_TRUE(Done("clk_aftermgintercomlock3"));
  EXPECT_EQ(bar.Alpha(), 0);
  play().WaitUntil([&] { return toast.Alpha() == 0; }, "the goal's toast to close");
  EXPECT_GE(engine().Now() - typed, kShowed - kTolerance);
  EXPECT_LE(engine().Now() - typed, kShowed + kCloseClipAtMost);
}

// The house's shut front door answers a press before the intercom lets it go, in the street and in the
// intercom's close-up: it points to the intercom.
TEST_F(OutsideEntranceTest, TheShutFrontDoorPointsToTheIntercom) {
  StartAt("use_nameplate", kStreet);
  Click(Vec2{512, 500});
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_outsideentrance3_frontdoor");
  EXPECT_NE(obj("txt_int_blackbartext").ShownText().find("intercom"), std::string::npos);
  // The door drawn beside the intercom in its close-up says the same.
  OpenZone("intercom3");
  const Vec2 door = obj("zz_intercom3").ToField({-200, 100});
  EXPECT_EQ(engine().GetInput().HitTest(door), "obj_intercom3_door_bbt");
  Click(door);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_outsideentrance3_frontdoor");
}

// The names' use says nothing of its own; the goal sends the player on to the door, and so does the
// close-up's door while the close-up is still open.
TEST_F(OutsideEntranceTest, AfterTheNamesTheGoalSendsThePlayerToTheDoor) {
  StartAt("get_turntable", kStreet);
  cmn().SetEventDone("clk_vidintro3lvl");  // Sets the street's goal again.
  play().WaitUntil([&] { return obj("obj_int_dialog_task").Alpha() == 0; }, "the goal's toast to go");
  OpenZone("intercom3");
  Give("nameplate");
  Use("nameplate", "gfx_intercom3_nameplate_zone");
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_use_nameplate");
  const Vec2 door = obj("zz_intercom3").ToField({-200, 100});
  Click(door);
  ASSERT_EQ(obj("txt_int_blackbartext").Text(), "bbt_intercom3_namesback");
  const std::string remark = obj("txt_int_blackbartext").ShownText();
  EXPECT_NE(remark.find("door"), std::string::npos) << remark;
  EXPECT_EQ(remark.find("intercom"), std::string::npos) << remark;
  Click("spr_intercom3_turntable");
  EXPECT_FALSE(CanClick("gzz_outsideentrance3_intercom3"));
  // The goal still in the task scroll has nothing more to find, and names the door too.
  play().Settle();
  Click("obj_int_button_task");
  const std::string goal = engine().strings.Get("str_dialog_task_leveltask_41");
  play().WaitUntil([&] { return obj("txt_int_dialog_task_description").ShownText() == goal; }, "the goal");
  EXPECT_EQ(goal.find("missing"), std::string::npos) << goal;
  EXPECT_NE(goal.find("door"), std::string::npos) << goal;
  Click("gmg_outsideentrance3_intercomlock3");
  EXPECT_EQ(play().Room(), "mg_intercomlock3");
}

TEST_F(OutsideEntranceTest, ThePenRubsOnlyWhenItMovesOverThePaper) {
  StartAt("clk_flowerbed3int", kStreet);
  OpenZone("flowerbed3");
  play().Click(kPen);
  const Vec2 middle = play().PointOf(kPaper);
  play().Move(middle);
  play().Wait(0.1f);
  const float arrived = obj(kCode).Alpha();
  play().Wait(0.5f);
  EXPECT_EQ(obj(kCode).Alpha(), arrived) << "held still";
  play().Move(middle + Vec2{0, -200});
  play().Wait(0.1f);
  const float beside = obj(kCode).Alpha();
  for (int tick = 0; tick < 6; ++tick) {
    play().Move(middle + Vec2{tick % 2 ? 20.f : -20.f, -200});
    play().Wait(0.05f);
  }
  EXPECT_EQ(obj(kCode).Alpha(), beside) << "moved beside the paper";
  for (int tick = 0; tick < 10; ++tick) {
    play().Move(middle + Vec2{tick % 2 ? 20.f : -20.f, 0});
    play().Wait(0.05f);
  }
  EXPECT_GT(obj(kCode).Alpha(), beside);
}

// Putting the pen down, or closing the zone, keeps the strokes; a restart brings them back.
TEST_F(OutsideEntranceTest, TheRubbingResumesAfterARestartInMidSolve) {
  StartAt("clk_flowerbed3int", kStreet);
  OpenZone("flowerbed3");
  Rub(40);
  CloseZone();
  EXPECT_EQ(play().GetEngine().Cursor(), CURSOR_DEFAULT);
  Restart();
  OpenZone("flowerbed3");
  const float shown = obj(kCode).Alpha();
  EXPECT_GT(shown, 0.2f);
  EXPECT_LT(shown, 0.5f);
  Rub(RubbingRules::kStrokes);
  play().Settle();
  EXPECT_TRUE(Done("clk_flowerbed3int"));
}

// The last stroke puts the pen back and gives the pointer its shape again, and the puzzle takes no more.
TEST_F(OutsideEntranceTest, TheWinPutsThePenDownOnce) {
  SaveStrokes(RubbingRules::kStrokes - 2);
  StartAt("clk_flowerbed3int", kStreet);
  OpenZone("flowerbed3");
  const Vec2 rest = obj(kPen).Pos();
  Rub(10);
  play().Settle();
  EXPECT_TRUE(Done("clk_flowerbed3int"));
  EXPECT_EQ(obj(kPen).Pos().x, rest.x);
  EXPECT_EQ(obj(kPen).Pos().y, rest.y);
  EXPECT_NE(play().GetEngine().Cursor(), CURSOR_NULL);
  EXPECT_FALSE(CanClick(kPen));
  EXPECT_TRUE(CanClick("spr_flowerbed3_lockcode"));
}

// In a window the held pen follows the pointer, which then lies on its barrel: a press there puts it down,
// and so does letting go of a button kept down while rubbing. A click that picks it up leaves it held.
TEST_F(OutsideEntranceTest, ThePenIsPutDownByAPressOnItOrByLettingGoAfterRubbing) {
  StartAt("clk_flowerbed3int", kStreet);
  OpenZone("flowerbed3");
  const Vec2 rest = obj(kPen).Pos();
  const auto is_down = [&] { return obj(kPen).Pos() == rest && play().GetEngine().Cursor() != CURSOR_NULL; };

  play().Click(kPen);
  const Vec2 middle = play().PointOf(kPaper);
  play().Move(middle);
  play().Wait(0.1f);
  ASSERT_FALSE(is_down());
  // It stands on the pointer brought into the puzzle's frame.
  EXPECT_NEAR(obj(kPen).Pos().x, middle.x - 512, 0.01);
  EXPECT_NEAR(obj(kPen).Pos().y, middle.y - 348, 0.01);
  play().Click(middle);  // Where the pointer is: on the pen that follows it.
  play().Wait(0.1f);
  EXPECT_TRUE(is_down()) << "a press on the held pen";

  play().Press(kPen);
  for (int tick = 0; tick < 10; ++tick) {
    play().Move(middle + Vec2{tick % 2 ? 30.f : -30.f, 0});
    play().Wait(0.05f);
  }
  const float rubbed = obj(kCode).Alpha();
  EXPECT_GT(rubbed, 0);
  play().Release(middle);
  play().Wait(0.1f);
  EXPECT_TRUE(is_down()) << "letting go after rubbing";
  EXPECT_EQ(obj(kCode).Alpha(), rubbed);
}

// The numbers come plain only with the last strokes: a sheet that is not done does not show a code to read.
TEST_F(OutsideEntranceTest, TheNumbersArePlainOnlyOnceTheRubbingIsDone) {
  SaveStrokes(RubbingRules::kStrokes * 2 / 3);
  StartAt("clk_flowerbed3int", kStreet);
  OpenZone("flowerbed3");
  const auto digits = [&] { return obj(kCode).Alpha() * obj("spr_flowerbed3_code_digits").Alpha(); };
  EXPECT_GT(obj(kCode).Alpha(), 0.6f);
  EXPECT_EQ(digits(), 0);
  Rub(RubbingRules::kStrokes);
  play().Settle();
  EXPECT_TRUE(Done("clk_flowerbed3int"));
  EXPECT_EQ(digits(), 1);
}

TEST_F(OutsideEntranceTest, ADamagedRubbingStartsOverWithAWarning) {
  StartAt("clk_flowerbed3int", kStreet);
  EXPECT_THAT(
      WarningsAfterPlanting(ProgressType::kStd, "clk_flowerbed3int", ToSaved(RubbingRules::Board{500}),
                            [this] {
                              Restart();
                              OpenZone("flowerbed3");
                            }),
      testing::SizeIs(1));
  EXPECT_EQ(obj(kCode).Alpha(), 0);
}

}  // namespace
}  // namespace sb
