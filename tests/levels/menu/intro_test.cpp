/*
 * Plays the start of the game from the logo cards through the video and loading messages to the
 * main menu. GatedBridge stands in for the phone and SlowConnection for its start-up checks. The
 * bridge's flags can be changed while the intro runs, and its reports show which steps were
 * passed.
 */
#include "levels/menu/rm_intro/intro.h"

#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/port/port_start_up.h"
#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;

// A phone that may hold the start back and withhold consent, and writes down what it is sent.
class GatedBridge : public PhoneBridge {
 public:
  bool MayStart() const override { return may_start; }
  bool IsConsentAccepted() const override { return has_consent; }
  // Keeps the value of the first parameter, or the event's name when there are none, so the list
  // mixes names and values such as "yes".
  void SendAnalytics(const std::string& event, const Parameters& parameters) override {
    reports.push_back(parameters.empty() ? event : parameters.front().second);
  }

  bool may_start = true;
  bool has_consent = true;
  std::vector<std::string> reports;
};

// A phone start-up whose connection checks take four seconds.
class SlowConnection : public Module, public PhoneStartUp {
 public:
  using Module::Module;

  bool IsGameStarted() const override { return is_started_; }
  void CheckConnections(Callback on_complete) override {
    ld.StartTimer(4, [this, on_complete = std::move(on_complete)] {
      // Set before the callback runs, so that code called from it already finds the game started.
      is_started_ = true;
      on_complete();
    });
  }
  Info GetInfo() const override { return {}; }

 private:
  bool is_started_ = false;
};

// The intro from the first start, behind a phone that the test can gate.
class IntroTest : public MenuFixture {
 protected:
  IntroTest() { options.bridge = &bridge; }
  GatedBridge bridge;
};

TEST_F(IntroTest, RunsToTheMainMenuByItself) {
  Start();
  // Brackets the moment the cards end: the video is still at rest after 10 seconds and plays by
  // 10.6.
  play().Wait(10);
  EXPECT_FALSE(obj("vid_intro_video").Playing());
  play().Wait(0.6f);
  EXPECT_TRUE(obj("vid_intro_video").Playing());
  WaitForRoom("rm_menu");
  EXPECT_TRUE(CanClick("dialog_addprofile_button_center"));
}

// Each card fills a wide screen, and a press on it passes it at once, also beside the field.
TEST_F(IntroTest, APressAnywhereOnACardPassesIt) {
  Start();
  // The field begins at x = 0, so points beside it have a negative x or one beyond its width. With
  // a margin of 150 the presses fall at -100 and at 100 past the right edge.
  const float margin = (engine().ApplicationWidth() - kFieldSize.x) / 2;
  ASSERT_GT(margin, 100);
  for (const Vec2 point : {Vec2{-margin + 50, 700}, Vec2{kFieldSize.x + margin - 50, 60}}) {
    WaitFor("obj_intro_logo");
    play().Click(point);
    play().Wait(0.1f);
    EXPECT_FALSE(obj("obj_intro_logo").Input()) << point.x;
  }
  play().Wait(1);
  EXPECT_TRUE(obj("vid_intro_video").Playing());
}

TEST_F(IntroTest, ALateStartStillAsksForConsentAndASkippedVideoEndsOnce) {
  options.config.Set("platform", "android");
  bridge.may_start = bridge.has_consent = false;
  Start();
  play().Wait(3);
  bridge.may_start = true;
  play().Wait(3);
  EXPECT_EQ(obj("obj_intro_logo").Alpha(), 0);

  // Called directly, in place of the player's answer to the consent question.
  modules().Find<Intro>()->gdprAcceptNextStep();
  SkipIntro();
  // Long enough for a skipped video to report a second ending, which would break the count of
  // "yes" below.
  play().Wait(30);
  EXPECT_THAT(bridge.reports, testing::IsSupersetOf({"StartIntro", "loader_gdpr_show", "loader_gdpr_ok",
                                                     "tutor_intro_play", "tutor_intro_skip"}));
  EXPECT_THAT(bridge.reports, testing::Contains("yes").Times(1));
  EXPECT_THAT(bridge.reports, testing::Not(testing::Contains("no")));
}

TEST_F(IntroTest, AFreeToPlayStartShowsMessagesUntilItIsConnected) {
  options.config.Set("free_to_play", "1");
  registry.Add<SlowConnection>("connection");
  Start();
  modules().Load("connection");
  SkipCards();
  std::vector<std::string> messages;
  play().Wait(0.5f);
  // The messages take turns in two labels: the second message stands in slot 2, the third in slot
  // 1.
  for (const char* slot : {"txt_menu_loading_2", "txt_menu_loading_1"}) {
    play().Wait(3);
    EXPECT_TRUE(obj(slot).IsShown() && obj(slot).Alpha() == 1);
    messages.push_back(obj(slot).Text());
  }
  EXPECT_THAT(messages, ElementsAre("str_loading_2", "str_loading_3"));
  EXPECT_EQ(obj("txt_menu_user_id").ShownText(), "user ID: UNKNOWN");
  WaitForRoom("rm_menu");
}

}  // namespace
}  // namespace sb
