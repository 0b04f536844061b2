/*
 * Drives the debug touch menu by clicking its named objects on a simulated Android phone, then
 * checks the accounts, the story state and the texts on screen. The fixture fills in the
 * configuration as it is built, and each test then starts the story itself at a chosen step or in
 * the menu. Taps go through a helper that opens the panel first, and list rows are found by their
 * label, because their object names carry only a number. Two tests need no story and call static
 * functions of the menu directly. The last fixture repeats the setup with one setting changed, to
 * check the older copy.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/devtools/touch_menu/touch_menu.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// The developers' touch menu of a phone build, on the simulated phone, worked by taps through the hit test.
class TouchMenuTest : public StoryTest {
 protected:
  // These must be set before StartAt or Start runs, which is why they are in the constructor and
  // each test starts the story itself.
  TouchMenuTest() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("debug", "1");
    options.config.Set(kTouchMenuSetting, "1");
  }

  CheaterIos& Menu() const { return *modules().Find<CheaterIos>(); }
  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }
  // The button's alpha tells whether the panel is open. The opener is clicked only below full
  // alpha, so a panel that is already open isn't clicked again. A failed ASSERT here leaves only
  // this helper, and Tap would still go on to its click.
  void OpenPanel() {
    if (obj("wnd_dialog_cheater_button").Alpha() < 1) Click("spr_dialog_cheater_visible");
    ASSERT_EQ(obj("wnd_dialog_cheater_button").Alpha(), 1);
  }
  void Tap(const std::string& button) {
    OpenPanel();
    Click(button);
  }
  // The labels of a list's rows, top to bottom, by the names that rows of that type have.
  std::vector<std::string> Rows(const std::string& type, int most = 40) const {
    std::vector<std::string> labels;
    // A missing number is passed over and doesn't end the loop, so a list with gaps in its
    // numbering is still read up to the limit.
    for (int i = 1; i <= most; ++i) {
      const Obj label = obj("txt_dialog_cheater_" + type + "_" + std::to_string(i));
      if (label.Exists()) labels.push_back(label.Text());
    }
    return labels;
  }
  // The text object is matched by label, then the sprite with the same number is clicked. With
  // equal labels the lowest number wins. If nothing matches, the failure is recorded and the test
  // goes on.
  void TapRow(const std::string& type, const std::string& label) {
    for (int i = 1; i <= 400; ++i) {
      const std::string name = "txt_dialog_cheater_" + type + "_" + std::to_string(i);
      if (obj(name).Exists() && obj(name).Text() == label) {
        Click("spr_dialog_cheater_" + type + "_" + std::to_string(i));
        return;
      }
    }
    ADD_FAILURE() << "no row " << label;
  }
  bool ListShown() const { return obj("obj_dialog_cheater_list_full").IsShown(); }
};

TEST_F(TouchMenuTest, TheEnergyAndCoinListsSetTheAccountsAndShowTheBalance) {
  StartAt("get_goldenclip", "rm_entrypoint");
  Tap("wnd_dialog_cheater_energy");
  EXPECT_THAT(Rows("energy"), testing::ElementsAre("set to 0", "set to MAX cap", "-50", "-1", "+1", "+50",
                                                   "+5", "+10", "show BALANCE"));
  // Emptying the account first makes the next check exact: 0 and then "+10" gives 10, whatever the
  // story started with.
  TapRow("energy", "set to 0");
  EXPECT_EQ(phone().Energy(), 0);
  EXPECT_FALSE(ListShown()) << "a tap closes the list";
  Tap("wnd_dialog_cheater_energy");
  TapRow("energy", "+10");
  EXPECT_EQ(phone().Energy(), 10);
  Tap("wnd_dialog_cheater_energy");
  TapRow("energy", "set to MAX cap");
  EXPECT_EQ(phone().Energy(), phone().MaxEnergy());

  Tap("wnd_dialog_cheater_coins");
  // The coin list uses the same row names as the energy list, so its rows are also looked up under
  // "energy". It has no "set to MAX cap" row.
  EXPECT_THAT(Rows("energy"),
              testing::ElementsAre("set to 0", "-5", "-1", "+1", "+50", "+5", "+10", "show BALANCE"));
  TapRow("energy", "set to 0");
  Tap("wnd_dialog_cheater_coins");
  TapRow("energy", "+10");
  EXPECT_EQ(phone().Coins(), 10);
  Tap("wnd_dialog_cheater_coins");
  TapRow("energy", "show BALANCE");
  EXPECT_FALSE(ListShown());
  EXPECT_TRUE(obj("wnd_dialog_cheater_log_win").IsShown()) << "the balance stays on screen";
  EXPECT_THAT(obj("txt_dialog_cheater_log_text").Text(), testing::HasSubstr("coins = '10'"));
  EXPECT_TRUE(play().Problems().empty()) << testing::PrintToString(play().Problems());
}

TEST_F(TouchMenuTest, ATapOnTheThirdStepRowPlaysTheFirstThreeStepsLeftAndTheRoomShowsThem) {
  StartAt("get_goldenclip", "rm_entrypoint");
  const std::vector<std::string> walkthrough = StoryWalkthrough();
  const auto first = std::ranges::find(walkthrough, "get_goldenclip");
  Tap("wnd_dialog_cheater_progress");
  EXPECT_TRUE(obj("obj_dialog_cheater_keyboard").IsShown());
  // The default limit of 40 could cut the list short, so the walkthrough's length is the limit
  // here.
  const std::vector<std::string> rows = Rows("progress", static_cast<int>(walkthrough.size()));
  ASSERT_GE(rows.size(), 3U);
  EXPECT_EQ(rows.front(), "get_goldenclip") << "done steps have no row";
  // The third row stands for first + 2, so the steps at first, first + 1 and first + 2 get done
  // and first + 3 stays open. The "next" button below then plays exactly that one.
  TapRow("progress", rows[2]);
  play().Settle();
  for (auto step = first; step != first + 3; ++step) EXPECT_TRUE(Done(*step)) << *step;
  EXPECT_FALSE(Done(*(first + 3)));
  EXPECT_TRUE(Holds("goldenclip")) << "the room's queued handlers ran";
  EXPECT_FALSE(ListShown());

  Tap("wnd_dialog_cheater_next");
  EXPECT_TRUE(Done(*(first + 3)));
}

TEST_F(TouchMenuTest, TheKeyboardSearchesTheStepsLeft) {
  StartAt("get_goldenclip", "rm_entrypoint");
  Tap("wnd_dialog_cheater_progress");
  const Obj result = obj("txt_dialog_cheater_keyboard_info");
  for (const char* key : {"g", "o", "l", "d"}) Click(std::string("wnd_cheater_ios_keyboard_") + key);
  EXPECT_EQ(obj("txt_dialog_cheater_keyboard").Text(), "gold");
  EXPECT_THAT(result.Text(), testing::StartsWith("Found: "));
  // This makes the search "goldq", which matches nothing. It is five letters long, hence the five
  // backspaces below.
  Click("wnd_cheater_ios_keyboard_q");
  EXPECT_EQ(result.Text(), "Not Found");
  for (int i = 0; i < 5; ++i) Click("wnd_cheater_ios_keyboard_backspace");
  EXPECT_EQ(obj("txt_dialog_cheater_keyboard").Text(), "");
  EXPECT_EQ(result.Text(), "") << "an empty search shows no result";
  for (int i = 0; i < 16; ++i) Click("wnd_cheater_ios_keyboard_e");
  EXPECT_EQ(obj("txt_dialog_cheater_keyboard").Text().size(), 15U) << "a 16th letter is ignored";
}

TEST_F(TouchMenuTest, TheRoomListTravelsAndTheMenuScreensGreyTheGameButtons) {
  StartAt("opn_toystoreyard1", "rm_entrypoint");
  Tap("wnd_dialog_cheater_rooms");
  // The search keyboard comes with the step list only, not with the rooms.
  EXPECT_FALSE(obj("obj_dialog_cheater_keyboard").IsShown());
  EXPECT_GT(Menu().cheater_ios().value, 0) << "more rooms than sixteen rows scroll";
  TapRow("room", "rm_toystoreyard1");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_toystoreyard1");
}

TEST_F(TouchMenuTest, InTheMenuTheGameButtonsAreGreyAndDoNothing) {
  Start();
  ASSERT_TRUE(InMenu());
  OpenPanel();
  for (const char* button : {"wnd_dialog_cheater_hint", "wnd_dialog_cheater_next", "wnd_dialog_cheater_rooms",
                             "wnd_dialog_cheater_progress"}) {
    // Grey is checked in two ways: the hit test must refuse the button, and its red channel must
    // be at half.
    EXPECT_FALSE(CanClick(button)) << button;
    EXPECT_EQ(obj(button).GetColor().r, 0.5f) << button;
  }
  // The grey buttons can't be clicked, so the handler is called directly. It has to hold back by
  // itself too: "progress" opens no list, and "next" raises no problem although no step is being
  // played.
  Menu().CheIOS_Cheater("progress");
  EXPECT_FALSE(ListShown());
  Menu().CheIOS_Cheater("next");
  EXPECT_TRUE(play().Problems().empty()) << testing::PrintToString(play().Problems());
}

TEST_F(TouchMenuTest, SwitchesAndTheStoryWonMark) {
  StartAt("get_goldenclip", "rm_entrypoint");
  Tap("wnd_dialog_cheater_button_highlight");
  EXPECT_EQ(obj("txt_dialog_cheater_button_highlight").Text(), "h on");
  Tap("wnd_dialog_cheater_button_highlight");
  EXPECT_EQ(obj("txt_dialog_cheater_button_highlight").Text(), "h off");
  Tap("wnd_dialog_cheater_finish");
  // One tap marks the story as won in both progress types, not just in the one being played.
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).common.gamewin);
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamewin);
  Tap("wnd_dialog_cheater_button_example");
  EXPECT_EQ(Rows("example").size(), 8U);
  TapRow("example", "getAllCollect");
  EXPECT_FALSE(ListShown()) << "the current copy closes its debug list after a row";
  // This row finds every miniature, the first included. The older copy's test uses a row that
  // leaves the first one out.
  for (bool found : profile_state().achievements.miniature) EXPECT_TRUE(found);
  EXPECT_EQ(obj("txt_dialog_cheater_room").Text(), "rm_entrypoint");
}

TEST_F(TouchMenuTest, TheLogKeepsTheTraceFromItsFirstOpening) {
  StartAt("get_goldenclip", "rm_entrypoint");
  Tap("wnd_dialog_cheater_log");
  EXPECT_TRUE(obj("wnd_dialog_cheater_log_win").IsShown());
  // The log button is clicked three times in all. The last click comes after testFunc has run, so
  // the text read then must include a line traced since the window was first shown.
  Click("wnd_dialog_cheater_log");
  Tap("wnd_dialog_cheater_button_example");
  TapRow("example", "testFunc");
  Click("wnd_dialog_cheater_log");
  EXPECT_THAT(obj("txt_dialog_cheater_log_text").Text(), testing::HasSubstr("public.testFunc() is run"));
}

TEST(TouchMenuLog, KeepsTheNewestWholeLinesWithinItsLimit) {
  std::string buffer;
  const std::string line(100, 'x');
  // The 80 lines hold 8150 characters before any separators: ten of 101 and seventy of 102. That
  // is more than the limit, so the oldest have to go, and the buffer then opens with a blank line
  // in their place.
  for (int i = 0; i < 80; ++i) CheaterIos::AppendLogLine(buffer, line + std::to_string(i));
  EXPECT_LE(buffer.size(), static_cast<std::size_t>(CheaterIos::kLogLimit));
  EXPECT_TRUE(buffer.starts_with(" \n")) << "the oldest lines go whole";
  EXPECT_TRUE(buffer.ends_with("x79"));
  // With the tab widened to four blanks this line has 6007 characters. It pushes out every older
  // line, but isn't cut itself, so the limit holds for whole lines and not for a single long one.
  CheaterIos::AppendLogLine(buffer, std::string(6000, 'y') + "\tend");
  EXPECT_TRUE(buffer.ends_with("    end")) << "tabs become four blanks";
  EXPECT_GT(buffer.size(), static_cast<std::size_t>(CheaterIos::kLogLimit)) << "one long line stays whole";
  EXPECT_EQ(buffer.find('x'), std::string::npos);
}

TEST(TouchMenuFrameRate, ShowsTheFirstTwoCharacters) {
  // The rate is cut as text and not rounded: 59.94 gives "59", 7.5 keeps its point, and 120 loses
  // its last digit.
  EXPECT_EQ(CheaterIos::FrameRateText(59.94), "59");
  EXPECT_EQ(CheaterIos::FrameRateText(7.5), "7.");
  EXPECT_EQ(CheaterIos::FrameRateText(120), "12");
}

// The touch menu under the older copy's path.
class OlderTouchMenuTest : public TouchMenuTest {
 protected:
  // The base constructor has already run, so this replaces its "1" and leaves the platform,
  // free_to_play and debug settings as they were.
  OlderTouchMenuTest() { options.config.Set(kTouchMenuSetting, "older"); }
};

TEST_F(OlderTouchMenuTest, HasNoAccountListsAndKeepsItsDebugListOpen) {
  StartAt("get_goldenclip", "rm_entrypoint");
  EXPECT_EQ(Menu().GetCopy(), CheaterIos::Copy::kOlder);
  OpenPanel();
  EXPECT_FALSE(obj("wnd_dialog_cheater_energy").Exists());
  Click("wnd_dialog_cheater_button_example");
  TapRow("example", "getAllCollectWithoutFirst");
  // Here the list stays open after a row is tapped, where the current copy closes it.
  EXPECT_TRUE(ListShown());
  EXPECT_FALSE(profile_state().achievements.miniature[0]);
  EXPECT_TRUE(profile_state().achievements.miniature[1]);
}

}  // namespace
}  // namespace sb
