#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/command_line.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/make_game.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

using testing::IsEmpty;
using testing::Not;

// Every file below the folder, with a digest of its contents and the time it was last written.
std::map<Path, std::string> FilesBelow(const Path& folder) {
  std::map<Path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    files[entry.path()] = std::to_string(std::hash<std::string>()(contents.str())) + " written at " +
                          std::to_string(entry.last_write_time().time_since_epoch().count());
  }
  return files;
}

struct CopyRun {
  int code = 0;
  std::string errors;  // Its standard error.
  std::string box;     // What the desktop's box said.
};

// Runs a copy of the game on the folder as its program would.
CopyRun RunCopy(const Path& folder) {
  CommandLine flags("snowbound", "");
  const std::string folder_text = folder.string();
  std::array<const char*, 3> argv{"snowbound", "--data-dir", folder_text.c_str()};
  std::ostringstream errors;
  std::string box;
  std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
  const int code = flags.Run(
      static_cast<int>(argv.size()), const_cast<char**>(argv.data()),
      [&] {
        Driver copy(MakeGame, {.data_dir = flags.data_dir});
        return 0;
      },
      [&box](const std::string& text) { box += text; });
  std::cerr.rdbuf(standard_error);
  return {code, errors.str(), box};
}

// Two copies started on one folder, as a double click does: the second ends at once, says why in one line and
// writes nothing, so the first copy's game is the one that stays on disk.
TEST(SecondCopy, EndsWithOneLineAndWritesNothing) {
  const TemporaryFolder folder;
  {
    Driver first(MakeGame, {.data_dir = folder.path()});
    first.WaitUntil([&] { return !first.GetEngine().IsLevelSwitchPending(); }, "the menu");
    BeginStory(LevelOf(first), "Player");
    first.Settle();
    LevelOf(first).common.SaveProfiles();
    const std::map<Path, std::string> before = FilesBelow(folder.path());
    ASSERT_THAT(before, Not(IsEmpty()));

    const CopyRun second = RunCopy(folder.path());
    EXPECT_NE(second.code, 0);
    const std::string said = "the game is already running on the folder " + folder.path().string();
    EXPECT_EQ(second.errors, "snowbound: " + said + "\n");
    // Started from the desktop, where nobody reads standard error, it says so in a box.
    EXPECT_EQ(second.box, CommandLine::AsSentence(said));
    EXPECT_EQ(FilesBelow(folder.path()), before);
  }
  const CopyRun alone = RunCopy(folder.path());
  EXPECT_EQ(alone.code, 0) << alone.errors;
  EXPECT_EQ(alone.box, "");
}

}  // namespace
}  // namespace sb
