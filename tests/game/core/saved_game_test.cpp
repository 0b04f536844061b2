/*
 * Tests that progress outlives a restart or a change of level, and that a loaded level replays the
 * handlers of its finished steps. The list steps gives the order of the walkthrough; the hall
 * listens to each of them and the yard to get_key, and their handlers just note themselves in
 * calls. A test marks steps with SetEventDone or SetEventStart, restarts, and compares calls with
 * what should have been replayed. StoreRecord plants a record before Start, and Stored reads the
 * one in the store, not the one in memory.
 */
#include <gmock/gmock.h>

#include "game/core/messages.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A hall whose handlers note each step they replay, to compare a loaded game with the walkthrough.
class SavedGame : public GameFixture {
 protected:
  void SetUp() override {
    steps = {"get_key", "use_key", "win_toys", "clk_bell"};
    // Subscribed against the order of the walkthrough, which is the order that a replay must keep.
    AddPlace("rm_hall", [this](ScriptedPlace&) {
      for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        cmn().AddSubscriber(*step, Note("hall " + *step), "rm_hall");
      }
    });
    AddPlace("rm_yard", [this](ScriptedPlace&) {
      cmn().AddSubscriber("get_key", Note("yard get_key"), "rm_yard");
      // Has no room to wait for, so it would show up wherever a replay ran it; the lists expected
      // below hold no "phase", since a replay runs the steps alone.
      cmn().AddSubscriber("get_key_end", Note("phase"));
    });
  }
  Callback Note(const std::string& call) {
    return [this, call] { calls.push_back(call); };
  }
  void StoreRecord(const std::string& json) {
    // The text is captured by value because this runs later, during Start, when the caller's
    // string may be gone.
    options.prepare = [json](HeadlessPlatform& platform) {
      platform.profiles->AddPlayer(kPlayer);
      platform.profiles->SaveAll(json);
    };
  }
  ProfileState Stored() {
    // Throws if there is no record or if it is refused, which fails the test at once.
    return ProfileState::FromJson(play().GetPlatform().profiles->LoadRecord().value()).value();
  }

  std::vector<std::string> calls;
};

TEST_F(SavedGame, HandlersWaitForTheirRoomAndNestedEventsKeepTheQueuesOrder) {
  Start();
  cmn().AddSubscriber("outer", [this] { cmn().CallEventHandler("inner"); });
  cmn().AddSubscriber("outer", Note("yard outer"), "rm_yard");
  cmn().AddSubscriber("outer", Note("second"));
  cmn().AddSubscriber("inner", Note("inner"));
  cmn().CallEventHandler("outer");
  cmn().CallEventHandler("get_key");
  cmn().ClearSubscribers("outer");
  cmn().CallEventHandler("outer");
  // The nested "inner" joins the end of the queue, so "second", already waiting, goes before it.
  // "yard outer" is held back for its room.
  EXPECT_THAT(calls, ElementsAre("second", "inner", "hall get_key"));

  calls.clear();
  play().Click("grm_hall_yard");
  // ClearSubscribers removed the subscriptions, not the calls already queued, so "yard outer"
  // still runs on arrival.
  EXPECT_THAT(calls, ElementsAre("yard outer", "yard get_key"));
  EXPECT_EQ(cmn().QueuedHandlerCount(), 0u);
}

TEST_F(SavedGame, AStandaloneLoadSubscribesEverythingAsInstant) {
  Start();
  cmn().LoadStandalone([this] { cmn().AddSubscriber("event", Note("alone"), "rm_yard"); });
  cmn().AddSubscriber("event", Note("bound"), "rm_yard");
  cmn().CallEventHandler("event");
  // Both name the yard while the player stands in the hall; only the one made during the
  // standalone load ignores that and runs.
  EXPECT_THAT(calls, ElementsAre("alone"));
}

TEST_F(SavedGame, QuittingSavesAndTheNextStartReplaysDoneAndStartedSteps) {
  Start();
  EXPECT_THAT(calls, IsEmpty());
  // Started before get_key is done, yet replayed after it: the walkthrough sets the order, not the
  // player.
  cmn().SetEventStart("win_toys");
  cmn().SetEventDone("get_key");
  EXPECT_FALSE(Stored().Current().IsDone("get_key"));

  Restart();
  // calls was not cleared, so these two entries also show that marking the steps ran no handler by
  // itself.
  EXPECT_THAT(calls, ElementsAre("hall get_key", "hall win_toys"));
  cmn().SetEventDone("use_key");
  play().Click("grm_hall_yard");
  play().Settle();
  EXPECT_EQ(calls.back(), "yard get_key");
  // Changing rooms has saved the game; before the restart above, marking a step alone had not.
  EXPECT_TRUE(Stored().Current().IsDone("use_key"));

  calls.clear();
  Restart();
  EXPECT_EQ(play().Room(), "rm_yard");
  // The hall's handlers are not replayed here, because the player resumes in the yard and they
  // wait for their own room.
  EXPECT_THAT(calls, ElementsAre("yard get_key"));
}

TEST_F(SavedGame, LeavingALevelSavesItAndMessagesAreStillHeardOnce) {
  Start();
  cmn().SetEventDone("clk_bell");
  int returns = 0;
  // Adds 1 for each line that matches and 0 for the rest.
  engine().log.SetSink(
      [&](std::string_view line) { returns += line == "[common] Handle_Event_GotoMainMenu"; });
  engine().bus.Send<Event_GotoMainMenu>();
  play().Step();
  EXPECT_TRUE(Stored().Current().IsDone("clk_bell"));
  play().Settle();
  engine().bus.Send<Event_GotoMainMenu>();
  // Two messages, two lines: a handler lost with the level would give 1, one subscribed twice
  // would give 3.
  EXPECT_EQ(returns, 2);
  // The sink writes to a local variable, so it has to go before that variable does.
  engine().log.SetSink({});
}

TEST_F(SavedGame, AnOldRecordGainsNewStepsKeepsOldOnesAndMayNameARoomThatIsGone) {
  // rm_attic is no room of this level and get_lamp none of its steps, while get_key is a step that
  // the record has not heard of.
  StoreRecord(R"({"progress": {"std": {"common": {"currentroom": "rm_attic"},
                  "get_lamp": {"done": 1}, "use_key": {"done": 1}}, "ext": {"common": {}},
                  "scr": {"common": {}}, "sgm": {"common": {}}, "exp": {"common": {}}}})");
  Start();
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_THAT(calls, ElementsAre("hall use_key"));
  EXPECT_TRUE(Stored().Current().IsDone("get_lamp"));
  EXPECT_FALSE(cmn().IsEventDone("get_key"));

  cmn().SetEventDone("get_moon");
  // A name found neither in the walkthrough nor in the record is reported and gets no entry.
  EXPECT_EQ(cmn().FindEntry("get_moon"), nullptr);
  EXPECT_THAT(TakeProblems(), ElementsAre("ERROR! You try to check unexist progress get_moon in std"));
}

// A record that has lost its shape is damaged, not a game to resume: with no version before it, the story
// begins anew, and it stays playable.
TEST_F(SavedGame, AMalformedRecordIsNotTakenForTheGame) {
  // Several cases name rm_yard and a finished get_key, so taking even a part of them would show in
  // the two checks below. The fourth has just one fault, a number for its chapter.
  const char* cases[] = {
      R"([1, 2])",
      R"({"progress": {"std": []}, "gamemode": "x", "achievements": 3})",
      R"({"progress": {"std": {"common": [], "get_key": 5, "use_key": {"done": "1"}}}})",
      R"({"progress": {"std": {"common": {"currentroom": "rm_yard", "chapter": 3}, "get_key": {"done": 1}}}})",
      R"({"currentprogress": 7, "progress": {"std": {"common": {"currentroom": "rm_yard", "hinttimer": "z"},
          "get_key": {"done": 1, "start": [1], "found": 3}, "win_toys": {"skiptimer": "x", "board": 4}}}})",
  };
  for (const char* json : cases) {
    calls.clear();
    StoreRecord(json);
    Start();
    EXPECT_EQ(play().Room(), "rm_hall") << json;
    EXPECT_FALSE(cmn().IsEventDone("get_key")) << json;
    cmn().SetEventDone("use_key");
    EXPECT_TRUE(cmn().IsEventDone("use_key")) << json;
    // Takes away this round's reports so that they do not pile up over the cases.
    TakeProblems();
  }
}

TEST_F(SavedGame, WithoutARecordStepsCanStillBeCompleted) {
  // Goes straight to the level without setting up a player first, so there is no record to save
  // into. The step must still count in memory.
  set_up_menu = [this] { common().LevelSwitch("level"); };
  Start();
  cmn().SetEventDone("get_key");
  EXPECT_TRUE(cmn().IsEventDone("get_key"));
  EXPECT_THAT(TakeProblems(), ElementsAre("FATAL ERROR!!! Save doesn't exist!"));
}

TEST_F(SavedGame, AnUnknownLevelOrRoomLeavesTheGamePlayable) {
  Start();
  cmn().GotoRoom("rm_attic");
  EXPECT_EQ(cmn().GetCurrentRoom(), "rm_hall");
  common().LevelSwitch("levelx");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_hall");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("rm_attic"), HasSubstr("mod_levelx")));
}

TEST_F(SavedGame, ADebugKeyJumpsToItsStep) {
  set_up_level = [this] { common().SetCheaterKeyF(9, "level", "win_toys", "rm_yard"); };
  Start();
  cmn().SetEventDone("clk_bell");
  // 120 is the code that the key bound above as 9 arrives with.
  engine().bus.Send(Event_Cheater_Key{120});
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_yard");
  // The jump rebuilds progress from the walkthrough: what comes before win_toys is done, win_toys
  // itself is untouched, and clk_bell, which comes after it, is undone although it had been
  // reached.
  EXPECT_TRUE(cmn().IsEventDone("use_key"));
  EXPECT_FALSE(cmn().IsEventStart("win_toys"));
  EXPECT_FALSE(cmn().IsEventDone("clk_bell"));
}

TEST_F(SavedGame, AReplayLoadsItsOneSceneAndRecordsNoRoom) {
  progress_type = ProgressType::kScr;
  steps = {"opn_toys", "win_toys"};
  // Drops the hall and the yard that SetUp added, so the replay has one place to open.
  places.clear();
  AddPlace("ho_toys",
           [this](ScriptedPlace&) { cmn().AddSubscriber("win_toys", Note("restored"), "ho_toys"); });
  Start();
  EXPECT_EQ(play().Room(), "ho_toys");
  // The test completes no step, yet the handler of win_toys has run by the time Start returns.
  EXPECT_THAT(calls, ElementsAre("restored"));
  EXPECT_EQ(profile_state().Of(ProgressType::kScr).common.currentroom, "");
}

TEST_F(SavedGame, PhonesReportProgressAndWins) {
  struct Analytics : PhoneBridge {
    void SendAnalytics(const std::string&, const Parameters& parameters) override {
      // The first argument is left out of the note, so the list below checks the parameters alone.
      for (const auto& [key, value] : parameters) sent.push_back(key + "=" + value);
    }
    std::vector<std::string> sent;
  };
  static Analytics bridge;
  options.bridge = &bridge;
  options.config.Set("platform", "android");
  Start();
  // Forgets whatever the start itself has reported.
  bridge.sent.clear();
  level().port.skip_mg = true;
  for (const std::string& step : steps) cmn().SetEventDone(step);
  // The list ends with the skipped win, so clk_bell, the last step, adds no report of its own.
  EXPECT_THAT(bridge.sent, ElementsAre("name=key", "game_progress_main=50.00 %",
                                       "game_progress_main=100.00 %", "name=hall|win_toys", "skip=yes"));
}

}  // namespace
}  // namespace sb
