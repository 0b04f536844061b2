#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/saved_bounds.h"
#include "tests/game/windows/windows_fixture.h"

namespace sb {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const Path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// Saves that the game must refuse to make, and files past the bounds of what it reads, in a game of the
// menu's dialogs: what is on disk stays as it was, and the box says why.
class SaveBounds : public WindowsFixture {
 protected:
  Path DataFile(const std::string& name) const { return play().GetPlatform().folders.data / name; }
  void Save() {
    common().SaveProfiles();
    play().Wait(1);
  }
  // Members that this version does not know, as a newer version or a hand may leave them, until the record is
  // `bytes` long, give or take a few.
  void PadRecordTo(std::size_t bytes) {
    constexpr std::size_t kPiece = kLongestSavedText / 2;
    profile_state().extra = SavedValue::Record();
    for (int piece = 0; profile_state().ToJson().size() + kPiece < bytes; ++piece)
      profile_state().extra.Set("pad_" + std::to_string(piece), std::string(kPiece, 'x'));
    const std::size_t rest = bytes - profile_state().ToJson().size();
    profile_state().extra.Set("pad_end", std::string(rest > 16 ? rest - 16 : 0, 'y'));
  }
};

// A record that grows past the bound can no longer be written: the one on disk is kept whole and read back
// at the next start, and the box names the sizes instead of blaming the disk.
TEST_F(SaveBounds, ARecordPastTheBoundKeepsTheOneOnDiskAndTheBoxSaysSo) {
  StartAs("Ann");
  BeginGame();
  // A begun story holds the steps of its walkthrough, as a chapter's start gives them; one without is
  // damaged.
  profile_state().Of(ProgressType::kStd).steps["opn_entrypoint"];
  PadRecordTo(kLargestRecordBytes - 1000);
  Save();
  EXPECT_EQ(Notice(), "");
  const std::string kept = Contents(DataFile("player-1.json"));
  ASSERT_GT(kept.size(), kLargestRecordBytes - 2000);
  ASSERT_LE(kept.size(), kLargestRecordBytes);

  profile_state().hint_counter = 7;
  profile_state().extra.Set("grown", std::string(2000, 'z'));
  Save();
  EXPECT_EQ(Notice(), "recordtoolarge");
  const std::size_t kilobytes = (profile_state().ToJson().size() + 1023) / 1024;
  EXPECT_THAT(obj("txt_dialog_common").ShownText(),
              HasSubstr("has grown to " + std::to_string(kilobytes) + " KB, past the 4096 KB"));
  EXPECT_EQ(Contents(DataFile("player-1.json")), kept);
  Button("common", "center");
  engine().Shutdown();
  EXPECT_THAT(TakeProblems(), Each(HasSubstr("past the 4194304 that a record may take")));
  RestartAtMenu();
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(Store().CurrentPlayer(), "Ann");
  EXPECT_NE(profile_state().hint_counter, 7);
  EXPECT_EQ(profile_state().extra["pad_end"].GetKind(), SavedValue::Kind::kText);
}

// A backup or a sync tool restores the data folder while the game runs: its lock file is another, so a second
// copy could start there. The copy that still runs saves nothing over what is there now, and says so.
TEST_F(SaveBounds, AFolderReplacedUnderTheGameIsNotWrittenOver) {
  StartAs("Ann");
  BeginGame();
  Save();
  const Path data = play().GetPlatform().folders.data;
  const Path backup = Path(data) += ".backup";
  std::filesystem::copy(data, backup, std::filesystem::copy_options::recursive);
  std::filesystem::remove_all(data);
  std::filesystem::copy(backup, data, std::filesystem::copy_options::recursive);
  const std::string restored = Contents(data / "player-1.json");
  const std::string list = Contents(data / "players.json");

  profile_state().hint_counter = 7;
  Save();
  EXPECT_EQ(Notice(), "folderreplaced");
  Button("common", "center");
  engine().Shutdown();
  EXPECT_THAT(TakeProblems(), Each(HasSubstr("could not be saved")));
  EXPECT_EQ(Contents(data / "player-1.json"), restored);
  EXPECT_EQ(Contents(data / "players.json"), list);
  EXPECT_FALSE(std::filesystem::exists(data / "player-1.json.new"));
  std::filesystem::remove_all(backup);
}

// A name in the list of players is bounded as a text in a record is: a list that holds a longer one is
// damaged, and the players are found again by their records.
TEST_F(SaveBounds, ANameInTheListPastTheBoundOfATextIsDamage) {
  StartAs("Ann");
  profile_state().hint_counter = 7;
  Save();
  engine().Shutdown();
  const std::string name(1024 * 1024, 'n');
  for (const char* copy : {"", ".previous"}) {
    std::ofstream(DataFile(std::string("players.json") + copy))
        << R"({"current": 1, "players": [{"number": 1, "name": ")" << name << R"("}]})";
  }
  RestartAtMenu();
  EXPECT_EQ(Notice(), "playersrestored");
  Button("common", "center");
  EXPECT_THAT(Store().Players(), ElementsAre("Player 1"));
  EXPECT_EQ(profile_state().hint_counter, 7);
}

}  // namespace
}  // namespace sb
