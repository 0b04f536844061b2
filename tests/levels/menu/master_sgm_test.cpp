#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "game/extras/int_panelsgm.h"
#include "game/extras/run_time.h"
#include "levels/levelsgm/rm_mastersgm/master_sgm.h"
#include "levels/menu/rm_extra/extra.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/support/tutorial_arrow.h"

namespace sb {
namespace {

constexpr float kWakeTime = 7;  // Every awakened thing can be found by then.

// The secret game, from the extras hub to its win, through the pointer.
class MasterSgmTest : public MenuFixture {
 protected:
  void StartInHub() {
    StartInExtras([this](ProfileState&) { Invoke(before_restart); });
  }
  MasterSgm& hunt() const { return *modules().Find<MasterSgm>(); }
  IntPanelsgm& panel() const { return *modules().Find<IntPanelsgm>(); }
  const ProgressCommon& Run() const { return profile_state().Of(ProgressType::kSgm).common; }
  std::string Quest() const { return Run().extra["cur_quest"].Text(); }

  Callback before_restart;
};

TEST_F(MasterSgmTest, AHuntRunsFromTheHubToItsWinAndResumesAfterARestart) {
  StartInHub();
  EnterSecretGame();
  EXPECT_EQ(play().Room(), "rm_entrypointsgm");
  EXPECT_EQ(Quest(), "1perroom");
  EXPECT_EQ(obj("txt_panelsgm_ico_panel").ShownText(), "0/4");
  EXPECT_TRUE(profile_state().Of(ProgressType::kSgm).IsDone("tutorial_countersgm"));
  // The hint points at what is awake in this room.
  play().Wait(kWakeTime);
  WaitFor("obj_int_button_hint");
  Click("obj_int_button_hint");
  EXPECT_FALSE(CanClick("obj_int_dialog_hint_teleport"));

  HuntUntil([this] { return Quest() == "2perroom"; });
  EXPECT_EQ(panel().PrgBarStep(), 2);
  HuntUntil([this] { return obj("txt_panelsgm_ico_panel").ShownText() == "2/8"; });
  // Leaving mid-hunt by the panel's close button, and starting the game again, keeps the quest, its finds and
  // the time.
  play().Wait(1);
  Click("spr_panelsgm_panel_close");
  WaitForRoom(Extra::kName);
  const float time = Run().time.value_or(0);
  EXPECT_GT(time, 0);
  OpenExtrasAgain();
  EnterSecretGame();
  EXPECT_EQ(Quest(), "2perroom");
  EXPECT_EQ(obj("txt_panelsgm_ico_panel").ShownText(), "2/8");
  EXPECT_EQ(obj("txt_panelsgm_timer").ShownText(), FormatRunTime(time));

  HuntUntil([this] { return InMenu(); });
  WaitForRoom(Extra::kName);
  EXPECT_TRUE(obj("obj_extra_time").IsShown());
  EXPECT_FALSE(Run().gamewin || Run().gamestart);
  for (const std::string& step : MasterSgm::Steps())
    EXPECT_FALSE(profile_state().Of(ProgressType::kSgm).IsDone(step));
}

// The hint globe's stand stands whole on the screen, its foot on the lower edge and not below it.
TEST_F(MasterSgmTest, TheHintGlobeStandsWholeOnScreen) {
  StartInHub();
  EnterSecretGame();
  const Rect stand = obj("spr_int_button_hint_button_back").BoundsIn();
  EXPECT_LE(stand.y + stand.h, 770);  // Its shadow may reach a pixel past it.
  EXPECT_GT(stand.y + stand.h, 760);
}

// Each hunt room shows its things of every round at once, the later ones still: no two of them look alike, so
// that what the tray asks for is one thing in sight and not one of several.
TEST_F(MasterSgmTest, NoTwoThingsInARoomLookAlike) {
  StartInHub();
  EnterSecretGame();
  for (const std::string room :
       {"rm_entrypointsgm", "rm_outsideentrancesgm", "rm_mayorsofficesgm", "rm_townparksgm"}) {
    std::map<std::string, std::string> pictures;
    for (const std::string& child : obj(room).Children()) {
      if (!child.starts_with("anm_") || !child.ends_with("sgm")) continue;
      const std::string picture = obj("spr_" + child.substr(4)).Res();
      const auto [earlier, first] = pictures.emplace(picture, child);
      EXPECT_TRUE(first) << room << ": " << child << " looks like " << earlier->second;
    }
    EXPECT_GT(pictures.size(), 10U) << room;
  }
}

class MasterSgmPhoneTest : public PhoneMenuFixture {
 protected:
  // The run's time as the panel's clock shows it, in whole seconds.
  int ClockSeconds() const {
    const std::string shown = obj("txt_panelsgm_timer").ShownText();
    return std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3, 2));
  }
};

// The run's clock runs from the entry into the first room, under the welcome box as under every tip, and
// stands still only while the level is paused.
TEST_F(MasterSgmPhoneTest, TheClockRunsFromTheFirstRoomAndStandsInAPause) {
  constexpr float kReading = 4;
  StartInExtras();
  Click("spr_extra_button_secretroom");
  play().WaitUntil([this] { return MasterSgm::IsHuntRoom(play().Room()); }, "a hunt room");
  for (const char* tip : {"str_tutorial_opnsgm", "str_tutorial_countersgm", "str_tutorial_timersgm"}) {
    WaitFor("obj_int_tutorial_buttons_left");
    ASSERT_EQ(obj("txt_int_tutorial").Text(), tip);
    const int shown = ClockSeconds();
    play().Wait(kReading);
    EXPECT_GE(ClockSeconds(), shown + kReading - 1) << "while " << tip << " is up";
    EXPECT_THAT(obj("txt_int_tutorial").ShownText(), testing::Not(testing::HasSubstr("best"))) << tip;
    ConfirmTutorial();
  }
  play().Wait(1);
  engine().bus.Send<Event_Application_Paused>();
  play().Wait(1);
  const int paused = ClockSeconds();
  play().Wait(kReading);
  EXPECT_EQ(ClockSeconds(), paused) << "in a pause";
  engine().bus.Send<Event_Application_Unpaused>();
  play().Wait(kReading);
  EXPECT_GE(ClockSeconds(), paused + kReading - 1) << "after the pause";
}

// Beside the quest's count, a tray shows a picture of each thing that the quest wakes in this room, as the
// searches list what they hide, and each goes once it is found. With nothing of the quest left here, the
// tray says so, inside its frame and clear of the quest's card.
TEST_F(MasterSgmTest, TheQuestShowsWhatToLookForInThisRoom) {
  StartInHub();
  EnterSecretGame();
  const auto expect_tray = [this] {
    std::multiset<std::string> awake;
    for (const std::string& child : obj(play().Room()).Children()) {
      if (child.starts_with("anm_") && child.ends_with("sgm") && obj("obj_" + child.substr(4)).Input())
        awake.insert(obj("spr_" + child.substr(4)).Res());
    }
    EXPECT_TRUE(obj("spr_panelsgm_lookfor").IsShown());
    EXPECT_EQ(obj("txt_panelsgm_lookfor_none").IsShown(), awake.empty())
        << Quest() << " in " << play().Room();
    std::multiset<std::string> shown;
    for (int slot = 1; slot <= IntPanelsgm::kLookForSlots; ++slot) {
      const Obj copy = obj("spr_panelsgm_lookfor_" + std::to_string(slot));
      if (copy.Exists() && copy.IsShown()) shown.insert(copy.Res());
    }
    EXPECT_EQ(shown, awake) << Quest() << " in " << play().Room();
    return awake.size();
  };
  EXPECT_EQ(expect_tray(), 1U);
  play().Wait(kWakeTime);
  ASSERT_TRUE(CanClick("spr_1perroom1sgm"));
  const auto expect_in_tray = [this](const std::string& name) {
    const Rect shown = obj(name).BoundsIn();
    EXPECT_TRUE(shown.Intersection(obj("spr_panelsgm_ico_panel_quest").BoundsIn()).Empty()) << name;
    const Rect tray = obj("grd_panelsgm_lookfor").BoundsIn();
    EXPECT_TRUE(shown.x >= tray.x && shown.y >= tray.y && shown.x + shown.w <= tray.x + tray.w &&
                shown.y + shown.h <= tray.y + tray.h)
        << name << " inside its tray";
  };
  expect_in_tray("spr_panelsgm_lookfor_1");
  Click("spr_1perroom1sgm");
  play().Wait(1);
  EXPECT_EQ(expect_tray(), 0U);
  EXPECT_EQ(obj("txt_panelsgm_lookfor_none").ShownText(), "None here: try another room");
  expect_in_tray("txt_panelsgm_lookfor_none");

  HuntUntil([this] { return Quest() == "3perroom"; });
  play().Wait(1);
  EXPECT_GT(expect_tray(), 0U);
}

// The tips of the clock and of the bar: the clock's arrow at -375 - o, 350 from its box, o being half the
// screen's width beyond the field, turned by three quarters of pi; the bar's at -155, 200, turned by 3.14.
// Each points at what it speaks of, which starts where the arrow's tip ends.
TEST_F(MasterSgmTest, TheTipsArrowsPointAtTheClockAndTheBar) {
  // The arrow's tip lies 42 ahead of its middle, and it bobs back by up to 20.
  constexpr float kNearTip = 42 + 20 + 2;
  const auto points_at = [this](Vec2 rest, const std::string& target) {
    const Obj arrow = obj("spr_int_tutorial_arrow_1");
    const Vec2 at = obj("int_tutorial_impl").PosIn() + rest;
    return !obj(target).BoundsIn().Contains(at) && ArrowMeets(arrow, at, obj(target).BoundsIn(), kNearTip);
  };
  StartInHub();
  Click("spr_extra_button_secretroom");
  play().WaitUntil([this] { return MasterSgm::IsHuntRoom(play().Room()); }, "a hunt room");
  for (const char* tip : {"tutorial_opnsgm", "tutorial_countersgm"}) {
    WaitFor("obj_int_tutorial_buttons_left");
    EXPECT_EQ(obj("txt_int_tutorial").Text(), std::string("str_") + tip);
    ConfirmTutorial();
  }
  WaitFor("obj_int_tutorial_buttons_left");
  ASSERT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_timersgm");
  play().Wait(1);
  const float o = (engine().ApplicationWidth() - kFieldSize.x) / 2;
  ASSERT_GT(o, 0) << "a screen wider than the field";
  const Vec2 at_the_clock{-375 - o, 350};
  EXPECT_TRUE(ArrowRestsAt(obj("spr_int_tutorial_arrow_1"), at_the_clock, 0.75f * std::numbers::pi_v<float>));
  EXPECT_TRUE(points_at(at_the_clock, "spr_panelsgm_timer_back"));
  ConfirmTutorial();

  HuntUntil([this] { return CanClick("obj_int_tutorial_buttons_left"); });
  ASSERT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_prgbar");
  play().Wait(1);
  EXPECT_TRUE(ArrowRestsAt(obj("spr_int_tutorial_arrow_1"), {-155, 200}, 3.14f));
  EXPECT_TRUE(points_at({-155, 200}, "spr_panelsgm_progress_bar"));
}

// A gate's name comes up at the bottom middle, wherever the gate lies, and hides no thing of the hunt: it
// stays clear of every thing in the room, of the panel's clock, count and bar and of the hint globe, and
// whole on the screen. Nor does the panel's bar lie over a thing of the room.
TEST_F(MasterSgmTest, AGatesNameHidesNothingOfTheHunt) {
  constexpr float kShown = 1;  // The name's delay and growth are over by then.
  constexpr float kGone = 3;   // A name goes by itself two seconds after it came.
  StartInHub();
  EnterSecretGame();
  for (const std::string room :
       {"rm_entrypointsgm", "rm_outsideentrancesgm", "rm_mayorsofficesgm", "rm_townparksgm"}) {
    if (play().Room() != room) {
      Click("grm_" + play().Room().substr(3) + "_" + room.substr(3));
      play().WaitUntil([&] { return play().Room() == room; }, room);
      play().Settle();
    }
    std::vector<std::string> kept{"spr_panelsgm_timer_back", "spr_panelsgm_ico_panel",
                                  "spr_panelsgm_progress_track", "spr_int_button_hint_button_back"};
    for (const std::string& child : obj(room).Children()) {
      if (child.starts_with("anm_") && child.ends_with("sgm") && obj("spr_" + child.substr(4)).IsShown())
        kept.push_back("spr_" + child.substr(4));
    }
    for (const std::string& thing : kept) {
      EXPECT_TRUE(thing.starts_with("spr_panelsgm") ||
                  obj("spr_panelsgm_progress_track").BoundsIn().Intersection(obj(thing).BoundsIn()).Empty())
          << "the bar over " << thing;
    }
    for (const std::string& gate : obj(room).Children()) {
      if (!gate.starts_with("grm_") || gate.ends_with("_focus")) continue;
      play().Move(gate);
      play().Wait(kShown);
      ASSERT_TRUE(obj("grd_int_popup").IsShown()) << gate;
      const Rect name = obj("grd_int_popup").BoundsIn();
      EXPECT_NEAR(name.x + name.w / 2, kFieldSize.x / 2, 1) << gate;
      EXPECT_GT(name.y, kFieldSize.y / 2) << gate;
      for (const std::string& thing : kept) {
        EXPECT_TRUE(name.Intersection(obj(thing).BoundsIn()).Empty()) << gate << "'s name over " << thing;
      }
      EXPECT_TRUE(name.y >= 0 && name.y + name.h <= kFieldSize.y) << gate;
      play().Move(Vec2{kFieldSize.x / 2, kFieldSize.y / 2});
      play().Wait(kGone);
    }
  }
}

// A name goes by itself two seconds after it came, and takes no later name with it: the player who points
// at one gate and then soon at the other reads the other's name for its full time.
TEST_F(MasterSgmTest, AGatesNameKeepsItsTimeAfterAnother) {
  StartInHub();
  EnterSecretGame();
  play().Move("grm_entrypointsgm_townparksgm");
  play().Wait(1);
  ASSERT_EQ(obj("txt_int_popup").Text(), "pop_townparksgm");
  play().Move("grm_entrypointsgm_outsideentrancesgm");
  for (const float seconds : {0.6f, 1.f}) {
    play().Wait(seconds);
    EXPECT_TRUE(obj("grd_int_popup").IsShown()) << seconds << " s after the other";
    EXPECT_EQ(obj("txt_int_popup").Text(), "pop_outsideentrancesgm");
  }
  play().Wait(1);
  EXPECT_FALSE(obj("grd_int_popup").IsShown()) << "gone by itself";
}

TEST_F(MasterSgmTest, AHuntSavedAfterItsLastFindEndsInItsWin) {
  before_restart = [this] {
    Progress& sgm = profile_state().Of(ProgressType::kSgm);
    sgm.common.gamestart = true;
    sgm.common.time = 300;
    sgm.common.extra.Set("cur_quest", "last");
    sgm.common.extra.Set("cur_room", "rm_townparksgm");
    for (const std::string& step : MasterSgm::Steps()) sgm.steps[step] = {.done = true, .start = true};
  };
  StartInHub();
  Click("spr_extra_button_secretroom");
  WaitFor("spr_extra_button_time");
  EXPECT_EQ(play().Room(), Extra::kName);
  EXPECT_EQ(obj("txt_extra_new_time").ShownText(), "This run: 05:00");
  // The window holds this run's time alone, and is named for it.
  EXPECT_EQ(obj("txt_extra_time_title").ShownText(), "Your time");
  // The first won run has no earlier best to show, and becomes the best.
  EXPECT_FALSE(obj("txt_extra_old_time").IsShown());
  EXPECT_FALSE(Run().gamestart || Run().gamewin);
  EXPECT_EQ(profile_state().Of(ProgressType::kScr).common.extra["time_sgm"].Number(), 300);
}

}  // namespace
}  // namespace sb
