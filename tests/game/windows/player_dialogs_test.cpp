#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/windows/windows_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;

// The menu's player dialogs, typed into through their keys, over files that a test may ruin.
class PlayerDialogs : public WindowsFixture {
 protected:
  void Tap(const std::string& key) { play().Click("wnd_dialog_addprofile_" + key); }
  std::string Field() const { return obj("ted_dialog_addprofile").Text(); }
  Path DataFile(const std::string& name) const { return play().GetPlatform().folders.data / name; }
  static std::string Contents(const Path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
  }
  // Closes the game, ruins a file and its earlier copy, and starts again.
  void RestartWithDamaged(const std::string& file) {
    engine().Shutdown();
    for (const char* copy : {"", ".previous"}) std::ofstream(DataFile(file + copy)) << "{torn";
    RestartAtMenu();
  }
};

TEST_F(PlayerDialogs, EachStartUpNoticeWaitsForItsButton) {
  options.prepare = [](HeadlessPlatform& platform) {
    platform.display.is_fullscreen_forced = platform.audio.is_missing = true;
  };
  StartAtMenu();
  EXPECT_EQ(Notice(), "");
  Button("togglescreen", "center");
  EXPECT_EQ(Notice(), "noaudio");
  EXPECT_FALSE(Shown("addprofile"));
  EXPECT_THROW(Button("common", "left"), PlayError);
  Button("common", "center");
  EXPECT_THROW(Button("addprofile", "right"), PlayError);
  Button("addprofile", "center");
  EXPECT_THAT(Store().Players(), ElementsAre("PLAYER"));
  EXPECT_TRUE(NoDialog());
}

TEST_F(PlayerDialogs, TheKeyboardOnScreenReplacesTheSuggestionAndStopsAtTen) {
  StartAtMenu();
  for (const char* key : {"a", "n", "x", "backspace", "n", "space", "2"}) Tap(key);
  EXPECT_EQ(Field(), "Ann 2");
  play().Type("éж");
  for (int i = 0; i < 5; ++i) Tap("z");
  EXPECT_EQ(Field(), "Ann 2éжzzz");
  for (int i = 0; i < 4; ++i) Tap("backspace");
  EXPECT_EQ(Field(), "Ann 2é");
}

TEST_F(PlayerDialogs, EmptyAndTakenNamesAreRefusedAndStayInTheField) {
  StartAs(" Ёжик Zoë ");
  Menu(&MenuActions::MenuProfile);
  for (const auto& [name, notice] : {std::pair{"   ", "emptyfield"}, {"ёЖИК zOË", "existprofile"}}) {
    AddPlayer(name);
    EXPECT_EQ(Notice(), notice);
    play().Type("unseen");
    Button("common", "center");
    EXPECT_EQ(Field(), name);
    Button("addprofile", "right");
  }
  EXPECT_THAT(Store().Players(), ElementsAre("Ёжик Zoë"));
}

TEST_F(PlayerDialogs, OddNamesAreKeptAsTypedAndSevenFillTheList) {
  const std::vector<std::string> names{"../../x", "..",      "<color r=1>a</color>", "str_common_ok",
                                       "Ωμέγα",   "{0}\"\\", std::string(24, 'W')};
  StartAs(names[0]);
  Menu(&MenuActions::MenuProfile);
  for (std::size_t i = 1; i < names.size(); ++i) AddPlayer(names[i]);
  RestartAtMenu();
  Menu(&MenuActions::MenuProfile);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Obj row = obj("txt_dialog_profile_names_" + std::to_string(i + 1));
    EXPECT_EQ(row.ShownText(), names[i]);
    EXPECT_LE(row.DrawSize().x, 400);
  }
  EXPECT_THROW(Button("profile", "center"), PlayError);

  Click("dialog_profile_names_3");
  Button("profile", "right");
  EXPECT_THAT(obj("txt_dialog_common").ShownText(), testing::HasSubstr(names[2]));
  Button("common", "left");
  EXPECT_EQ(Store().CurrentPlayer(), names.back());
  EXPECT_TRUE(obj("spr_dialog_profile_names_6_active").Visible());
  EXPECT_THROW(Click("dialog_profile_names_7"), PlayError);
  Button("profile", "center");
}

TEST_F(PlayerDialogs, PlayersKeepSeparateGamesAndADeletedOneLeavesNothing) {
  StartAs("Ann");
  profile_state().hint_counter = 7;
  Menu(&MenuActions::MenuProfile);
  AddPlayer("Bob");
  Click("dialog_profile_names_1");
  EXPECT_EQ(profile_state().hint_counter, 0);
  Button("profile", "left");
  EXPECT_EQ(profile_state().hint_counter, 7);

  Menu(&MenuActions::MenuProfile);
  Click("dialog_profile_names_2");
  for (int i = 0; i < 2; ++i) {
    Button("profile", "right");
    Button("common", "left");
  }
  EXPECT_THROW(Button("addprofile", "right"), PlayError);
  Name("Ann");
  EXPECT_EQ(profile_state().hint_counter, 0);
  EXPECT_TRUE(obj("spr_dialog_profile_names_1_active").Visible());
  Button("profile", "left");
  EXPECT_TRUE(NoDialog());
}

TEST_F(PlayerDialogs, ADamagedRecordIsSetAsideAndHarmsNobodyElse) {
  StartAs("Ann");
  profile_state().hint_counter = 7;
  Menu(&MenuActions::MenuProfile);
  AddPlayer("Bob");
  RestartWithDamaged("player-2.json");
  EXPECT_EQ(Notice(), "corrupt");
  Button("common", "center");
  EXPECT_TRUE(NoDialog());
  std::string kept;
  std::ifstream(DataFile("player-2.json.damaged-1")) >> kept;
  EXPECT_EQ(kept, "{torn");

  Menu(&MenuActions::MenuProfile);
  Click("dialog_profile_names_1");
  Button("profile", "left");
  EXPECT_EQ(profile_state().hint_counter, 7);

  // Neither copy of the list can be read: the players are found again by their records, Ann's game with them.
  RestartWithDamaged("players.json");
  EXPECT_EQ(Notice(), "playersrestored");
  Button("common", "center");
  EXPECT_TRUE(NoDialog());
  EXPECT_THAT(play().GetPlatform().profiles->Players(), ElementsAre("Player 1", "Player 2"));
  EXPECT_EQ(profile_state().hint_counter, 7);
}

// Both copies of the list deleted, or only the records taken to a new machine: the players are found again by
// their records as when the list is damaged, rather than a new player being asked for over Ann's game.
TEST_F(PlayerDialogs, ALostListIsFoundAgainFromTheRecords) {
  StartAs("Ann");
  profile_state().hint_counter = 7;
  Menu(&MenuActions::MenuProfile);
  AddPlayer("Bob");
  engine().Shutdown();
  // The folder's lock stays: the game that holds it would take a folder without it for one replaced under it.
  for (const auto& file : std::filesystem::directory_iterator(DataFile(""))) {
    const std::string name = file.path().filename().string();
    if (!name.starts_with("player-") && name != "running.lock") std::filesystem::remove(file.path());
  }
  RestartAtMenu();
  EXPECT_EQ(Notice(), "playersrestored");
  Button("common", "center");
  EXPECT_TRUE(NoDialog());
  EXPECT_THAT(play().GetPlatform().profiles->Players(), ElementsAre("Player 1", "Player 2"));
  EXPECT_EQ(profile_state().hint_counter, 7);
}

// A sound list that does not name every record beside it, and whom it lists at the next start.
struct UnnamedRecords {
  const char* list;
  std::vector<std::string> players;
  const char* current;
};

void PrintTo(const UnnamedRecords& records, std::ostream* out) { *out << records.list; }

class PlayerListBesideRecords : public PlayerDialogs, public testing::WithParamInterface<UnnamedRecords> {};

// Ann's record and that of a player named "Player 1", under a list left empty by a first start that stopped
// at the new player's box, or naming only the second player, as when the records are copied in later from a
// backup. Each record is listed by its number at the next start, never under the name of a player already
// listed, and Ann's game is played again instead of a new player being asked for.
TEST_P(PlayerListBesideRecords, ListsEveryRecordUnderANameOfItsOwn) {
  StartAs("Ann");
  profile_state().hint_counter = 7;
  Menu(&MenuActions::MenuProfile);
  AddPlayer("Player 1");
  Button("profile", "left");
  engine().Shutdown();
  for (const char* copy : {"", ".previous"})
    std::ofstream(DataFile(std::string("players.json") + copy)) << GetParam().list;

  RestartAtMenu();
  EXPECT_FALSE(Shown("addprofile"));
  EXPECT_THAT(Store().Players(), testing::ElementsAreArray(GetParam().players));
  EXPECT_EQ(Store().CurrentPlayer(), GetParam().current);
  Menu(&MenuActions::MenuProfile);
  Click("dialog_profile_names_1");
  Button("profile", "left");
  EXPECT_EQ(profile_state().hint_counter, 7);
  EXPECT_TRUE(NoDialog());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PlayerListBesideRecords,
    testing::Values(UnnamedRecords{R"({"current":0,"players":[]})", {"Player 1", "Player 2"}, "Player 1"},
                    UnnamedRecords{R"({"current":2,"players":[{"number":2,"name":"Player 1"}]})",
                                   {"Player 1'", "Player 1"},
                                   "Player 1"}));

// A record that keeps its shape but has lost every step of its begun story, its common record left, is
// damaged too: the save before it is resumed, and the player is told so as for a record that cannot be read.
TEST_F(PlayerDialogs, ARecordThatHasLostItsStepsGivesWayToTheOneBefore) {
  steps = {"opn_hall"};
  StartAs("Ann");
  BeginGame();
  for (const int hints : {7, 8}) {
    profile_state().hint_counter = hints;
    common().SaveProfiles();
  }
  engine().Shutdown();
  SavedValue record = SavedValue::FromJson(Contents(DataFile("player-1.json"))).value();
  SavedValue progress = record["progress"];
  SavedValue story;
  story.Set("common", progress["std"]["common"]);
  progress.Set("std", std::move(story));
  record.Set("progress", std::move(progress));
  std::ofstream(DataFile("player-1.json"), std::ios::trunc) << record.ToJson();
  RestartAtMenu();
  EXPECT_EQ(Notice(), "restored");
  Button("common", "center");
  EXPECT_EQ(profile_state().hint_counter, 7);
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).Find("opn_hall"));
}

TEST_F(PlayerDialogs, AFailedSaveIsToldOnceEvenWhenItsLevelHasEnded) {
  StartAs("Ann");
  std::filesystem::create_directories(DataFile("player-1.json.new") / "in the way");
  BeginGame();
  play().Wait(1);
  EXPECT_EQ(Notice(), "savefailed");
  Button("common", "center");
  Click("obj_int_button_menu");
  Button("options", "right");
  play().Wait(2);
  EXPECT_TRUE(NoDialog());
  EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("could not be saved")));
}

}  // namespace
}  // namespace sb
