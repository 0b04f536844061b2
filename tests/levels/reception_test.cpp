#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/map/int_map.h"
#include "game/interface/panels/int_itempanel.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

constexpr char kReception[] = "rm_reception3";
constexpr char kTreeGate[] = "gzz_reception3_officechristmastree3";
constexpr char kFaxGate[] = "gzz_reception3_fax3";
constexpr char kCageGate[] = "gzz_reception3_cage3";
constexpr char kOfficeDoor[] = "gho_reception3_startfax3";
constexpr char kParrotGate[] = "gmg_reception3_parrot3";
// A press on a thin thing lands as far as this from its strokes, in field units.
constexpr float kPressReach = 6;
// What a press on the stand's rod reaches: its two places, and the rod with its line and hook.
constexpr const char* kRodParts[] = {"gfx_stand3_fishingline_zone", "gfx_stand3_hook_zone",
                                     "anm_stand3_fishingrod", "anm_stand3_use_fishingline",
                                     "anm_stand3_use_hook"};

// The reception, its zones and the locked places on the map.
class ReceptionTest : public StoryTest {
 protected:
  void Enter(const std::string& step = "opn_reception3") { StartAt(step, kReception); }
  bool LockedOnMap(const std::string& room) const {
    const MapRoom* found = modules().Find<IntMapImpl>()->chart.FindRoom(room);
    return found != nullptr && found->locked;
  }
  // The point of an object's drawn shape nearest the middle of its box.
  Vec2 MiddleOfShape(const std::string& name) const {
    constexpr int kSteps = 24;
    const Rect box = obj(name).BoundsIn();
    Vec2 nearest = box.Centre();
    float best = -1;
    for (int row = 0; row < kSteps; ++row) {
      for (int column = 0; column < kSteps; ++column) {
        const Vec2 point{box.x + box.w * (column + 0.5f) / kSteps, box.y + box.h * (row + 0.5f) / kSteps};
        const float distance = (point - box.Centre()).Length();
        if (obj(name).ContainsPoint(point) && (best < 0 || distance < best)) {
          nearest = point;
          best = distance;
        }
      }
    }
    return nearest;
  }
  std::vector<std::string> PressesOffTarget(const std::string& picture, const std::string& target) const {
    return sb::PressesOffTarget(engine().GetInput(), obj(picture), target);
  }
  // The points of a picture's box, grown by a press's reach, where a press goes to the stand's rod.
  std::vector<std::string> PressesNearThatReachTheRod(const std::string& picture) const {
    constexpr int kSteps = 24;
    const Rect box = obj(picture).BoundsIn();
    std::vector<std::string> taken;
    for (int row = 0; row <= kSteps; ++row) {
      for (int column = 0; column <= kSteps; ++column) {
        const Vec2 point{box.x - kPressReach + (box.w + 2 * kPressReach) * column / kSteps,
                         box.y - kPressReach + (box.h + 2 * kPressReach) * row / kSteps};
        const std::string hit = engine().GetInput().HitTest(point);
        for (const char* part : kRodParts) {
          if (!hit.empty() && obj(hit).IsInside(part))
            taken.push_back(std::to_string(point.x) + "," + std::to_string(point.y) + " " + hit);
        }
      }
    }
    return taken;
  }
  float Frame(const std::string& animation) const { return obj(animation).Number(Prop::kFrame); }
  void ReadNote(const std::string& click_place, const std::string& paper) {
    Click(click_place);
    WaitFor(paper);
    Click(paper);
  }
};

// The earlier rooms leave the map once the office is reached, and stay off it after a load; the way back on
// foot closes with them.
TEST_F(ReceptionTest, TheFirstVisitLocksTheEarlierRoomsOnTheMapAndTheWayBack) {
  Enter();
  EXPECT_TRUE(Done("opn_reception3"));
  for (const char* room : {"outsideentrance3", "mayusapartment3", "samsbedroom3"})
    EXPECT_TRUE(LockedOnMap(room)) << room;
  EXPECT_FALSE(LockedOnMap("reception3"));
  Restart();
  for (const char* room : {"outsideentrance3", "mayusapartment3", "samsbedroom3"})
    EXPECT_TRUE(LockedOnMap(room)) << room;
  EXPECT_FALSE(CanClick("grm_reception3_samsbedroom3"));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(ReceptionTest, TheFaxNoteOpensItsPlacesAndTheStockingOpensTheLostAndFoundBox) {
  Enter();
  Click(kTreeGate);
  Click("spr_officechristmastree3_amuletsock");
  EXPECT_TRUE(Holds("amuletsock") && !Shown("spr_reception3_zz_officechristmastree_amulet"));
  CloseZone();
  Click(kFaxGate);
  EXPECT_FALSE(CanClick("gfx_fax3_amuletsock_zone") || CanClick("spr_fax3_fishingline"));
  // The line comes into view as the note is read, in the room's view too, and is taken then.
  EXPECT_FALSE(Shown("spr_fax3_fishingline") || obj("spr_reception3_zz_fax_fishingline").Visible());
  ReadNote("gfx_fax3_clk_fax3note_zone", "spr_fax3_note_big");
  EXPECT_TRUE(Done("clk_fax3note"));
  EXPECT_TRUE(Shown("spr_fax3_fishingline") && obj("spr_reception3_zz_fax_fishingline").Visible());
  EXPECT_TRUE(Shown("spr_fax3_note_mini_after") && !Shown("spr_fax3_note_mini"));
  // Read, the note is put back where it lay, in the close-up and in the room's view.
  for (const auto& [before, after] :
       {std::pair{"spr_fax3_note_mini", "spr_fax3_note_mini_after"},
        std::pair{"spr_reception3_zz_fax_note", "spr_reception3_zz_fax_note_after"}}) {
    EXPECT_EQ(obj(after).Pos(), obj(before).Pos()) << after;
    EXPECT_FLOAT_EQ(obj(after).Angle(), obj(before).Angle()) << after;
  }
  // The note read again opens the same page, and the step is not run twice.
  ReadNote("spr_fax3_note_mini_after", "spr_fax3_note_big");
  Click("gfx_fax3_fishingline");
  Use("amuletsock", "gfx_fax3_amuletsock_zone");
  Click("spr_fax3_pencil");
  Click("spr_fax3_seal3");
  EXPECT_TRUE(Holds("fishingline") && Holds("pencil") && Holds("seal3"));
  EXPECT_FALSE(obj("spr_reception3_zz_fax_fishingline").Visible());
  Restart();
  EXPECT_TRUE(Shown("spr_reception3_zz_fax_note_after") && !Shown("spr_reception3_zz_fax_note"));
  EXPECT_FALSE(Shown("spr_reception3_zz_fax_boxlid")) << "the room's box stands open, as its close-up does";
  Click(kFaxGate);
  EXPECT_GT(Frame("anm_fax3_box"), 0);
  EXPECT_TRUE(CanClick("gfx_fax3_corkscrew_zone"));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(ReceptionTest, TheTreesLightsShowTheCorkscrewWhichOpensTheDrawerWithTheHook) {
  Enter("use_insulatingtape3");
  Give("insulatingtape3");
  Click(kTreeGate);
  Use("insulatingtape3", "gfx_officechristmastree3_insulatingtape3_zone");
  // A press in the middle of the corkscrew takes it, between the turns of its screw too.
  Click(obj("spr_officechristmastree3_corkscrew").BoundsIn().Centre());
  EXPECT_TRUE(Holds("corkscrew"));
  CloseZone();
  Click(kFaxGate);
  Use("corkscrew", "gfx_fax3_corkscrew_zone");
  EXPECT_TRUE(Shown("spr_reception3_zz_fax_box_opened") && !Shown("spr_reception3_zz_fax_box_closed"));
  Click("spr_fax3_hook");
  EXPECT_TRUE(Holds("hook"));
  CloseZone();
  // The scissors cut the photo loose; the zone waits for its puzzle piece.
  Give("scissors");
  Click(kTreeGate);
  Use("scissors", "gfx_officechristmastree3_scissors_zone");
  Click("spr_officechristmastree3_secretaryphoto");
  EXPECT_TRUE(Holds("secretaryphoto") && IsZoneOpen("zz_officechristmastree3"));
  Click("spr_puzzle_10");
  play().Settle();
  EXPECT_FALSE(IsZoneOpen("zz_officechristmastree3") || CanClick(kTreeGate));
  Restart();
  EXPECT_FALSE(CanClick(kTreeGate) || Shown("spr_reception3_zz_officechristmastree_photo"));
  EXPECT_TRUE(Shown("spr_reception3_zz_officechristmastree_tape") &&
              Shown("spr_reception3_zz_officechristmastree_lights"));
}

// The drawer under the fax, pulled out, reads as open: its front comes nearer, wider than the slot it left,
// and the drawer's inside runs from that slot down to the front's top, widening to meet its corners; the
// room's small picture of the table shows it so too.
TEST_F(ReceptionTest, TheFaxTablesDrawerComesOutNearerThanItsSlot) {
  constexpr float kMeets = 4;  // Where one edge meets another, in field units, strokes and overlaps aside.
  constexpr char kTable[] = "anm_fax3_table";
  Enter("use_corkscrew");
  Click(kFaxGate);
  const Rect slot = Part(kTable, "drawer").BoundsIn();
  Give("corkscrew");
  Use("corkscrew", "gfx_fax3_corkscrew_zone");
  const Rect front = Part(kTable, "drawer").BoundsIn();
  const Rect inside = Part(kTable, "inside").BoundsIn();
  EXPECT_GT(front.w, slot.w + 2 * kMeets) << "the front comes nearer";
  EXPECT_NEAR(inside.y, slot.y, kMeets) << "the inside starts at the slot";
  EXPECT_NEAR(inside.y + inside.h, front.y, kMeets) << "and reaches the front";
  EXPECT_NEAR(inside.w, front.w, 2 * kMeets) << "at its corners";
  CloseZone();
  const Rect shut = obj("spr_reception3_zz_fax_box_closed").BoundsIn();
  const Rect open = obj("spr_reception3_zz_fax_box_opened").BoundsIn();
  ASSERT_TRUE(Shown("spr_reception3_zz_fax_box_opened"));
  EXPECT_GT(open.w, shut.w + kMeets) << "in the room";
  EXPECT_NEAR(open.y, shut.y, kMeets);
}

// Sam's recorded wish makes the parrot talk, and the zone closes on the cup game; the blank pass can still be
// fetched from under the perch.
TEST_F(ReceptionTest, TheRecordedWishWakesTheParrotAndTheCageKeepsItsPass) {
  Enter("clk_cage3note");
  Click(kCageGate);
  EXPECT_FALSE(CanClick("spr_cage3_passbase3"));
  ReadNote("gfx_cage3_clk_cage3note_zone", "spr_cage3_note_big");
  EXPECT_TRUE(Done("clk_cage3note") && CanClick("spr_cage3_passbase3"));
  Give("readycassetterecorder");
  Use("readycassetterecorder", "gfx_cage3_readycassetterecorder_zone");
  EXPECT_TRUE(Done("use_readycassetterecorder"));
  EXPECT_FALSE(IsZoneOpen("zz_cage3"));
  EXPECT_TRUE(CanClick(kParrotGate) && CanClick(kCageGate));
  Click(kCageGate);
  Click("spr_cage3_passbase3");
  EXPECT_TRUE(Holds("passbase3"));
  EXPECT_EQ(obj("inv_passbase3").Number(Prop::kDrag), 0);
  Restart();
  EXPECT_TRUE(CanClick(kParrotGate) && Shown("spr_reception3_zz_cage_recorder"));
  Click(kParrotGate);
  EXPECT_EQ(play().Room(), "mg_parrot3");
}

// The parrot takes Sam's words up as the tape starts them, and the tape's words and the cage go as the bird
// has repeated them: the bird's clip outlasts the tape's by half a second.
TEST_F(ReceptionTest, TheParrotRepeatsTheTapeAsItPlays) {
  constexpr float kTapeSeconds = 1.5f;
  constexpr float kParrotSeconds = 2.f;
  constexpr float kStart = 0.1f;
  constexpr float kAFewFrames = 4.f / 60;
  Enter("use_readycassetterecorder");
  Click(kCageGate);
  Give("readycassetterecorder");
  BringIntoReach("inv_readycassetterecorder");
  play().Drag("inv_readycassetterecorder", "gfx_cage3_readycassetterecorder_zone");
  play().Wait(kStart);
  for (const auto& [animation, clip] : {std::pair{"anm_cage3_use_cassetterecord", "use_cassetterecord"},
                                        std::pair{"anm_cage3_parrot", "reaction_parrot"}}) {
    EXPECT_EQ(obj(animation).Get(Prop::kAnimFunc).value_or("").Text(), clip);
    EXPECT_TRUE(obj(animation).Playing()) << clip;
  }
  play().Wait(kTapeSeconds);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "str_cage3_record_1") << "while the bird still speaks";
  EXPECT_TRUE(modules().Find<IntBlackbartext>()->isalreadyshow);
  EXPECT_TRUE(IsZoneOpen("zz_cage3"));
  play().Wait(kParrotSeconds - kTapeSeconds - kStart + kAFewFrames);
  EXPECT_TRUE(Done("use_readycassetterecorder"));
  EXPECT_FALSE(IsZoneOpen("zz_cage3"));
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow) << "the tape's words go with the bird's";
}

// Without the tape the parrot answers a press on itself with a hop and the remark that says what it wants.
TEST_F(ReceptionTest, TheParrotAnswersAPressThatCanBeSeen) {
  Enter("get_passbase3");
  Click(kCageGate);
  Click("anm_cage3_parrot");
  play().Wait(0.2f);
  EXPECT_EQ(obj("anm_cage3_parrot").Get(Prop::kAnimFunc).value_or("").Text(), "hh_parrot");
  EXPECT_NE(engine().Cursor(), CURSOR_TALK);
  play().Wait(0.5f);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_readycassetterecorder");
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 1);
}

// The cage answers where it is drawn: the parrot at any time, the blank pass over the whole card under the
// perch, and the tape dropped on the bird itself as beside it.
TEST_F(ReceptionTest, TheCageAnswersWhereItIsDrawn) {
  Enter("clk_cage3note");
  EXPECT_THAT(PressesOffTarget("spr_reception3_zz_cage_pass", kCageGate), testing::IsEmpty());
  Click(kCageGate);
  Click("anm_cage3_parrot");
  play().Wait(0.7f);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_need_readycassetterecorder")
      << "before the card is read";
  ReadNote("gfx_cage3_clk_cage3note_zone", "spr_cage3_note_big");
  EXPECT_THAT(PressesOffTarget("spr_cage3_passbase3", "spr_cage3_passbase3"), testing::IsEmpty());
  Give("readycassetterecorder");
  const Rect bird = obj("anm_cage3_parrot").BoundsIn();
  Use("readycassetterecorder", Vec2{bird.x + bird.w / 2, bird.y + bird.h / 5});  // On its head.
  EXPECT_TRUE(Done("use_readycassetterecorder"));
  Click(kCageGate);
  Click("anm_cage3_parrot");
  play().Wait(0.7f);
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_cage3_parrot_heard") << "once it has heard the tape";
}

// What the room shows of a zone opens it wherever it is pressed, out to the edges of its picture.
TEST_F(ReceptionTest, WhatTheRoomShowsOfItsZonesOpensThemWherePressed) {
  struct Part {
    const char* step;
    const char* picture;
    const char* gate;
  };
  for (const Part& shown :
       {Part{"use_lollipop", "spr_reception3_zz_cage_recorder", kCageGate},
        Part{"use_fishingline", "spr_reception3_zz_stand_bank_start_end", "gzz_reception3_stand3"},
        Part{"use_fishingline", "spr_reception3_zz_stand_scissors", "gzz_reception3_stand3"},
        Part{"use_fishingline", "spr_reception3_zz_fax_note_after", kFaxGate}}) {
    Enter(shown.step);
    ASSERT_TRUE(Shown(shown.picture)) << shown.picture;
    EXPECT_THAT(PressesOffTarget(shown.picture, shown.gate), testing::IsEmpty()) << shown.picture;
  }
}

// The diary's page and the pass go into the fax in either order; the second opens the office door.
TEST_F(ReceptionTest, TheDiaryAndThePassOpenTheOfficeDoorInEitherOrder) {
  for (const bool diary_first : {true, false}) {
    also_done = {"clk_fax3note"};
    Enter("use_samdiary_fax3");
    Click(kFaxGate);
    Give("samdiary");
    Give("pass3");
    if (diary_first) {
      Use("samdiary", "gfx_fax3_samdiary_fax3_zone");
      EXPECT_FALSE(CanClick(kOfficeDoor));
      Use("pass3", "gfx_fax3_pass3_zone");
    } else {
      Use("pass3", "gfx_fax3_pass3_zone");
      EXPECT_TRUE(Done("use_pass3")) << "the note leaves the reader open to a pass";
      Use("samdiary", "gfx_fax3_samdiary_fax3_zone");
    }
    EXPECT_TRUE(Done("use_samdiary_fax3") && Done("use_pass3"));
    // That was the fax's last step, so its zone has closed for good.
    EXPECT_FALSE(IsZoneOpen("zz_fax3") || CanClick(kFaxGate));
    EXPECT_TRUE(CanClick(kOfficeDoor));
    Restart();
    EXPECT_TRUE(CanClick(kOfficeDoor) && Shown("spr_reception3_zz_fax_pass"));
    EXPECT_FALSE(obj("anm_fax3_pass").Visible() || obj("anm_fax3_diary").Visible());
    EXPECT_TRUE(obj("anm_fax3_opn_ho").Visible());
    EXPECT_GT(Frame("anm_fax3_opn_ho"), 0);
  }
}

// Whether the diary went through the fax before the pass was made or after, the goal that the pass sets asks
// for the swipe alone, and the swipe meets it.
TEST_F(ReceptionTest, ThePassesGoalAsksOnlyForTheSwipeAndEndsWithIt) {
  for (const bool diary_first : {true, false}) {
    also_done.clear();
    if (diary_first) also_done = {"use_samdiary_fax3"};
    Enter("get_pass3");
    OpenItem("passbase3");
    Click("gfx_passbase3_pass3");
    const std::string goal = profile_state().task_current[ProgressType::kStd];
    ASSERT_EQ(goal, "leveltask_47");
    EXPECT_THAT(engine().strings.Get("str_dialog_task_" + goal), testing::Not(testing::HasSubstr("diary")));
    Click(kFaxGate);
    Use("pass3", "gfx_fax3_pass3_zone");
    EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "none") << "the swipe meets the goal";
  }
}

// A pass swiped first opens the office at once; back from it, Sam takes his diary though it has not gone
// through the fax, and it stays in the bar for the fax, which the way back from the house reaches: the fax
// then takes it, and none is left drawn there.
TEST_F(ReceptionTest, SamTakesHisDiaryUnfaxedAndTheFaxTakesItAfterHim) {
  also_done = {"use_pass3", "opn_startfax3", "win_startfax3", "clk_vidangrysam"};
  Enter("use_samdiary_fax3");
  Use("samdiary", "gfx_reception3_samdiary_reception3_zone");
  TalkThrough();
  EXPECT_TRUE(Done("use_samdiary_reception3") && Done("dlg_reception3_sam1") && Holds("samdiary"));
  SkipVideo();
  WaitForRoom("rm_jacobshouse3");
  Click("grm_jacobshouse3_reception3");
  EXPECT_EQ(play().Room(), kReception);
  Click(kFaxGate);
  Use("samdiary", "gfx_fax3_samdiary_fax3_zone");
  EXPECT_TRUE(Done("use_samdiary_fax3") && !Holds("samdiary"));
  EXPECT_FALSE(IsZoneOpen("zz_fax3") || CanClick(kFaxGate));
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_TRUE(obj("anm_fax3_opn_ho").Visible() && !obj("anm_fax3_diary").Visible()) << visit;
    EXPECT_FALSE(Holds("samdiary")) << visit;
    Restart();
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The whole lollipop opens the stand's search at once; what was found stays found over a restart, and the
// win dialog's tape is the reward.
TEST_F(ReceptionTest, TheSweetStandsSearchResumesAndGivesTheTape) {
  Enter("use_lollipop");
  Click("gzz_reception3_stand3");
  // Pieces lie outside the office too; the set comes whole.
  Give("lollipop");
  obj("inv_lollipop").Set(Prop::kDrag, true);
  Use("lollipop", "gfx_stand3_lollipop_zone");
  ASSERT_TRUE(Done("use_lollipop"));
  // The children's card stands by the jar only for a won search.
  EXPECT_FALSE(obj("spr_win_stand3").Visible());
  const auto on_panel = [this] {
    play().Wait(0.6f);
    std::string keys;
    for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"}) {
      if (obj(IntItempanel::Slot(std::string("itm_stand3_") + key)).IsShown()) keys += key[0];
    }
    return keys;
  };
  EXPECT_EQ(on_panel(), "abcdef");
  Click("spr_stand3_aaa");
  Click("spr_stand3_ddd");
  CloseZone();
  EXPECT_EQ(on_panel(), "");
  Restart();
  EXPECT_FALSE(obj("spr_stand3_aaa").Exists() || obj("spr_stand3_aaa_sh").Exists());
  EXPECT_FALSE(obj("spr_win_stand3").Visible());
  Click("gzz_reception3_stand3");
  EXPECT_EQ(on_panel(), "bcef");
  for (const char* key : {"bbb", "ccc", "eee", "fff"}) Click(std::string("spr_stand3_") + key);
  play().Wait(1);
  EXPECT_FALSE(Holds("insulatingtape3"));
  Click("spr_int_dialog_ho");
  EXPECT_TRUE(Done("win_stand3") && Holds("insulatingtape3"));
  EXPECT_TRUE(IsZoneOpen("zz_stand3")) << "the rod is still to be rigged";
  EXPECT_TRUE(obj("spr_win_stand3").IsShown());

  // The rod, rigged with its line and hook in either order, fishes out the scissors.
  Give("hook");
  Give("fishingline");
  Use("hook", "gfx_stand3_hook_zone");
  EXPECT_FALSE(CanClick("spr_stand3_scissors"));
  Use("fishingline", "gfx_stand3_fishingline_zone");
  Click("spr_stand3_scissors");
  EXPECT_TRUE(Holds("scissors"));
  EXPECT_FALSE(IsZoneOpen("zz_stand3") || CanClick("gzz_reception3_stand3"));
  Restart();
  EXPECT_TRUE(Holds("insulatingtape3") && Holds("scissors"));
  EXPECT_FALSE(obj("spr_reception3_zz_stand_scissors").Exists());
  EXPECT_TRUE(obj("spr_reception3_zz_stand_ho").Visible());
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// With the line put on the rod before the fifth lollipop, the rod's places lie along it under the shelves:
// each thing the hint circles is found by a press on it, and the rod still takes its hook after the search.
TEST_F(ReceptionTest, TheStandsSearchCanBeWonWithTheLineOnTheRodFirst) {
  Enter("use_lollipop");
  Click("gzz_reception3_stand3");
  Use("fishingline", "gfx_stand3_fishingline_zone");
  ASSERT_TRUE(Done("use_fishingline"));
  Give("lollipop");
  obj("inv_lollipop").Set(Prop::kDrag, true);
  Use("lollipop", "gfx_stand3_lollipop_zone");
  for (int find = 0; find < 6; ++find) {
    std::vector<HoHintTarget> hinted;
    const Subscription heard = engine().bus.Subscribe<Command_Effect_ShowHoHint>(
        [&](const Command_Effect_ShowHoHint& command) { hinted = command.hint; });
    common_impl().hint.at("win_stand3").customhint();
    ASSERT_EQ(hinted.size(), 1u);
    // Pressed in the middle of what the sparkle circles, as a player does.
    Click(MiddleOfShape(hinted[0].obj_name));
    EXPECT_FALSE(obj(hinted[0].obj_name).IsInputEnabled()) << hinted[0].obj_name << " is found";
  }
  play().Wait(1);
  Click("spr_int_dialog_ho");
  EXPECT_TRUE(Done("win_stand3") && Holds("insulatingtape3"));
  Give("hook");
  Use("hook", "gfx_stand3_hook_zone");
  EXPECT_TRUE(Done("use_hook"));
}

// The thin candy cane takes a press anywhere on it, and one a little off it never rigs the rod, whether the
// rod is bare or has its line on already.
TEST_F(ReceptionTest, APressOnTheCandyCaneFindsItAndNotTheRod) {
  for (const bool line_first : {false, true}) {
    Enter("use_lollipop");
    Click("gzz_reception3_stand3");
    if (line_first) Use("fishingline", "gfx_stand3_fishingline_zone");
    Give("lollipop");
    obj("inv_lollipop").Set(Prop::kDrag, true);
    Use("lollipop", "gfx_stand3_lollipop_zone");
    play().Settle();
    EXPECT_THAT(PressesOffTarget("spr_stand3_aaa", "spr_stand3_aaa"), testing::IsEmpty()) << line_first;
    EXPECT_THAT(PressesNearThatReachTheRod("spr_stand3_aaa"), testing::IsEmpty()) << line_first;
    Click(MiddleOfShape("spr_stand3_aaa"));
    EXPECT_FALSE(obj("spr_stand3_aaa").IsInputEnabled()) << line_first;
  }
}

TEST_F(ReceptionTest, TheSecretaryHandsOverHerGlueOnceWhetherTheTalkIsHeardOrSkipped) {
  for (const bool skip : {false, true}) {
    Enter("dlg_reception3_secretary1");
    Click("gfx_reception3_dlg_reception3_secretary1_zone");
    if (skip) {
      SkipTalk();
    } else {
      TalkThrough();
    }
    play().Settle();
    EXPECT_TRUE(Done("dlg_reception3_secretary1") && Done("get_glue3") && Holds("glue3"));
    EXPECT_FALSE(CanClick("gfx_reception3_dlg_reception3_secretary1_zone"));
    Restart();
    EXPECT_TRUE(Holds("glue3"));
  }
}

// Back from the office, Sam storms out; the diary turns him round, and he goes home, the player after him.
TEST_F(ReceptionTest, SamsDiaryTakesHimHomeAndAQuitInTheTalkLosesNothing) {
  Enter("clk_vidangrysam");
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidangrysam") && obj("anm_reception3_az_sam").Visible());
  Give("samdiary");
  Use("samdiary", "gfx_reception3_samdiary_reception3_zone");
  play().WaitUntil([this] { return obj("dlg_reception3_sam1").IsShown(); }, "the talk with Sam");
  EXPECT_FALSE(Done("use_samdiary_reception3"));
  Restart();
  EXPECT_TRUE(Holds("samdiary") && CanClick("gfx_reception3_samdiary_reception3_zone"));
  Use("samdiary", "gfx_reception3_samdiary_reception3_zone");
  TalkThrough();
  EXPECT_TRUE(Done("use_samdiary_reception3") && Done("dlg_reception3_sam1") && !Holds("samdiary"));
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidgohome"));
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_jacobshouse3");
  EXPECT_TRUE(obj("grm_reception3_jacobshouse3").Input());
  // He has gone home, and the reception stays without him.
  for (int visit = 0; visit < 2; ++visit) {
    GoTo(kReception);
    EXPECT_FALSE(obj("anm_reception3_az_sam").Visible()) << visit;
    Restart();
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
