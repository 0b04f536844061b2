/*
 * Runs the shared services of a started game: remarks, wrong-use replies, skips, scene endings,
 * tutorial answers, music and debug keys. The tests call the services directly or send the events
 * that the interface would send, then read the outcome from the profile, the level or counters
 * raised by callbacks. Steps, places and config are set before Start. Where a room change or a
 * dialog has to run its course, Settle comes before the check.
 */
#include <set>

#include "game/core/messages.h"
#include "game/interface/dialogs/int_tutorial.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using ServicesTest = GameFixture;

TEST_F(ServicesTest, RemarkVariantsRotateAcrossARestartUnlessTextsAreOff) {
  // Shows the remark and returns the number kept under "bbt_wrongapply", whether the caller gives
  // the name with or without its prefix.
  const auto remark = [&](const char* text) {
    ld().ShowBbt(text, 3);
    return profile_state().bbt["bbt_wrongapply"];
  };
  // A story resumed after a restart has a walkthrough: a begun one without steps has lost them.
  steps = {"opn_hall"};
  Start();
  EXPECT_EQ(remark("wrongapply"), 2);
  EXPECT_EQ(remark("bbt_wrongapply"), 3);
  Restart();
  // The number goes 2, 3, 1: a cycle of three whose place survives the restart. Had it been lost,
  // the first remark after the restart would give 2 again.
  EXPECT_EQ(remark("wrongapply"), 1);

  profile_state().gamemode = GameMode::kCustom;
  profile_state().gamemode_custom.text = false;
  // With texts off, the number stays at 1 instead of moving on to 2.
  EXPECT_EQ(remark("wrongapply"), 1);
  // The speaker is still noted while texts are off.
  ld().ShowBbt("wrongapply_1", Speaker{.character = "nick"});
  EXPECT_EQ(common_impl().bbt_character, "nick");
  EXPECT_TRUE(ld().ShowBbtIfExist("wrongapply_2"));
  EXPECT_FALSE(ld().ShowBbtOpn("rm_nowhere"));
}

TEST_F(ServicesTest, AWrongUseNeverGetsTheSameReplyTwiceRunning) {
  Start();
  std::set<int> replies;
  // No reply is numbered 0, so the first comparison passes. Forty rounds give all four replies
  // room to turn up.
  for (int i = 0, last = 0; i < 40; ++i) {
    common_impl().WrongApply();
    const int reply = profile_state().wrongapply["wrongapply"];
    // The exchange compares with the previous reply and stores the new one in the same step.
    EXPECT_NE(reply, std::exchange(last, reply));
    replies.insert(reply);
  }
  EXPECT_EQ(replies, (std::set{1, 2, 3, 4}));
}

TEST_F(ServicesTest, OnlyASkipThatHappensCountsAsOne) {
  int skips = 0;
  AddPlace("rm_hall", [&](ScriptedPlace& hall) { hall.on_skip = [&] { ++skips; }; });
  Start();
  // Two refusals are checked together below: a button that is not ready, and a ready one in
  // hardcore mode.
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = false});
  profile_state().gamemode = GameMode::kHardcore;
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(level().port.skip_mg);

  profile_state().gamemode = GameMode::kAdvanced;
  common_impl().Lock(true);  // A move under way turns the skip away.
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  EXPECT_EQ(skips, 0);
  EXPECT_FALSE(level().port.skip_mg);
  common_impl().Lock(false);
  // The skip refused under the lock was not kept for later, so this one brings the count to
  // exactly 1.
  engine().bus.Send(Event_ButtonSkip_Click{.skip_ready = true});
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(level().port.skip_mg);
}

TEST_F(ServicesTest, AWonSceneIsSavedAtOnceAndLeftWhenItsDialogCloses) {
  int wins = 0;
  int announcements = 0;
  steps = {"opn_shelf", "win_shelf"};
  AddPlace("rm_hall");
  AddPlace("ho_shelf", [&](ScriptedPlace&) {
    level().game.relations["ho_shelf"].exitroom = "rm_hall";
    // Tied to rm_hall, this subscriber does not run while the won scene is still open. It runs
    // once the player is back in the hall.
    cmn().AddSubscriber(
        "win_shelf", [&] { ++wins; }, "rm_hall");
    cmn().AddSubscriber("DialogHo_Show_Event", [&] { ++announcements; });
  });
  Start();
  cmn().GotoRoom("ho_shelf");
  play().Settle();

  // The hook serves a single showing: the first event runs it and records no win, the second takes
  // the normal course.
  common_impl().DialogHo_Show_Custom = [] {};
  engine().bus.Send<Event_DialogHo_Show>();
  EXPECT_FALSE(cmn().IsEventDone("win_shelf")) << "the hook replaces the ending, once";
  engine().bus.Send<Event_DialogHo_Show>();
  EXPECT_TRUE(cmn().IsEventDone("win_shelf"));
  // The profile names the exit room while the dialog is still open, so the place to resume is
  // already set before the player leaves the scene.
  EXPECT_EQ(profile_state().Current().common.currentroom, "rm_hall");
  // Of the two showings only one is announced.
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(wins, 0);

  engine().bus.Send<Event_DialogHo_Hide>();
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_EQ(wins, 1);
}

TEST_F(ServicesTest, AMiniSceneEndsInItsRoomsOwnAction) {
  int wins = 0;
  steps = {"win_toys"};
  AddPlace("rm_hall", [&](ScriptedPlace& hall) {
    // The mini scene's name gives the step, "win_toys". The hall's own action of that name runs
    // when the dialog closes, with no change of room.
    hall.mini_ho = "toys";
    hall.AddAction("win_toys", [&] { ++wins; });
  });
  Start();
  engine().bus.Send<Event_DialogHo_Show>();
  engine().bus.Send<Event_DialogHo_Hide>();
  EXPECT_TRUE(cmn().IsEventDone("win_toys"));
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(profile_state().Current().common.currentroom, "rm_hall");
}

// A level that offers one tutorial, and notes what the services tell it.
class Tutor : public Module, public TutorialHost {
 public:
  static constexpr char kName[] = "levelsgm";
  using Module::Module;

  // The pointer leads into the optional and holds only while answers is set. Null means that no
  // tutorial is on.
  const Answers* CurrentTutorial() const override { return answers ? &*answers : nullptr; }
  void TutorialDisable() override { heard += "off "; }

  std::optional<Answers> answers;
  std::string heard;
};

TEST_F(ServicesTest, TutorialAnswersReachTheChapterOnlyWhileItHasATutorial) {
  registry.Add<Tutor>("tutor");
  set_up_level = [this] { interface().WidgetAdd(InterfaceWidget_Tutorial, 30); };
  Start();
  auto& tutor = dynamic_cast<Tutor&>(*modules().Load("tutor"));
  level().prg.current = ProgressType::kSgm;
  // Sends five kinds of answer in a fixed order, then returns what was heard and empties the log
  // for the next round.
  const auto answer_every_way = [&] {
    for (const char* id : {"yes", "empty", "no", "skip", "maybe"}) common_impl().Tutorial_Click(id);
    return std::exchange(tutor.heard, "");
  };
  // Answers that the chapter cannot take still close the box.
  engine().strings.Set("str_tutor", "Try the hint.");
  const auto closes_box = [&](const char* id) {
    interface().TutorialShow("str_tutor");
    play().Settle();
    common_impl().Tutorial_Click(id);
    play().Settle();
    return !modules().Find<IntTutorial>()->IsActive();
  };
  EXPECT_EQ(answer_every_way(), "");
  EXPECT_TRUE(closes_box("yes"));
  tutor.answers = {.click = [&] { tutor.heard += "yes "; }};
  EXPECT_TRUE(closes_box("skip")) << "this chapter has no special tutorials to keep";
  // "yes" and "empty" both run click. "no" has no handler of its own yet, so it falls back to
  // TutorialDisable. "skip" and "maybe" add nothing, and neither did the skip just before, as the
  // log was not emptied in between.
  EXPECT_EQ(answer_every_way(), "yes yes off ");
  tutor.answers->click_no = [&] { tutor.heard += "no "; };
  EXPECT_EQ(answer_every_way(), "yes yes no ");
}

TEST_F(ServicesTest, MusicReplacesMusicAndDuckingIsUndone) {
  Start();
  Audio& audio = engine().audio;
  const std::string first = "audio/reserved/aud_skip";
  const std::string second = "audio/reserved/aud_reset";
  common_impl().PlayAudio(AudioChannel::kSoundtrack, first, true);
  common_impl().PlayAudio(AudioChannel::kSoundtrack, second, true);
  // The argument names the music to spare. The service takes names without the "assets/" prefix
  // that the audio engine's names carry.
  common_impl().StopAllMus(second);
  EXPECT_FALSE(audio.IsPlaying("assets/" + first));
  EXPECT_TRUE(audio.IsPlaying("assets/" + second));

  using Levels = std::array<float, 3>;
  const std::array channels{AudioChannel::kSoundtrack, AudioChannel::kVoice, AudioChannel::kEnv};
  const auto levels = [&] {
    return Levels{audio.Volume(channels[0]), audio.Volume(channels[1]), audio.Volume(channels[2])};
  };
  // Levels stand in the order of channels. The voice drops to 0.7 under a soundtrack at 1 and to
  // 0.8 under one at 0.5. An environment level of 0.05 is left alone, while 0.2 is set to 0.6. A
  // soundtrack at 0.1 leaves all three channels unchanged.
  const std::pair<Levels, Levels> cases[] = {{{1, 1, 1}, {0.15f, 0.7f, 0.6f}},
                                             {{0.5f, 1, 0.05f}, {0.2f, 0.8f, 0.05f}},
                                             {{0.5f, 1, 0.2f}, {0.2f, 0.8f, 0.6f}},
                                             {{0.1f, 1, 1}, {0.1f, 1, 1}}};
  for (const auto& [before, ducked] : cases) {
    for (std::size_t i = 0; i < channels.size(); ++i) audio.SetVolume(channels[i], before[i]);
    common_impl().VolumeFadingOn();
    EXPECT_EQ(levels(), ducked);
    common_impl().VolumeFadingOff();
    EXPECT_EQ(levels(), before);
  }
}

TEST_F(ServicesTest, AnUnfinishedVersionHasOnlyTheDebugKeysOfItsChapters) {
  // Set before Start. With this version, key 2 has a jump while 3 and 7 have none.
  options.config.Set("version", "0.1.5");
  Start();
  EXPECT_NE(common().FindDebugJump(2), nullptr);
  EXPECT_EQ(common().FindDebugJump(3), nullptr);
  EXPECT_EQ(common().FindDebugJump(7), nullptr);
}

}  // namespace
}  // namespace sb
