#include <gmock/gmock.h>

#include "game/core/level_module.h"
#include "levels/level/tutorial_records.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kText[] = "txt_int_tutorial";
constexpr char kYes[] = "obj_int_tutorial_buttons_left";
constexpr char kNo[] = "obj_int_tutorial_buttons_right";
constexpr char kSkip[] = "obj_int_tutorial_buttons_center";

// Late in the chapter, where nearly every tutorial is due and the room offers none by itself.
class TutorialsTest : public StoryTest {
 protected:
  void Begin() {
    tutorials = true;
    StartAt("get_scarf", "rm_mainstreet1");
  }
  void BeginWithTutorialsAccepted() {
    also_done = {"tutorial_question"};
    Begin();
  }
  void Offer(const std::string& name) {
    modules().Find<LevelModule>("level")->OfferTutorial("tutorial_" + name);
    play().Wait(1);
  }
  void Answer(const std::string& button) {
    Click(button);
    play().Wait(1);
  }
  // The name of the tutorial on screen; "" for none.
  std::string Shown() const { return CanClick(kYes) ? obj(kText).Text().substr(sizeof("str_tutorial")) : ""; }
};

TEST_F(TutorialsTest, AcceptingTheQuestionStartsTheChainAndEachBoxShowsOnce) {
  Begin();
  for (const TutorialRecord& record : StoryTutorials()) {
    EXPECT_TRUE(record.dormant || engine().strings.Has("str_" + record.key)) << record.key;
  }
  Offer("question");
  Answer(kYes);
  EXPECT_EQ(Shown(), "dialog");
  Answer(kYes);
  Offer("deploy");
  Answer(kYes);
  EXPECT_EQ(Shown(), "zz");
  Answer(kYes);

  Restart();
  Offer("zz");
  EXPECT_EQ(Shown(), "");
  Offer("use");
  EXPECT_FALSE(Done("tutorial_use")) << "its moment is over, so it is neither shown nor turned down";
}

// A phone has no cursor and a desktop no finger: the tips that tell how to reach things show their own words
// on a phone too, words that speak of neither. Each comes at its own moment: entering the taxi, or opening
// the map, whose tip promises no journey to places that are still shut.
TEST_F(TutorialsTest, OnThePhoneTheTipsShowTheirOwnWordsForAFingerAsForAMouse) {
  options.config.Set("platform", "android");
  struct Tip {
    const char* name;
    const char* press;
  };
  for (const Tip& tip :
       {Tip{"zz", "grm_toystoreyard1_entrypoint"}, Tip{"navigation", "grm_toystoreyard1_entrypoint"},
        Tip{"map2", "obj_int_button_map"}}) {
    SCOPED_TRACE(tip.name);
    const std::string key = std::string("tutorial_") + tip.name;
    tutorials = true;
    also_done.clear();
    for (const TutorialRecord& record : StoryTutorials())
      if (record.key != key) also_done.push_back(record.key);
    StartAt("get_scarf", "rm_toystoreyard1");
    Click(tip.press);
    WaitFor(kYes);
    EXPECT_EQ(obj(kText).Text(), "str_" + key);
    for (const char* word : {"click", "Click", "cursor", "tap", "Tap", "straight there"})
      EXPECT_THAT(obj(kText).ShownText(), testing::Not(testing::HasSubstr(word)));
  }
}

TEST_F(TutorialsTest, SkipLeavesOnlyTheSpecialOnesAndNoLeavesNone) {
  Begin();
  Offer("question");
  Answer(kSkip);
  Offer("hint");
  EXPECT_EQ(Shown(), "");
  Offer("newho1");
  EXPECT_EQ(Shown(), "newho1");
  EXPECT_FALSE(CanClick(kSkip));
  Answer(kNo);
  Offer("newho2");
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialsTest, AnAdvancedPlayerIsNotAsked) {
  edit_profile = [](ProfileState& profile) { profile.gamemode = GameMode::kAdvanced; };
  Begin();
  Offer("question");
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(Done("tutorial_newho1"));
}

TEST_F(TutorialsTest, OneThatTheModeRefusesDoesNotTakeAnotherBoxsAnswer) {
  edit_profile = [](ProfileState& profile) {
    profile.gamemode = GameMode::kCustom;
    profile.gamemode_custom.hint = false;
  };
  BeginWithTutorialsAccepted();
  Offer("ho");
  Offer("hint");
  EXPECT_TRUE(Done("tutorial_hint"));
  EXPECT_EQ(Shown(), "ho");
  Answer(kYes);
  EXPECT_TRUE(Done("tutorial_ho"));
}

TEST_F(TutorialsTest, OneOfferedTwiceStandsInTheSamePlace) {
  BeginWithTutorialsAccepted();
  Offer("hint");
  const float x = obj(kText).PosIn().x;
  EXPECT_NEAR(x, 580 + 171, 1);
  Offer("hint");
  EXPECT_EQ(obj(kText).PosIn().x, x);
}

TEST_F(TutorialsTest, ABoxThatReplacesTheTaskTutorialFreesTheMenuAndTheMap) {
  BeginWithTutorialsAccepted();
  const auto are_free = [&] {
    return interface().WidgetGetInput(InterfaceWidget_BtnMenu) &&
           interface().WidgetGetInput(InterfaceWidget_BtnMap);
  };
  Offer("task");
  EXPECT_FALSE(are_free());
  Offer("ho");
  EXPECT_TRUE(are_free());
  EXPECT_FALSE(Done("tutorial_task"));
}

TEST_F(TutorialsTest, OpeningTheMapExplainsItAndRetiresThePointerToItsButton) {
  BeginWithTutorialsAccepted();
  interface().MapShow();
  WaitFor(kYes);
  EXPECT_EQ(Shown(), "map2");
  Answer(kYes);
  EXPECT_TRUE(Done("tutorial_map1"));
}

TEST_F(TutorialsTest, AnAchievementsNoticeWaitsForItsTutorial) {
  BeginWithTutorialsAccepted();
  const auto is_counting_down = [&] { return obj("tmr_int_panel_notification").Playing(); };
  interface().GetAchievement("ho_less_1min");
  play().Wait(20);
  EXPECT_EQ(Shown(), "ach");
  EXPECT_FALSE(is_counting_down());
  Answer(kYes);
  EXPECT_TRUE(is_counting_down());
}

// Answered before 0.7 s have passed since it came, the tip has not yet held the notice, which goes on its
// way as if no tip had come.
TEST_F(TutorialsTest, AnAchievementsTipAnsweredAtOnceLeavesItsNoticeToGo) {
  BeginWithTutorialsAccepted();
  interface().GetAchievement("ho_less_1min");
  play().WaitUntil([&] { return CanClick(kYes); }, "the tip");
  ASSERT_EQ(Shown(), "ach");
  Click(kYes);
  play().Wait(1);
  EXPECT_TRUE(Done("tutorial_ach"));
  EXPECT_TRUE(obj("tmr_int_panel_notification").Playing());
  play().Wait(4);
  EXPECT_FALSE(obj("txt_int_panel_notification_achievement").IsShown());
}

}  // namespace
}  // namespace sb
