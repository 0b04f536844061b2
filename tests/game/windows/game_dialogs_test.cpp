/*
 * Plays the dialogs of menu and game as a player would: it starts a profile, presses buttons,
 * drags sliders and then checks the progress, the settings, the room and whether the level is
 * paused. Buttons are named by dialog and place, and in the "common" dialog left agrees and right
 * declines. A dialog can lead to another, so the presses have to come in the order in which the
 * dialogs open. A press on something that cannot be pressed throws PlayError, which the tests use
 * to prove that a button is off.
 */
#include "tests/game/windows/windows_fixture.h"

namespace sb {
namespace {

using GameDialogs = WindowsFixture;

TEST_F(GameDialogs, ANewGameIsStartedLeftContinuedAndStartedOver) {
  steps = {"get_key"};
  StartAs("Ann");
  Menu(&MenuActions::MenuPlay);
  Click("dialog_gamemode_hardcore");
  Button("gamemode", "center");
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_EQ(profile_state().gamemode, GameMode::kHardcore);
  // The one piece of progress by which a continued game can later be told from one started over.
  cmn().SetEventDone("get_key");

  Click("obj_int_button_menu");
  Button("options", "left");
  // Declining to leave returns to the options, and the level must still be paused behind them.
  Button("common", "right");
  EXPECT_TRUE(engine().IsLevelPaused());
  Button("options", "left");
  Button("common", "left");
  EXPECT_EQ(play().Room(), "rm_menu");

  RestartAtMenu();
  Menu(&MenuActions::MenuPlay);
  Click("spr_dialog_playchoice_std_button_reset");
  // Declining the reset keeps the progress, so Play goes on without asking for a mode.
  Button("common", "right");
  Click("dialog_playchoice_std_button_play");
  EXPECT_TRUE(cmn().IsEventDone("get_key"));

  RestartAtMenu();
  Menu(&MenuActions::MenuPlay);
  Click("spr_dialog_playchoice_std_button_reset");
  // Agreeing leads to the mode dialog again, as for a new game, and the finished step must be
  // gone.
  Button("common", "left");
  Button("gamemode", "center");
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_FALSE(cmn().IsEventDone("get_key"));
}

TEST_F(GameDialogs, AWonStoryAsksBeforeItStartsAgainAndOpensTheBonusChapter) {
  // The bonus chapter is given the module of the ordinary level under its own path, so that it can
  // be loaded.
  registry.Add(LevelModulePath("levelext"), *registry.Find(LevelModulePath("level")));
  StartAs("Ann");
  // Set directly instead of playing the story to its end; it both changes what Play does and opens
  // the bonus chapter.
  profile_state().Current().common.gamewin = true;
  Menu(&MenuActions::MenuPlay);
  EXPECT_THROW(Click("spr_dialog_playchoice_std_button_reset"), PlayError);
  Click("dialog_playchoice_std_button_play");
  EXPECT_EQ(Notice(), "finishstd");
  // Declining leaves the choice of chapters open, so the bonus chapter can be pressed next.
  Button("common", "right");
  Click("dialog_playchoice_ext_button_play");
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamestart);
}

// A won chapter has nothing to lose: Play asks only whether to play it again, and Start over stays off.
TEST_F(GameDialogs, AWonBonusChapterIsOfferedAgainFromItsStart) {
  registry.Add(LevelModulePath("levelext"), *registry.Find(LevelModulePath("level")));
  StartAs("Ann");
  for (const ProgressType type : {ProgressType::kStd, ProgressType::kExt})
    profile_state().Of(type).common.gamewin = true;
  // Left over from the won game, so that the last check can show that starting again clears the
  // steps.
  profile_state().Of(ProgressType::kExt).steps["get_key"].done = true;
  Menu(&MenuActions::MenuPlay);
  EXPECT_THROW(Click("spr_dialog_playchoice_ext_button_reset"), PlayError);
  Click("dialog_playchoice_ext_button_play");
  EXPECT_EQ(Notice(), "finishext");
  EXPECT_EQ(obj("txt_dialog_common").ShownText(),
            "You have won the bonus chapter. Play it again from the start?");
  Button("common", "left");
  Button("gamemode", "center");
  const Progress& bonus = profile_state().Of(ProgressType::kExt);
  // The new game has started, yet the earlier win is kept: only the walkthrough itself is cleared.
  EXPECT_TRUE(bonus.common.gamestart && bonus.common.gamewin);
  EXPECT_FALSE(bonus.IsDone("get_key"));
}

TEST_F(GameDialogs, TheModeChangesOnlyWhenConfirmedButItsCustomPartsAtOnce) {
  StartAs("Ann");
  BeginGame();
  Click("obj_int_button_menu");
  Button("options", "gamemode");
  Click("dialog_gamemode_custom");
  Click("dialog_gamemode_custom_plus_inv");
  Slide("gamemode_custom_hint", 300);
  Slide("gamemode_custom_skip", -50);
  EXPECT_FALSE(obj("spr_dialog_gamemode_custom_plus_inv_check_light").Visible());
  Button("gamemode_custom", "center");
  // Leaves the mode dialog without confirming. The mode stays casual, but the custom switches and
  // sliders have already been written to the profile.
  Button("gamemode", "right");
  EXPECT_EQ(profile_state().gamemode, GameMode::kCasual);
  EXPECT_FALSE(profile_state().gamemode_custom.plus_inv);
  EXPECT_EQ(profile_state().gamemode_custom.hint_value, 90);
  EXPECT_EQ(profile_state().gamemode_custom.skip_value, 45);

  Button("options", "gamemode");
  Click("dialog_gamemode_advanced");
  // Here left confirms, and the options behind must show the new mode without being reopened.
  Button("gamemode", "left");
  EXPECT_EQ(obj("txt_dialog_options_button_gamemode_mode").ShownText(), "Advanced");
  Button("options", "right");
  EXPECT_FALSE(engine().IsLevelPaused());
}

TEST_F(GameDialogs, EveryOptionActsAtOnceAndIsSavedOnClosing) {
  StartAs("Ann");
  Menu(&MenuActions::MenuOptions);
  EXPECT_EQ(obj("txt_dialog_options_sfx_percent").ShownText(), "70%");
  // Drags of 300 go past the end of the scale, so they test the limits: the volumes must stop at 0
  // and 1.
  Slide("options_sfx", -300);
  Slide("options_mus", 300);
  Slide("options_env", 300);
  Slide("options_gamma", 300);
  // One press without a drag, 47.5 along from the slider's own origin, must set the voice to 0.25.
  play().Click(obj("spr_dialog_options_voc_scroll_slider").ToField({47.5f, 0}));
  for (const char* name : {"fullscreen", "widescreen", "cursor", "perfmode"})
    Click(std::string("dialog_options_") + name);
  EXPECT_EQ(engine().audio.Volume(AudioChannel::kVoice), 0.25f);
  EXPECT_TRUE(play().GetPlatform().display.is_fullscreen);
  EXPECT_EQ(engine().ApplicationWidth(), 1024);
  EXPECT_EQ(obj("spr_dialog_options_fullscreen_check_light").Alpha(), 1);
  // This tick stands for the game's own cursor, the reverse of the saved value: tick off means
  // system_cursor is true.
  EXPECT_EQ(obj("spr_dialog_options_cursor_check_light").Alpha(), 0);

  // Closing the dialog is the moment of saving, so the store is read only after this press.
  Button("options", "center");
  // The volumes follow the order effects, music, voice, ambience.
  const Settings chosen{.volumes = {0, 1, 0.25f, 1},
                        .gamma = 1,
                        .fullscreen = true,
                        .widescreen = false,
                        .system_cursor = true,
                        .performance_mode = true};
  EXPECT_EQ(Store().LoadSettings(), chosen);
}

TEST_F(GameDialogs, AScreenThatRefusesIsReportedAndTheTickStaysTrue) {
  StartAs("Ann");
  Menu(&MenuActions::MenuOptions);
  Click("dialog_options_fullscreen");
  // From now on the display refuses to leave full screen. The second press must therefore keep the
  // tick and open a message, which has to be closed before the options can be used again.
  play().GetPlatform().display.is_fullscreen_forced = true;
  Click("dialog_options_fullscreen");
  EXPECT_EQ(obj("spr_dialog_options_fullscreen_check_light").Alpha(), 1);
  Button("togglescreen", "center");
  Button("options", "credits");
  EXPECT_EQ(play().Room(), "rm_credits");
  EXPECT_TRUE(NoDialog());
}

TEST_F(GameDialogs, TheMusicSampleSoundsOnlyInAChapterAndOnlyDuringTheDrag) {
  const std::string sample = "assets/audio/reserved/aud_temp_mus";
  const auto sounds_while_dragged = [&] {
    const Vec2 knob = play().PointOf("dialog_options_mus_scroll_slider");
    play().Press(knob);
    play().Move(knob + Vec2{20, 0});
    // Asked while the button is still down, because the sample has to be silent again as soon as
    // the knob is released.
    const bool sounds = engine().audio.IsPlaying(sample);
    play().Release(knob);
    EXPECT_FALSE(engine().audio.IsPlaying(sample));
    return sounds;
  };
  StartAs("Ann");
  Menu(&MenuActions::MenuOptions);
  EXPECT_FALSE(sounds_while_dragged());
  Button("options", "center");
  BeginGame();
  Click("obj_int_button_menu");
  EXPECT_TRUE(sounds_while_dragged());
}

TEST_F(GameDialogs, ACutSceneStaysPausedUntilTheOptionsAreReallyLeft) {
  // The film's widget has to be added while the level is set up, so this comes before StartAs.
  set_up_level = [this] { interface().WidgetAdd(InterfaceWidget_DialogVideo, 20); };
  StartAs("Ann");
  BeginGame();
  const Obj film = scene().Create("vid_film", ObjectKind::kVideo);
  interface().DialogVideoShow(film.Name(), {});
  // Started by hand, so that the pause made by the options has something to stop.
  film.SetPlaying(true);
  common().DialogWindowShow("options", "game");
  play().Settle();
  EXPECT_THROW(Button("options", "credits"), PlayError);
  Button("options", "left");
  // Asking to leave and then declining returns to the options; the film must not have started
  // again on the way.
  Button("common", "right");
  EXPECT_FALSE(film.Playing());
  EXPECT_TRUE(engine().IsLevelPaused());
  // Goes straight to the engine's input, so the film is checked right after the press, without the
  // test moving time on in between.
  engine().GetInput().Click(play().PointOf("dialog_options_button_right"));
  EXPECT_TRUE(film.Playing());
}

TEST_F(GameDialogs, ANewerRowReplacesTheOneShownAndYesQuits) {
  StartAs("Ann");
  common().DialogWindowShow("common", "thxplaying");
  Menu(&MenuActions::MenuQuit);
  // The quit question has taken the place of the thanks, so the middle button can no longer be
  // pressed.
  EXPECT_THROW(Button("common", "center"), PlayError);
  Button("common", "right");
  EXPECT_TRUE(NoDialog());
  Menu(&MenuActions::MenuQuit);
  // Agreeing only sets the engine's request to quit, and that request is what gets checked.
  play().Click("dialog_common_button_left");
  EXPECT_TRUE(engine().IsQuitRequested());
}

}  // namespace
}  // namespace sb
