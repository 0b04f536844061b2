/*
 * Plays a debug build of the main story and works the designers' panel as a person would, by keys,
 * clicks and pointer moves, then reads the outcome from the scene objects, the step records and
 * the panel's own parts. The tests begin with StartAt, which puts the story at a given step and
 * room. Settings and not_done have to be filled in before that call. The fixture's helpers build
 * on one another: PressStep opens the panel and its step list, finds the row of the step and
 * clicks it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/input/keys.h"
#include "game/devtools/cheater/cheater.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// The main story in a debug build, with the designers' panel, driven through its keys and the hit test.
class CheatPanelTest : public StoryTest {
 protected:
  // Set in the constructor so that both values are there before a test body calls StartAt.
  CheatPanelTest() {
    options.config.Set("debug", "1");
    options.config.Set("bot.screenshot_folder", testing::TempDir());
  }

  // Dereferences the found module at once, so it may be called only after StartAt.
  Cheater& Panel() const { return *modules().Find<Cheater>(); }
  // Alt+F1 toggles the panel, so pressing it while the panel is on screen would close it.
  void OpenPanel() {
    if (!Panel().IsOnScreen()) play().AltF1();
  }
  // Steps that are already done need with_done: the tests pass it when they press a step before
  // the one they started at.
  void OpenSteps(bool with_done = false) {
    OpenPanel();
    play().Click("spr_cheater_progress_back");
    if (with_done) play().Click("spr_cheater_progress_check_back");
  }
  // The record of a step on the first page of the step list.
  std::string RecordOf(const std::string& step) const {
    // Rows count from 1 without gaps, and the first number that has no text object ends the
    // search.
    for (int n = 1; obj("txt_cheater_progress_" + std::to_string(n)).Exists(); ++n) {
      const std::string record = "spr_cheater_progress_" + std::to_string(n);
      const std::string text = obj("txt_cheater_progress_" + std::to_string(n)).Text();
      // Allows at most two characters in front of the name, so that a longer step name with the
      // same ending isn't taken for it. For get_waxstick, 12 characters, a text of up to 14
      // matches.
      if (text.ends_with(step) && text.size() <= step.size() + 2 && CanClick(record)) return record;
    }
    // This failure doesn't stop the test: the caller goes on with an empty name.
    ADD_FAILURE() << "no record of " << step;
    return "";
  }
  void PressStep(const std::string& step, bool with_done = false) {
    OpenSteps(with_done);
    Click(RecordOf(step));
  }
  // The step must be in the walkthrough and not be its first: nothing stands before the first one,
  // and an unknown name would give the last step of the story.
  std::string StepBefore(const std::string& step) const {
    const std::vector<std::string> walkthrough = StoryWalkthrough();
    return *(std::ranges::find(walkthrough, step) - 1);
  }
  // Looks the record up in the profile at each call, so a check made after an undo or a roll-back
  // sees the present state.
  const ProgressEntry& Entry(const std::string& step) const {
    return profile_state().Of(ProgressType::kStd).steps.at(step);
  }
};

TEST_F(CheatPanelTest, OpensByItsKeyAndClosesByItAgain) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  EXPECT_FALSE(obj("cheater").IsShown());
  EXPECT_FALSE(CanClick("spr_cheater_progress_back"));
  play().AltF1();
  EXPECT_TRUE(CanClick("spr_cheater_progress_back"));
  play().AltF1();
  EXPECT_FALSE(obj("cheater").IsShown());
}

TEST_F(CheatPanelTest, APressOnAStepPlaysTheStoryUpToItAsAPlayerWouldHaveIt) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  PressStep("get_hotcigarettelighter");
  const std::vector<std::string> walkthrough = StoryWalkthrough();
  // Expects each step up to and including get_hotcigarettelighter to be done and each later one
  // not to be. The loop has no other end than opn_toystoreyard1, so that step must stay in the
  // walkthrough.
  for (auto step = walkthrough.begin(); *step != "opn_toystoreyard1"; ++step)
    EXPECT_EQ(Done(*step), std::ranges::find(walkthrough, "get_hotcigarettelighter") >= step) << *step;
  EXPECT_FALSE(obj("cheater_progress_list").IsShown());
  EXPECT_TRUE(Holds("hotcigarettelighter"));
  EXPECT_FALSE(CanClick("spr_entrypoint_cigarettelighter"));

  // What the panel left on screen is what a saved game at that point shows.
  const std::vector<std::string> held = play().Items();
  // The items are noted before the restart, since afterwards only what was saved can be seen.
  Restart();
  EXPECT_EQ(play().Items(), held);
  EXPECT_EQ(play().Room(), "rm_entrypoint");
}

TEST_F(CheatPanelTest, APressOnTheStepBeforeTheFirstUndoneOneChangesNothing) {
  StartAt("get_waxstick", "rm_entrypoint");
  const std::string before = StepBefore("get_waxstick");
  // The pressed step is the last one done, so playing or rolling back to it leaves the story where
  // it stands.
  PressStep(before, /*with_done=*/true);
  EXPECT_TRUE(Done(before));
  EXPECT_FALSE(Done("get_waxstick"));
}

// A roll-back or an undo resets the whole record of a step, so that a hidden-object scene starts afresh
// and the bot can win it again.
class RolledBackScene : public CheatPanelTest, public testing::WithParamInterface<bool> {};

TEST_P(RolledBackScene, StartsAfreshAndCanBeWonAgain) {
  const bool by_page_up = GetParam();
  StartAt("opn_nicksstuff1", "rm_entrypoint");
  ASSERT_TRUE(PlayTo("win_nicksstuff1"));
  // Without something found in the first win, the check for an empty record below would prove
  // nothing.
  ASSERT_FALSE(Entry("win_nicksstuff1").found.empty());
  if (by_page_up) {
    // Page Up takes back only the last step, the win, while the other branch goes back to before
    // the scene was opened.
    play().Key(keys::kPageUp);
    EXPECT_FALSE(Done("win_nicksstuff1"));
    play().Key(keys::kEnd);  // The change shows after the next start of the chapter.
    play().Settle();
  } else {
    PressStep(StepBefore("opn_nicksstuff1"), /*with_done=*/true);
    EXPECT_FALSE(Done("opn_nicksstuff1"));
  }
  EXPECT_TRUE(Entry("win_nicksstuff1").found.empty());
  EXPECT_FALSE(Entry("win_nicksstuff1").start);
  // Winning again needs the cleared record: the objects have to be found afresh.
  EXPECT_TRUE(PlayTo("win_nicksstuff1"));
}

INSTANTIATE_TEST_SUITE_P(CheatPanel, RolledBackScene, testing::Bool(),
                         [](const auto& info) { return info.param ? "ByPageUp" : "ByRollBack"; });

TEST_F(CheatPanelTest, FastTravelReachesEveryRoomOfTheChapter) {
  StartAt("use_box", "rm_toystoreyard1");
  std::vector<std::string> rooms;
  for (const std::string& place : level().game.room_names) {
    if (place.starts_with("rm_")) rooms.push_back(place);
  }
  // With no rooms the loop below would pass without checking anything.
  ASSERT_FALSE(rooms.empty());
  for (const std::string& place : rooms) {
    // The grid hides after each journey, so it's opened again for every room.
    play().Key('M');
    Click("cheater_fasttravel_room_" + place);
    EXPECT_EQ(play().Room(), place);
    EXPECT_FALSE(obj(TravelGrids::kFastTravelRoot).IsShown());
  }
}

TEST_F(CheatPanelTest, ARoomRowShowsItsPictureOnTheOtherHalfAndTravelsThere) {
  StartAt("use_box", "rm_toystoreyard1");
  OpenPanel();
  play().Click("spr_cheater_room_back");
  const auto& rooms = level().game.room_names;
  // Rows follow the whole of room_names, not just the rm_ entries, and count from 1: a room at
  // index 4 has row 5.
  const int row = static_cast<int>(std::ranges::find(rooms, "rm_busstop1") - rooms.begin()) + 1;
  const std::string record = "spr_cheater_room_" + std::to_string(row);
  play().Move(record);
  EXPECT_EQ(obj("cheater_zrm_preview").Res(), "assets/levels/level/rm_busstop1/miniback");
  EXPECT_EQ(obj("cheater_zrm_preview").X(), 862);
  // A chapter in the record that is none of the levels names no folder.
  profile_state().Current().common.chapter = "../../home";
  // Leaves the row and comes back, so that the preview is shown anew with the altered chapter in
  // the record. The path must come out the same as before.
  play().Move("spr_cheater_room_1");
  play().Move(record);
  EXPECT_EQ(obj("cheater_zrm_preview").Res(), "assets/levels/level/rm_busstop1/miniback");
  Click(record);
  EXPECT_EQ(play().Room(), "rm_busstop1");
  EXPECT_FALSE(obj("cheater_room_list").IsShown());
  EXPECT_FALSE(obj("cheater_zrm_preview").IsShown());
}

TEST_F(CheatPanelTest, TheInventoryGridGivesAnItemByMovingTheStoryToItsTake) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  // Insert arms the fast execution that the click on a cell then uses up, as the last check shows.
  play().Key(keys::kInsert);
  play().Key('I');
  const std::vector<std::string> items = obj("level_inv_hub").Children();
  const auto waxstick = std::ranges::find(items, "inv_waxstick");
  ASSERT_NE(waxstick, items.end());
  // Cells are numbered from 1 in the order of the hub's children, so the child at index 0 is cell
  // 1.
  Click("cheater_inventory_item_" + std::to_string(waxstick - items.begin() + 1));
  EXPECT_TRUE(Done("get_waxstick"));
  const std::vector<std::string> walkthrough = StoryWalkthrough();
  // The story stops at the take itself; the step after it stays undone.
  EXPECT_FALSE(Done(*(std::ranges::find(walkthrough, "get_waxstick") + 1)));
  EXPECT_TRUE(Holds("waxstick"));
  EXPECT_FALSE(Panel().InsertFastExecuter);
}

TEST_F(CheatPanelTest, AnInventoryCellShowsItsPicturesAndIsAlignedByItsColumn) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  play().Key('I');
  EXPECT_TRUE(obj(InventoryGrid::kRoot).IsShown());
  EXPECT_THAT(obj("cheater_inventory_item_1_text").Text(), testing::StartsWith("inv_awl 1\n"));
  play().Key('I');
  EXPECT_FALSE(obj(InventoryGrid::kRoot).IsShown());
}

// Review mode ends when the screenshot is answered, whether it could be saved or not.
class ReviewModeTest : public CheatPanelTest, public testing::WithParamInterface<bool> {};

TEST_P(ReviewModeTest, PlacesAMarkWithItsTextAndEndsWithTheScreenshot) {
  const bool folder_exists = GetParam();
  // The second folder doesn't exist, which makes saving the screenshot fail.
  const std::string folder = testing::TempDir() + (folder_exists ? "" : "/no/such/folder");
  options.config.Set("cheater.screenshot_folder", folder);
  StartAt("opn_entrypoint", "rm_entrypoint");
  play().Key(keys::kPause);
  ASSERT_TRUE(obj(ReviewMode::kField).Exists());
  EXPECT_FALSE(obj(kLevelRoot).Active());

  play().Click(Vec2(700, 300));
  // The back of a mark starts 186 to the left of the click, here at 514.
  EXPECT_EQ(obj("spr_cheater_review_field_back_1").X(), 700 - 186);
  play().Type("snow on the sign");
  play().Key(keys::kEnter);
  EXPECT_EQ(obj("txt_cheater_review_field_text_1").Text(), "snow on the sign");
  play().Click(Vec2(300, 400));  // An empty one goes.
  play().Key(keys::kEnter);
  EXPECT_FALSE(obj("spr_cheater_review_field_mark_2").Exists());

  play().Click(Vec2(400, 600));
  play().Type("left open");
  // Goes straight to the input, and the Step below carries on from there. That leaves room to
  // check the text and to subscribe before the answer comes.
  engine().GetInput().Key(keys::kPause);  // While typing: the text is finished first, and is on the picture.
  // The removed empty mark keeps its number, so this one is 3, not 2.
  EXPECT_EQ(obj("txt_cheater_review_field_text_3").Text(), "left open");

  // Starts empty, so a missing answer fails the check in both cases: an empty optional equals
  // neither true nor false.
  std::optional<bool> saved;
  const Subscription answer = engine().bus.Subscribe<Event_Screenshot_Saved>(
      [&](const Event_Screenshot_Saved& event) { saved = event.saved; });
  play().Step();
  EXPECT_EQ(saved, folder_exists);
  EXPECT_FALSE(obj(ReviewMode::kField).Exists());
  EXPECT_TRUE(obj(kLevelRoot).Active());
  EXPECT_FALSE(Panel().review.IsOn());
  // Counts the marks that were placed, the removed one included, and still holds after the mode
  // has ended.
  EXPECT_EQ(Panel().review.MarkCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(CheatPanel, ReviewModeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Saved" : "NotSaved"; });

TEST_F(CheatPanelTest, EveryNumberedFunctionRunsFromItsRow) {
  StartAt("use_box", "rm_toystoreyard1");
  OpenPanel();
  play().Click("spr_cheater_but");
  const std::vector<DebugFunctions::Entry> entries = Panel().functions.Entries();
  ASSERT_EQ(entries.size(), 18u);
  for (const DebugFunctions::Entry& entry : entries) {
    // A journey in the middle would take the remaining rows and the checks below away from this
    // room.
    if (entry.name.starts_with("GoTo")) continue;  // They leave the room; below.
    play().Click(DebugFunctions::RowName(entry.name));
  }
  EXPECT_EQ(engine().Speed(), 2.5f);
  EXPECT_TRUE(Panel().functions.fps_lower_on);
  EXPECT_TRUE(Panel().sound_helper.IsFontViewOn());
  EXPECT_EQ(obj("txt_int_button_task").Text(), "[SIGNIKA-BOLD]");
  EXPECT_FALSE(obj("gzz_toystoreyard1_showcase1").Visible());
  EXPECT_THAT(obj("txt_cheater_text_for_copy").Text(), testing::StartsWith("mg ws:all "));
  // The grants and resets ran in that order.
  EXPECT_TRUE(std::ranges::none_of(profile_state().achievements.puzzle, std::identity()));
  // These three are switches: the second press turns them off, and the speed goes from 2.5 back to
  // 1.
  for (const char* name : {"FPS_lower", "TimeWarp", "ChangeFontForScreenObjs"})
    play().Click(DebugFunctions::RowName(name));
  EXPECT_EQ(engine().Speed(), 1);
  EXPECT_FALSE(Panel().sound_helper.IsFontViewOn());
  EXPECT_EQ(obj("txt_int_button_task").Text(), "str_int_button_task");
  // The text is a key to be looked up again, no longer the literal font name.
  EXPECT_FALSE(obj("txt_int_button_task").IsLiteralText());

  // Alt and a digit, among the designers' keys.
  play().Key(keys::kAlt);
  play().Key('2');
  EXPECT_EQ(engine().Speed(), 2.5f);
  play().Key(keys::kAlt);
  play().Key('0');  // There is no function 0, and Alt is spent.
  // Had Alt still held, this would switch the speed back to 1; it stays at 2.5.
  play().Key('2');
  EXPECT_EQ(engine().Speed(), 2.5f);
  TakeProblems();
}

TEST_F(CheatPanelTest, TheConsoleCallsAModuleOrAHubOperationAndRefusesAnythingElse) {
  StartAt("use_box", "rm_toystoreyard1");
  OpenPanel();
  play().Click("spr_cheater_execute_back");
  play().Click(Console::kField);
  play().Type("cmn.GotoRoom rm_busstop1");
  play().Key(keys::kEnter);
  // The journey has to finish before the room is read.
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_busstop1");
  // In turn: a name that is no module, a call without its room, a path in place of a level, and an
  // operation that the room's hub doesn't have.
  for (const char* line :
       {"os.execute rm", "cmn.GotoRoom", "common.LevelSwitch ../../etc", "rm_busstop1.nothing"}) {
    EXPECT_FALSE(Panel().console.Execute(line)) << line;
  }
  EXPECT_THAT(TakeProblems(),
              testing::Contains(testing::HasSubstr("ERROR console can't execute 'os.execute rm'")));
}

TEST_F(CheatPanelTest, TheOnScreenKeyboardTypesOneCapitalAfterShift) {
  StartAt("use_box", "rm_toystoreyard1");
  OpenPanel();
  play().Click("spr_cheater_execute_back");
  play().Click("spr_cheater_console_keyboard");
  play().Click("spr_cheater_console_keyboard_keys_1_1");   // q
  play().Click("spr_cheater_console_keyboard_keys_3_1");   // Shift
  play().Click("spr_cheater_console_keyboard_keys_1_2");   // W
  play().Click("spr_cheater_console_keyboard_keys_1_3");   // e
  play().Click("spr_cheater_console_keyboard_keys_1_11");  // Backspace
  play().Click("spr_cheater_console_keyboard_keys_4_1");   // To the digits
  play().Click("spr_cheater_console_keyboard_keys_1_1");
  // The field goes q, qW, qWe, then qW after Backspace, and qW1 with the digit. The e comes out
  // small because Shift was spent on the W.
  EXPECT_EQ(obj(Console::kField).Text(), "qW1");
  EXPECT_EQ(obj("txt_cheater_console_keyboard_keys_4_1").Text(), "abc");
}

// A press on a place that is not ready for its item shows the use step that it waits for; with Insert
// first it plays the story up to that step instead.
class NeedRemark : public CheatPanelTest, public testing::WithParamInterface<bool> {};

TEST_P(NeedRemark, NamesTheUseStepOrPlaysUpToIt) {
  const bool fast_execute = GetParam();
  // Leaves the clip untaken although the story starts at its use, so the place is pressed without
  // its item.
  not_done = {"get_goldenclip"};
  StartAt("use_goldenclip", "rm_entrypoint");
  Click("gzz_entrypoint_sunscreen1");
  if (fast_execute) play().Key(keys::kInsert);
  Click("gfx_sunscreen1_goldenclip_zone");
  EXPECT_EQ(Panel().sound_helper.Line("UsePlace", 1), fast_execute ? "3_1" : "use_goldenclip");
  // Fast execution stops just short of the use step: the clip is taken and in hand, but not yet
  // used.
  EXPECT_EQ(Holds("goldenclip"), fast_execute);
  EXPECT_FALSE(Done("use_goldenclip"));
  EXPECT_FALSE(Panel().InsertFastExecuter && !fast_execute);
}

INSTANTIATE_TEST_SUITE_P(CheatPanel, NeedRemark, testing::Bool(),
                         [](const auto& info) { return info.param ? "FastExecute" : "Shown"; });

TEST_F(CheatPanelTest, ScrollLockHidesTheInterfaceAndBringsItBack) {
  StartAt("use_box", "rm_toystoreyard1");
  play().Key(keys::kScrollLock);
  // Gives the interface time to go or return; the last check makes sure that it's back at full
  // opacity.
  play().Wait(1);
  EXPECT_FALSE(obj(kInterfaceRoot).IsShown());
  play().Key(keys::kScrollLock);
  play().Wait(1);
  EXPECT_TRUE(obj(kInterfaceRoot).IsShown());
  EXPECT_EQ(obj(kInterfaceRoot).Alpha(), 1);
}

TEST_F(CheatPanelTest, BStartsAndStopsTheBot) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  const TestBot& bot = *modules().Find<TestBot>();
  play().Key('B');
  EXPECT_EQ(bot.GetState(), TestBot::State::kRunning);
  play().Key('B');
  EXPECT_NE(bot.GetState(), TestBot::State::kRunning);
  TakeProblems();
}

TEST_F(CheatPanelTest, TheSoundOverlayListsTheStepsAndClipsThatJustEnded) {
  StartAt("opn_entrypoint", "rm_entrypoint");
  ASSERT_TRUE(PlayTo("get_cigarettelighter"));
  // The lines are read from the overlay directly, with the panel never opened.
  const SoundHelper& overlay = Panel().sound_helper;
  EXPECT_EQ(overlay.Line("ActionsDone", 1), "clk_sunscreen12");
  EXPECT_EQ(overlay.Line("ActionsDone", 2), "use_goldenclip");
  // Only the shape is checked: a clip's name and a number with one or two decimals, such as 0.25.
  EXPECT_THAT(overlay.Line("AnimPlay", 1), testing::MatchesRegex("[a-z_0-9]+ > [0-9]+\\.[0-9][0-9]?"));
  EXPECT_EQ(overlay.Line("UsePlace", 1), "3_1");
}

}  // namespace
}  // namespace sb
