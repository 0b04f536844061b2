/*
 * Works the cheat panel of a debug build: its lists of steps and rooms, its options and its keys.
 * Configuration, steps and places are set before Start, while progress is written into the profile
 * after it. A test then opens a pane, presses a row by its number and reads the result from the
 * profile, the current room or the objects on screen.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/input/keys.h"
#include "game/core/level_module.h"
#include "game/devtools/cheater/cheater.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// A small chapter in a debug build, for the rules of the panel's lists.
class CheatPanelListsTest : public GameFixture {
 protected:
  CheatPanelListsTest() {
    options.config.Set("debug", "1");
    // The order counts: get_b is row 2 of the list, and a press on a row acts on the steps
    // relative to it.
    steps = {"get_a", "get_b", "get_c"};
  }

  Cheater& Panel() const { return *modules().Find<Cheater>(); }
  // The shortcut is sent only while the panel is off screen, so with the panel already up this
  // just presses the pane's button.
  void Open(const std::string& pane) {
    if (!Panel().IsOnScreen()) play().AltF1();
    play().Click("spr_cheater_" + pane + "_back");
  }
  void MarkDone(const std::vector<std::string>& done) {
    // Each step gets a new entry in place of its old one, so tasks found in it have to be added
    // after this call.
    for (const std::string& step : done)
      profile_state().Current().steps[step] = {.done = true, .start = true};
  }
  bool Done(const std::string& step) const { return profile_state().Current().IsDone(step); }
};

TEST_F(CheatPanelListsTest, WithEveryStepDoneThePressBeforeTheLastRollsTheLastBack) {
  Start();
  MarkDone(steps);
  Open("progress");
  play().Click("spr_cheater_progress_check_back");  // Show the done steps too.
  ASSERT_EQ(obj("txt_cheater_progress_2").Text(), "get_b");
  // With all three steps done, a press on row 2 keeps steps 1 and 2 and clears step 3. With none
  // done, the same press completes steps 1 and 2 instead, as the next test shows.
  Click("spr_cheater_progress_2");
  EXPECT_TRUE(Done("get_a") && Done("get_b"));
  EXPECT_FALSE(Done("get_c"));
}

TEST_F(CheatPanelListsTest, APressOnAStepCompletesEveryUndoneStepUpToIt) {
  Start();
  Open("progress");
  EXPECT_EQ(obj("txt_cheater_progress_2").Text(), "get_b");
  Click("spr_cheater_progress_2");
  EXPECT_TRUE(Done("get_a") && Done("get_b"));
  EXPECT_FALSE(Done("get_c"));
  EXPECT_FALSE(obj("cheater_progress_list").IsShown());
}

TEST_F(CheatPanelListsTest, QAndPageDownCompleteTheNextStepAndPageUpUndoesTheLast) {
  Start();
  // The panel has not been opened here: the keys work without it, one step for each press.
  play().Key('Q');
  play().Key(keys::kPageDown);
  EXPECT_TRUE(Done("get_a") && Done("get_b"));
  EXPECT_FALSE(Done("get_c"));
  play().Key(keys::kPageUp);
  EXPECT_TRUE(Done("get_a"));
  EXPECT_FALSE(Done("get_b"));
}

TEST_F(CheatPanelListsTest, TheOptionsMakeTheButtonsTallAndMuteOrSoundEveryChannel) {
  Start();
  Open("progress");
  play().Click("spr_cheater_mode_back");
  EXPECT_EQ(obj("spr_cheater_room_back").Scale().y, 30);
  EXPECT_EQ(obj("cheater_progress_list").Y(), 40);
  EXPECT_EQ(obj("cheater_progress_check").Y(), -40);
  EXPECT_TRUE(CanClick("spr_cheater_progress_1"));  // Below the taller buttons.
  const std::array channels = {AudioChannel::kSfx, AudioChannel::kEnv, AudioChannel::kVoice,
                               AudioChannel::kSoundtrack};
  // The expected values follow the presses: the first mutes, the second brings the sound back at
  // 0.7, and each must reach all four channels.
  for (float expected : {0.f, 0.7f}) {
    play().Click("spr_cheater_sound_back");
    for (AudioChannel channel : channels) EXPECT_EQ(engine().audio.Volume(channel), expected);
  }
}

// The replay, secret-game and expedition walkthroughs are rebuilt by a new start of their own level.
TEST_F(CheatPanelListsTest, ARollBackInTheSecretGameStartsItsLevelAgain) {
  // The counter lives in the test and the module refers to it, because the module itself is made
  // by the factory below and handed over to the game.
  int secret_game_starts = 0;
  struct SecretGame : LevelModule {
    SecretGame(const Context& context, int& starts) : LevelModule(context), starts_(starts) {}
    void Start(const std::optional<std::string>&) override { ++starts_; }
    int& starts_;
  };
  registry.Add(LevelModulePath("levelsgm"), {"levelsgm", [&](const Context& context) {
                                               return std::make_unique<SecretGame>(context,
                                                                                   secret_game_starts);
                                             }});
  // With this type, Current() means the progress of the secret game, which the last checks read
  // through Of(kSgm).
  progress_type = ProgressType::kSgm;
  Start();
  MarkDone({"get_a", "get_b"});
  // A found task shows that the roll-back empties the entry as well as clearing its done mark.
  profile_state().Current().steps["get_b"].found.push_back({.task = "bell"});
  Open("progress");
  play().Click("spr_cheater_progress_check_back");
  Click("spr_cheater_progress_1");
  EXPECT_EQ(secret_game_starts, 1);
  const ProgressEntry& rolled_back = profile_state().Of(ProgressType::kSgm).steps.at("get_b");
  EXPECT_FALSE(rolled_back.done);
  EXPECT_TRUE(rolled_back.found.empty());
}

// A page holds 5 columns of 35 rooms; one room more makes the arrow to the next page, never a sixth column.
class RoomListPages : public CheatPanelListsTest, public testing::WithParamInterface<int> {};

TEST_P(RoomListPages, AnArrowLeadsToTheRoomsBeyondTheFirstPage) {
  const int rooms = GetParam();
  for (int i = 1; i <= rooms; ++i) AddPlace("rm_place" + std::to_string(i));
  Start();
  Open("room");
  const bool beyond = rooms > 175;
  EXPECT_EQ(obj("obj_cheater_room_arrow_right").IsShown(), beyond);
  // A sixth column may never have been made or may have no parent; both count as absent.
  EXPECT_FALSE(obj("cheater_room_column_6").Exists() && obj("cheater_room_column_6").Parent() != "");
  // With 175 rooms there is no arrow to press, so the rest runs for 176 alone.
  if (!beyond) return;
  play().Click("obj_cheater_room_arrow_right");
  EXPECT_TRUE(obj("obj_cheater_room_arrow_left").IsShown());
  EXPECT_EQ(obj("txt_cheater_room_176").Text(), "rm_place176");
  EXPECT_TRUE(CanClick("spr_cheater_room_176"));
  // Room 35 ends the first column of the first page, so it must be out of reach while the second
  // page is up.
  EXPECT_FALSE(CanClick("spr_cheater_room_35"));
  Click("spr_cheater_room_176");
  EXPECT_EQ(play().Room(), "rm_place176");
}

// The last count that fits on one page, 5 * 35 = 175, and the first that does not.
INSTANTIATE_TEST_SUITE_P(CheatPanel, RoomListPages, testing::Values(175, 176));

}  // namespace
}  // namespace sb
