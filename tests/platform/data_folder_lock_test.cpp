/*
 * Checks that a lock on a folder shuts out a second lock until the first is gone, both within one
 * process and between two. The second test forks a copy that takes the lock, reports over a pipe
 * and sleeps until it is killed.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "platform/files/data_folder_lock.h"
#include "platform/files/folders.h"

namespace sb {
namespace {

using testing::HasSubstr;

TEST(DataFolderLock, HoldsTheFolderUntilItGoesAndLeavesOtherFoldersFree) {
  const TemporaryFolder home;
  const Path folder = home.path() / "players";
  {
    const DataFolderLock first(folder);
    try {
      const DataFolderLock second(folder);
      ADD_FAILURE() << "a second copy took the folder";
    } catch (const DataFolderInUse& in_use) {
      EXPECT_THAT(in_use.what(), HasSubstr("already running on the folder " + folder.string()));
    }
    const DataFolderLock elsewhere(home.path() / "other");
  }
  // The first lock ended with the block above, so the same folder can be taken again.
  EXPECT_NO_THROW(DataFolderLock again(folder));
}

// A copy that dies holding the folder, as a crash or a kill would end it, leaves no lock behind.
TEST(DataFolderLock, AKilledCopyLetsGoOfTheFolder) {
  const TemporaryFolder home;
  std::array<int, 2> ready{};
  ASSERT_EQ(pipe(ready.data()), 0);
  const pid_t copy = fork();
  ASSERT_GE(copy, 0);
  if (copy == 0) {
    const DataFolderLock held(home.path());
    const char yes = 1;
    // The byte goes out only once the lock is held, so the parent cannot try the folder too early.
    if (write(ready[1], &yes, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  // With the parent's writing end closed, a copy that dies before it reports ends the read with 0
  // instead of leaving it to wait.
  close(ready[1]);
  char answer = 0;
  ASSERT_EQ(read(ready[0], &answer, 1), 1);
  close(ready[0]);
  EXPECT_THROW(DataFolderLock refused(home.path()), DataFolderInUse);
  kill(copy, SIGKILL);
  int status = 0;
  // Waits until the killed copy is really gone, since kill only sends the signal.
  waitpid(copy, &status, 0);
  EXPECT_NO_THROW(DataFolderLock taken(home.path()));
}

}  // namespace
}  // namespace sb
