

/*
 * Plays the attic with its full HUD and checks that buttons, dialogs and notifications agree with
 * the state of the game. The fixture adds the HUD during level set-up, so screen size,
 * configuration and phone bridge must be chosen before Start. After that a test clicks, sends
 * messages on the bus or completes steps, lets the animations run, and reads the result from the
 * objects and the profile. Puzzle tests also count the resets and skips that reach the puzzle
 * itself.
 */
#include "game/core/messages.h"
#include "game/interface/dialogs/int_dialog_task.h"
#include "game/interface/hud/int_button_hint.h"
#include "game/interface/hud/int_button_map.h"
#include "game/interface/hud/int_button_reset.h"
#include "tests/game/interface/hud/hud_fixture.h"

namespace sb {
namespace {

// The attic with the whole HUD, in the game mode each test sets.
class HudTest : public AtticFixture {
 protected:
  HudTest() {
    set_up_level = [this] { AddHud(interface()); };
  }

  // Changing the profile is not enough: the widgets learn of the new mode through the message.
  void SetMode(GameMode mode) {
    profile_state().gamemode = mode;
    engine().bus.Send(Command_Interface_UpdateGameMode{mode, mode});
  }
  void StartPuzzle() {
    Enter("gmg_attic_clock");
    auto* clock = modules().Find<ScriptedPlace>("mg_clock");
    // The callbacks are set before the puzzle is shown, and the wait lets its controls come in, so
    // a test can click them at once.
    clock->on_reset = [this] { ++resets; };
    clock->on_skip = [this] { ++skips; };
    cmn().MiniGameShow("clock");
    play().Wait(0.6f);
  }

  int resets = 0;
  int skips = 0;
};

class HudOnScreen : public HudTest, public testing::WithParamInterface<Vec2> {};

TEST_P(HudOnScreen, ButtonsAreWhollyOnScreenAndClearOfEachOther) {
  // The size is part of the start options and has no effect on a game that is already running.
  options.screen_size = GetParam();
  Start();
  const auto expect_clear = [this](const std::vector<std::string>& buttons) {
    const float margin = interface().GetWideMargin();
    for (const std::string& button : buttons) {
      const Rect box = obj(button).BoundsIn();
      EXPECT_TRUE(CanClick(button)) << button;
      // Positions are in field units. A wide screen shows a margin on both sides of the field, so
      // a button may lie at a negative position and still be visible.
      EXPECT_TRUE(box.x >= -margin && box.x + box.w <= kFieldSize.x + margin) << button;
      for (const std::string& other : buttons) {
        EXPECT_TRUE(other == button || !obj(button).Overlaps(other)) << button << " and " << other;
      }
    }
  };
  // The task button needs a current task before it can be clicked, so one is set first.
  interface().ButtonTaskUpdate(true, "leveltask_1");
  play().Wait(1);
  expect_clear({"obj_int_button_menu", "obj_int_button_map", "obj_int_button_task", "obj_int_button_lock",
                "obj_int_button_hint_impl_back"});
  StartPuzzle();
  expect_clear({"obj_int_button_map", "obj_int_button_reset", "obj_int_button_skip_button"});
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudOnScreen,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 800}, Vec2{1366, 768},
                                         Vec2{1920, 1080}));

TEST_F(HudTest, TheSparkleLeavesWithAHintAndComesBack) {
  Start();
  const auto idle_videos_playing = [this] {
    int playing = 0;
    for (const std::string& video : obj("obj_int_button_hint_static").Children()) {
      playing += obj(video).Visible() && obj(video).Playing();
    }
    return playing;
  };
  play().Wait(12);
  // Exactly one of the idle videos may play: none would leave the globe still, and two would
  // overlap.
  EXPECT_EQ(idle_videos_playing(), 1);

  play().Click("obj_int_button_hint_impl_back");
  EXPECT_EQ(profile_state().hint_counter, 1);
  EXPECT_TRUE(obj("vid_int_button_hint_close").IsShown());
  // The idle video has to stop as soon as the closing one begins. It returns once the hint's three
  // seconds are over.
  EXPECT_EQ(idle_videos_playing(), 0);
  play().Wait(3.1f);
  EXPECT_FALSE(obj("vid_int_button_hint_close").IsShown());
  EXPECT_EQ(idle_videos_playing(), 1);
  // The second click goes to another part of the globe, which must ask for a hint just as the
  // first did.
  play().Click("spr_int_button_hint_button_back");
  EXPECT_EQ(profile_state().hint_counter, 2);
}

TEST_F(HudTest, EachGlobeFrostsOverByItsOwnSwitch) {
  Start();
  // The custom mode turns off skipping alone, so in that case the two globes must differ. This is
  // what proves that they do not share a switch.
  profile_state().gamemode_custom.skip = false;
  const struct {
    GameMode mode;
    bool hint, skip;
  } cases[] = {
      {GameMode::kHardcore, true, true}, {GameMode::kCustom, false, true}, {GameMode::kCasual, false, false}};
  for (const auto& expected : cases) {
    SetMode(expected.mode);
    EXPECT_EQ(obj("obj_int_button_hint_hardcore").Visible(), expected.hint);
    EXPECT_EQ(obj("obj_int_button_skip_hardcore").Visible(), expected.skip);
  }
}

TEST_F(HudTest, APuzzleSwapsTheHintForItsOwnControls) {
  Start();
  EXPECT_FALSE(CanClick("int_button_skip") || CanClick("int_button_reset"));
  StartPuzzle();
  // The hint makes room for the puzzle's own controls, and the info text takes the puzzle's name.
  EXPECT_FALSE(CanClick("int_button_hint"));
  EXPECT_EQ(obj("txt_int_button_info").Text(), "ifo_clock");
  play().Click("obj_int_button_reset");
  EXPECT_EQ(resets, 1);

  SetMode(GameMode::kHardcore);
  play().Click("obj_int_button_skip_button");
  // In hardcore mode the press must neither skip the puzzle nor mark it as skipped. It opens a
  // dialog instead, which has to be closed before the next click.
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(level().port.skip_mg) << "an honest win would count as skipped";
  interface().DialogHide();
  SetMode(GameMode::kCasual);
  play().Wait(0.5f);
  play().Click("obj_int_button_skip_button");
  EXPECT_EQ(skips, 1);

  play().Click("spr_int_button_info_hint");
  play().Wait(0.5f);
  EXPECT_TRUE(obj("int_dialog").IsShown());

  cmn().MiniGameHide("clock");
  // The puzzle's controls stop taking input at once, while the hint needs the time of the
  // animation to return.
  EXPECT_FALSE(CanClick("int_button_skip") || CanClick("int_button_reset"));
  play().Wait(0.6f);
  EXPECT_TRUE(CanClick("int_button_hint"));
  EXPECT_EQ(interface().ButtonInfoGetGame(), "");
}

TEST_F(HudTest, APaidResetWaitsForItsConfirmation) {
  struct CarefulPlayer : PhoneBridge {
    // Together with the free to play setting, this makes the reset ask before it is carried out.
    bool IsCoinCheckOn() const override { return true; }
  };
  static CarefulPlayer phone;  // It must outlive the game.
  options.bridge = &phone;
  options.config.Set("free_to_play", "1");
  Start();
  StartPuzzle();
  play().Click("obj_int_button_reset");
  EXPECT_EQ(resets, 0);
  // The press only notes what is waiting for an answer. The direct call below plays the part of
  // the confirmation and carries the reset out.
  EXPECT_EQ(level().port_common.coincheck_event, "reset");
  modules().Find<IntButtonReset>()->MouseDown();
  EXPECT_EQ(resets, 1);
}

TEST_F(HudTest, APauseDuringTheFadeOutKeepsItsPicture) {
  Start();
  engine().bus.Send<Event_Pause_Show>();
  engine().bus.Send<Event_Pause_Hide>();
  play().Wait(0.1f);
  // The second pause comes while the picture of the first is still fading out. The end of that
  // fade must not remove the picture that is now needed again.
  engine().bus.Send<Event_Pause_Show>();
  play().Wait(1);
  EXPECT_EQ(obj("obj_int_pause_pause").Alpha(), 1);
  EXPECT_FALSE(CanClick("obj_int_button_menu"));
  engine().bus.Send<Event_Pause_Hide>();
  play().Wait(0.4f);
  EXPECT_TRUE(CanClick("obj_int_button_menu"));
}

TEST_F(HudTest, ANotchedPhoneSqueezesTheHudAndHoldsTheGameInTheBackground) {
  struct NotchedPhone : PhoneBridge {
    std::string DeviceModel() const override { return "iPhone X"; }
  };
  static NotchedPhone phone;  // It must outlive the game.
  options.bridge = &phone;
  options.config.Set("platform", "ios");
  Start();
  // The first value tells whether the widget is cropped, the second whether it is squeezed in
  // height. The inventory is both, the hint button only squeezed, and the map neither.
  const auto layout = [this](const std::string& widget) {
    return std::pair(obj(widget).CropRect().has_value(), obj(widget).Scale().y < 1);
  };
  EXPECT_EQ(layout("int_inventory"), std::pair(true, true));
  EXPECT_EQ(layout("int_button_hint"), std::pair(false, true));
  EXPECT_EQ(layout("int_map"), std::pair(false, false));
  EXPECT_TRUE(CanClick("obj_int_button_map"));
  // The lock must reach the hint button on the squeezed HUD too.
  common_impl().Lock(true);
  EXPECT_FALSE(CanClick("int_button_hint"));

  engine().bus.Send<Event_Application_Paused>();
  play().Wait(1);
  // Going to the background must pause the level and show the pause picture, and coming back must
  // undo both.
  EXPECT_TRUE(engine().IsLevelPaused() && obj("obj_int_pause_pause").IsShown());
  engine().bus.Send<Event_Application_Unpaused>();
  play().Wait(1);
  EXPECT_FALSE(engine().IsLevelPaused() || obj("obj_int_pause_pause").IsShown());
}

TEST_F(HudTest, OnlyThePlainVideoSetRestsBetweenVideos) {
  Start();
  const auto is_moving = [this] {
    return std::ranges::any_of(obj("obj_int_button_hint_static").Children(),
                               [this](const std::string& video) { return obj(video).Playing(); });
  };
  auto& globe = *modules().Find<IntButtonHintImpl>();
  // The plain set begins with a rest: nothing moves for 2.9 seconds, and a video must start within
  // the 2.2 seconds after that.
  globe.SetCustomHint(false);
  play().Wait(2.9f);
  EXPECT_FALSE(is_moving());
  play().WaitUntil(is_moving, "the rest to end", 2.2f);
  play().WaitUntil([&] { return !is_moving(); }, "the next rest");
  globe.SetCustomHint(true);
  // The other set has no rest, so a video plays as soon as it is chosen, even in the middle of a
  // pause between plain ones.
  EXPECT_TRUE(is_moving());
}

TEST_F(HudTest, AnExtrasScreenLoadsOnceAndIsNotTheRoomToResume) {
  int loads = 0;
  const auto make_screen = [&](const Context& context) {
    context.scene.Create("rm_achievements");
    // The callback runs when the place is set up, so its count shows how often the screen was
    // loaded.
    return std::make_unique<ScriptedPlace>(context, [&](ScriptedPlace&) { ++loads; });
  };
  // The screen is registered before the start, so that the map button can find it by its path.
  registry.Add(PlaceModulePath("menu", "rm_achievements"), {"rm_achievements", make_screen});
  Start();
  const std::string home = play().Room();
  for (int visit = 0; visit < 2; ++visit) {
    play().Click("obj_int_button_map");
    play().Settle();
    play().Click("spr_map_btn_achievement");
    play().Wait(1);
    EXPECT_EQ(play().Room(), "rm_achievements");
    // The profile must still name the room the player came from, or a resumed game would open in
    // the extras.
    EXPECT_EQ(profile_state().Current().common.currentroom, home);
    cmn().GotoRoom(home);
    play().Settle();
  }
  EXPECT_EQ(loads, 1);
}

TEST_F(HudTest, ALockedMapButtonStaysLockedThroughAConversation) {
  Start();
  modules().Find<IntButtonMapImpl>()->Lock();
  // Showing the interface again, as after a conversation, must not lift the button's own lock.
  // That takes its own unlock.
  common_impl().InterfaceSetVisible(true);
  EXPECT_FALSE(CanClick("int_button_map"));
  modules().Find<IntButtonMapImpl>()->UnLock();
  EXPECT_TRUE(CanClick("int_button_map"));
}

TEST_F(HudTest, NotificationsFollowEachOtherAndLinkToTheirScreens) {
  Start();
  std::vector<std::string> clicks;
  // The subscription is held in a variable for the length of the test, so that the clicks keep
  // arriving.
  const Subscription listening = engine().bus.Subscribe<Event_PanelNotification_Click>(
      [&clicks](const Event_PanelNotification_Click& click) { clicks.push_back(click.notification_type); });
  const std::string link = "btn_int_panel_notification_achievement_goto";
  const Obj text = obj("txt_int_panel_notification_achievement");
  // The three are requested at once but shown one after another on the same object, so the text
  // tells which of them is up.
  interface().PanelNotificationShow("achievement", {.text = "str_achievement_card", .count = 1});
  interface().PanelNotificationShow("achievement", {.text = "str_achievement_morphtrash", .count = 1});
  interface().PanelNotificationShow("achievement", {.text = "str_achievement_ho_without_hint", .count = 3});
  // The link cannot be pressed while the panel is still coming in.
  EXPECT_FALSE(CanClick(link));
  play().Wait(0.7f);
  play().Click(link);
  // The click reports the part after the text's prefix: str_achievement_card becomes card.
  EXPECT_EQ(clicks, std::vector<std::string>{"card"});

  play().Wait(3.4f);
  EXPECT_EQ(text.Text(), "str_achievement_morphtrash");
  EXPECT_FALSE(CanClick(link));
  play().Wait(1.8f);
  // A count above one is added to the text's name, here as _3, while the counts of one above left
  // it unchanged.
  EXPECT_EQ(text.Text(), "str_achievement_ho_without_hint_3");
  EXPECT_TRUE(CanClick(link));
  play().Wait(3.2f);
  EXPECT_FALSE(text.IsShown());
}

TEST_F(HudTest, StepsStartAndEndKeyTasks) {
  Start();
  // Each pair holds the step that starts a task and the step that ends it. Tasks are numbered from
  // one, so the second pair is leveltask_2.
  level().game.level_tasks = {{"opn_loft", "win_trunk"}, {"get_crank", "win_clock"}};
  // This step ends the first task, whose start never came, so nothing may appear.
  cmn().SetEventDone("win_trunk");
  EXPECT_FALSE(CanClick("int_button_task")) << "that task never began";
  cmn().SetEventDone("get_crank");
  EXPECT_EQ(profile_state().task_current[ProgressType::kStd], "leveltask_2");

  const auto* toast = modules().Find<IntDialogTask>();
  // The new task announces itself with the same toast. It must be gone before the button is
  // pressed, or the press would not be what brings it up.
  play().WaitUntil([toast] { return toast->IsFullyHidden(); }, "the announcement to end");
  play().Click("obj_int_button_task");
  play().WaitUntil([toast] { return toast->IsFullyShown(); }, "the toast");
  play().Click("obj_int_button_task");
  // A second press sends the toast away, and it stops counting as fully shown at once, before its
  // animation is over.
  EXPECT_FALSE(toast->IsFullyShown());
  cmn().SetEventDone("win_clock");
  EXPECT_FALSE(CanClick("int_button_task"));
}

}  // namespace
}  // namespace sb
