/*
 * Checks what happens when: timers, animations, flights, sounds, bus messages and level switches,
 * all driven by Engine::Update in steps of a sixtieth of a second or longer. Callbacks add to the
 * fixture's journal, so one list shows both what ran and in which order. The expected order is
 * often the whole point, and an entry that is missing from it counts as much as one that is there.
 */
#include <stdexcept>

#include "engine/game.h"
#include "platform/files/folders.h"
#include "tests/engine/engine_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TimeTest = EngineFixture;

TEST_F(TimeTest, WhatTakesNoTimeStillEndsOnlyAtTheNextUpdate) {
  // A timer started inside a callback waits for the following update even with no time to run, so
  // a callback that starts itself again cannot hold up a frame for ever.
  Add("tmr_a", ObjectKind::kTimer).StartTimer(0, [this] {
    Add("tmr_b", ObjectKind::kTimer).StartTimer(0, Note("nested"));
  });
  Add("obj_a").Animate(kPos, {}, Note("empty animation"));
  Add("anm_a", ObjectKind::kAnimation).PlayClip("absent", Note("missing clip"));
  EXPECT_THAT(journal, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("empty animation", "missing clip"));
  RunFrames(1);
  EXPECT_EQ(journal.back(), "nested");
}

TEST_F(TimeTest, TimersDueTogetherFireInCreationOrderUnlessDeletedMeanwhile) {
  for (const char* name : {"tmr_1", "tmr_2", "tmr_3"}) Add(name, ObjectKind::kTimer);
  // Started in the reverse of the creation order, to show that the start does not decide who fires
  // first.
  scene()["tmr_3"].StartTimer(0.5, Note("3"));
  scene()["tmr_2"].StartTimer(0.5, Note("2"));
  scene()["tmr_1"].StartTimer(0.5, [this] {
    // The timer deletes itself and its callback then goes on using what it captured, so the
    // callback must outlive the timer.
    scene()["tmr_1"].Delete();
    scene()["tmr_2"].Delete();
    journal.push_back("1");
  });
  RunFrames(29);
  // kTime counts down: after 29 of 30 frames one frame is left.
  EXPECT_NEAR(scene()["tmr_3"].Number(Prop::kTime), kFrame, 1e-4);
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("1", "3"));
}

TEST_F(TimeTest, AnInactiveSubtreeAndAPausedLevelStandStillWhileDialogsRun) {
  Add("obj_room").SetActive(false);
  Add("tmr_room", ObjectKind::kTimer, "obj_room").StartTimer(0.1, Note("room"));
  RunFrames(30);
  scene()["obj_room"].SetActive(true);
  engine.SetLevelPaused(true);
  // Hangs under the interface root, which a paused level does not stop. The room's timer is first
  // held by its inactive parent, then by the pause, and runs only in the last 30 frames.
  Add("tmr_dialog", ObjectKind::kTimer, kInterfaceRoot).StartTimer(0.1, Note("dialog"));
  RunFrames(30);
  engine.SetLevelPaused(false);
  RunFrames(30);
  EXPECT_THAT(journal, ElementsAre("dialog", "room"));
}

TEST_F(TimeTest, ATimerTakenOutOfAnInactiveSubtreeRunsOn) {
  Add("obj_room").SetActive(false);
  const Obj timer = Add("tmr_room", ObjectKind::kTimer, "obj_room").StartTimer(0.1, Note("room"));
  RunFrames(30);
  // The 30 frames spent in the inactive room neither used up the timer nor stopped it for good.
  timer.AttachTo(kLevelRoot);
  RunFrames(30);
  EXPECT_THAT(journal, ElementsAre("room"));
}

TEST_F(TimeTest, ANewListOrAStopDropsTheOldEndCallback) {
  const Obj object = Add("obj_a");
  object.AnimateTo(Prop::kPosX, 100, 1, Ease::kLinear, Note("replaced"));
  object.AnimateTo(Prop::kAlpha, 0, 1, Ease::kLinear, Note("stopped"));
  RunFrames(30);
  // Animating the position replaces the running animation of x alone, whose callback is dropped.
  // The alpha stops halfway, at 0.5, and stays there.
  object.Animate(kPos, {{0.1, Ease::kInOut, 0.3, 0.7}}, Note("moved")).StopAnimation(Prop::kAlpha);
  RunFrames(60);
  EXPECT_THAT(journal, ElementsAre("moved"));
  EXPECT_EQ(object.Pos(), Vec2(0.3, 0.7));
  EXPECT_NEAR(object.Alpha(), 0.5, 0.01);
}

TEST_F(TimeTest, KeysMayBeRelativeUnsortedAndAtEqualTimes) {
  const Obj object = Add("obj_a").SetX(100);
  // Sorted by time, the offsets run 0, 40, 80, 0. The two keys at second 1 keep their listed order
  // and make a jump from 40 to 80.
  object.AnimateWith(
      Prop::kPosX, {{2, Ease::kLinear, 0}, {0, Ease::kLinear, 0}, {1, Ease::kIn, 40}, {1, Ease::kLinear, 80}},
      {.relative = true});
  RunFrames(30);
  // Halfway to 40 the kIn ease has covered a quarter, so x is 100 + 10. At second 1.5 it is
  // halfway from 80 down to 0, so 100 + 40.
  EXPECT_NEAR(object.X(), 110, 0.01);
  RunFrames(60);
  EXPECT_NEAR(object.X(), 140, 0.01);
}

TEST_F(TimeTest, AFlightTracksItsTargetAndCallsBackEvenWithoutOne) {
  for (const char* name : {"obj_a", "obj_b", "obj_target", "obj_doomed"}) Add(name);
  scene().StartFlight({.object = "obj_a", .target = "obj_target", .on_arrival = Note("a")});
  scene().StartFlight({.object = "obj_b", .target = "obj_doomed", .on_arrival = Note("b")});
  // Both changes come after the flights began: one target moves and is followed, the other
  // vanishes and its flight must still call back.
  scene()["obj_target"].SetPos({300, 200});
  scene()["obj_doomed"].Delete();
  RunFrames(120);
  EXPECT_THAT(journal, ElementsAre("a", "b"));
  EXPECT_EQ(scene()["obj_a"].Pos(), Vec2(300, 200));
}

TEST_F(TimeTest, AFastClockStillEndsThingsInTheOrderOfTheirTimes) {
  Add("tmr_late", ObjectKind::kTimer).StartTimer(2, Note("late"));
  Add("tmr_early", ObjectKind::kTimer).StartTimer(1, Note("early"));
  engine.SetSpeed(0);
  engine.Update(1);
  EXPECT_EQ(engine.Now(), 0);
  engine.SetSpeed(10);
  // A single update covers 5 game seconds, so both timers fall due in it. The late one was created
  // first and still fires second.
  engine.Update(0.5);
  EXPECT_NEAR(engine.Now(), 5, 1e-4);
  EXPECT_THAT(journal, ElementsAre("early", "late"));
}

TEST_F(TimeTest, AScreenshotIsAnnouncedAtTheNextUpdate) {
  const TemporaryFolder folder;
  const std::string file = folder.path() / "shot.png";
  const auto saved = engine.bus.Subscribe<Event_Screenshot_Saved>(
      [this](const auto& event) { journal.push_back(event.file); });
  ASSERT_TRUE(engine.SaveScreenshot(file));
  // The file is there at once; only the message waits for the update.
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_THAT(journal, IsEmpty());
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre(file));
}

TEST_F(TimeTest, AHandlerThatThrowsIsReportedAndPlayGoesOn) {
  const auto listening = engine.bus.Subscribe<Event_Script_Error>([this](const auto& error) {
    journal.push_back(error.message);
    // The listener to errors fails as well. That second failure must not be sent round as an error
    // again, or the journal would hold more than one message.
    throw std::runtime_error("and again");
  });
  Add("tmr_1", ObjectKind::kTimer).StartTimer(0, [] { throw std::runtime_error("broken"); });
  Add("tmr_2", ObjectKind::kTimer).StartTimer(0, Note("next"));
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("broken", "next"));
}

TEST_F(TimeTest, ASubscriptionRemovedDuringADispatchIsNotCalled) {
  Subscription second;
  // The first subscriber is called first and removes the second before its turn comes.
  const auto first = engine.bus.Subscribe<Event_GotoMainMenu>([&](const auto&) { second.Reset(); });
  second = engine.bus.Subscribe<Event_GotoMainMenu>([this](const auto&) { journal.push_back("second"); });
  engine.bus.Send<Event_GotoMainMenu>();
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(TimeTest, AMessageSentFromAHandlerIsDeliveredBeforeTheOuterDispatchGoesOn) {
  Subscription added;
  bool nested = false;
  const auto outer = engine.bus.Subscribe<Event_GotoMainMenu>([&](const auto&) {
    journal.push_back("outer");
    // Sets the flag and returns its old value, so only the first call sends again and the nesting
    // stops at one level.
    if (std::exchange(nested, true)) return;
    added = engine.bus.Subscribe<Event_GotoMainMenu>([this](const auto&) { journal.push_back("added"); });
    engine.bus.Send<Event_GotoMainMenu>();
    journal.push_back("sent");
  });
  const auto last =
      engine.bus.Subscribe<Event_GotoMainMenu>([this](const auto&) { journal.push_back("last"); });
  engine.bus.Send<Event_GotoMainMenu>();
  // The inner message reaches outer, last and added. The outer dispatch then goes on with last
  // alone, since added joined after it had begun.
  EXPECT_THAT(journal, ElementsAre("outer", "outer", "last", "added", "sent", "last"));
}

TEST_F(TimeTest, SoundsEndOnTheGameClockUnlessStopped) {
  // Played with a doubled slash and no ending, stopped below with a single slash and .ogg: both
  // spellings must reach the same sound.
  engine.audio.Play(AudioChannel::kVoice, "assets//audio/a_voc", {.on_end = Note("ended")});
  engine.audio.Play(AudioChannel::kVoice, "assets//audio/b_voc", {.on_end = Note("stopped")});
  engine.audio.Stop("assets/audio/b_voc.ogg");
  RunFrames(1);
  EXPECT_THAT(journal, ElementsAre("ended"));
  EXPECT_THAT(engine.log.Problems(), IsEmpty());
}

// Notes the calls of the engine.
class RecordingGame : public Game {
 public:
  // Writes into the fixture's own journal, so that the engine's calls and the timers' notes stand
  // in one order.
  RecordingGame(Engine& engine, std::vector<std::string>& journal) : engine_(engine), journal_(journal) {}
  void StartLevel(const std::optional<std::string>& level, const std::optional<std::string>&) override {
    // Tells a level being loaded from one being started anew by asking the engine during the call.
    // An absent level is noted as "first".
    journal_.push_back((engine_.IsLevelLoading() ? "load " : "start ") + level.value_or("first"));
  }
  void EndLevel() override { journal_.push_back("end"); }
  void Save() override { journal_.push_back("save"); }
  std::string CurrentRoom() const override { return ""; }
  std::vector<std::string> HeldItems() const override { return {}; }
  std::string RecordJson() const override { return ""; }
  bool IsSettled() const override { return true; }

 private:
  Engine& engine_;
  std::vector<std::string>& journal_;
};

TEST_F(TimeTest, ALevelSwitchWaitsForTheEndOfTheFrameAndNothingOfTheOldLevelRunsAfterIt) {
  RecordingGame game(engine, journal);
  engine.Start(game);
  Add("tmr_1", ObjectKind::kTimer).StartTimer(0, [this] {
    // Only asks for the switch: "asked" is noted before "end". The second timer is due in the same
    // frame but belongs to the old level, so it must stay silent.
    engine.SwitchLevel("next");
    journal.push_back("asked");
  });
  Add("tmr_2", ObjectKind::kTimer).StartTimer(0, Note("too late"));
  RunFrames(1);
  EXPECT_FALSE(scene()["tmr_1"].Exists());
  // Shutdown still calls Save and EndLevel, so it must come while the local game exists; the
  // engine belongs to the fixture and outlives it.
  engine.Shutdown();
  EXPECT_THAT(journal, ElementsAre("load first", "asked", "end", "load next", "save", "end"));
}

}  // namespace
}  // namespace sb
