// A data folder that the game may read but not write, for real: the game is run in a child process as a user
// who owns nothing in the folder, so that the refusals come from the system even where the tests run as the
// superuser, whom permissions do not stop.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/make_game.h"
#include "platform/files/data_folder_lock.h"
#include "tools/playtest/begin_chapter.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

// The account that owns nothing, which the superuser turns into.
constexpr uid_t kNobody = 65534;
constexpr mode_t kReadOnlyFolder = 0555;
constexpr mode_t kReadOnlyFile = 0444;
constexpr mode_t kWritableFolder = 0755;

bool IsSuperuser() { return geteuid() == 0; }

// Plays a little and answers where the game stands.
using Account = std::function<std::string(Driver& play)>;

// Runs the game on the folder as its program would, in a child process that is not the owner of what the
// superuser made. Answers what the game wrote on standard error, then what `account` answered, and whether
// the game's saves failed and were told.
std::string PlayAsAnotherUser(const Path& folder, const Account& account) {
  std::array<int, 2> report{};
  if (pipe(report.data()) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(report[0]);
    if (IsSuperuser() && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
    CommandLine flags("snowbound", "");
    const std::string folder_text = folder.string();
    std::array<const char*, 3> argv{"snowbound", "--data-dir", folder_text.c_str()};
    std::ostringstream said;
    std::streambuf* const standard_error = std::cerr.rdbuf(said.rdbuf());
    flags.Run(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), [&] {
      Driver play(MakeGame, {.data_dir = flags.data_dir});
      play.WaitUntil([&] { return !play.GetEngine().IsLevelSwitchPending(); }, "the menu");
      int failed_saves = 0;
      const Subscription failures = play.GetEngine().bus.Subscribe<Event_Save_Failed>(
          [&](const Event_Save_Failed&) { ++failed_saves; });
      said << account(play) << (failed_saves > 0 ? ", its saves failed and were told" : ", it saved");
      return 0;
    });
    std::cerr.rdbuf(standard_error);
    const std::string text = said.str();
    const bool written = write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
  }
  close(report[1]);
  std::string text;
  std::array<char, 4096> block{};
  for (ssize_t count; (count = read(report[0], block.data(), block.size())) > 0;)
    text.append(block.data(), count);
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : text + "the child failed";
}

// A new game begun there.
std::string Begin(Driver& play) {
  BeginStory(LevelOf(play), "Player");
  PassLevelSwitch(play);
  play.Wait(1);
  return play.Room();
}

// A saved game in the folder, resumed, and saved again once something has changed.
std::string Resume(Driver& play) {
  if (!ResumeStory(LevelOf(play))) return "not resumed";
  PassLevelSwitch(play);
  play.Wait(1);
  ++LevelOf(play).profile_state.hint_counter;
  LevelOf(play).common.SaveProfiles();
  return play.Room();
}

// Leaves a saved game in the folder, with its lock file.
void SaveAGame(const Path& folder) {
  Driver first(MakeGame, {.data_dir = folder});
  first.WaitUntil([&] { return !first.GetEngine().IsLevelSwitchPending(); }, "the menu");
  BeginStory(LevelOf(first), "Player");
  first.Settle();
}

// Read-only, or read-only but for the folder itself: made so for whoever the child is.
void MakeReadOnly(const Path& path, mode_t mode) {
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
  if (IsSuperuser()) {
    ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
  }
}

// Gives the folders their writing back as a case ends, so that they can be removed.
class WritableAgain {
 public:
  explicit WritableAgain(std::vector<Path> folders) : folders_(std::move(folders)) {}
  WritableAgain(const WritableAgain&) = delete;
  WritableAgain& operator=(const WritableAgain&) = delete;
  ~WritableAgain() {
    for (const Path& folder : folders_) chmod(folder.c_str(), kWritableFolder);
  }

 private:
  std::vector<Path> folders_;
};

// The lock once stopped every one of these games at its start. Where the lock file cannot be made, as on a
// read-only folder or a disk out of room for one more file, the game plays unlocked and tells each failed
// save; where it can only be read, the lock is taken on it read as it is.
TEST(RefusedFolder, AFolderThatCannotBeWrittenStillPlaysAndTellsEachFailedSave) {
  const std::string failed = ", its saves failed and were told";
  {  // Read-only, and never played in.
    const TemporaryFolder home;
    const Path folder = home.path() / "players";
    std::filesystem::create_directories(folder);
    const WritableAgain writable({home.path(), folder});
    MakeReadOnly(home.path(), kReadOnlyFolder);
    MakeReadOnly(folder, kReadOnlyFolder);
    EXPECT_EQ(PlayAsAnotherUser(folder, Begin), "rm_entrypoint" + failed);
  }
  {  // Read-only, over a saved game and the lock file of its last run.
    const TemporaryFolder folder;
    SaveAGame(folder.path());
    const WritableAgain writable({folder.path()});
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      MakeReadOnly(file.path(), kReadOnlyFile);
    }
    MakeReadOnly(folder.path(), kReadOnlyFolder);
    EXPECT_EQ(PlayAsAnotherUser(folder.path(), Resume), "rm_entrypoint" + failed);
  }
}

// A run as another user, as one under sudo, leaves the lock file behind as theirs. The game plays and saves,
// and the lock it takes on that file still keeps a second copy out.
TEST(RefusedFolder, ALockFileOfAnotherUserStillHoldsTheFolder) {
  const TemporaryFolder folder;
  SaveAGame(folder.path());
  MakeReadOnly(folder.path() / DataFolderLock::kFileName, kReadOnlyFile);
  if (IsSuperuser()) {
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      if (file.path().filename() != DataFolderLock::kFileName) {
        ASSERT_EQ(chown(file.path().c_str(), kNobody, kNobody), 0);
      }
    }
    ASSERT_EQ(chown(folder.path().c_str(), kNobody, kNobody), 0);
  }
  const std::string account = PlayAsAnotherUser(folder.path(), [&](Driver& play) {
    std::string result = Resume(play);
    try {
      const DataFolderLock second(folder.path());
      result += ", a second copy let in";
    } catch (const DataFolderInUse&) {
      result += ", a second copy kept out";
    }
    return result;
  });
  EXPECT_EQ(account, "rm_entrypoint, a second copy kept out, it saved");
}

}  // namespace
}  // namespace sb
