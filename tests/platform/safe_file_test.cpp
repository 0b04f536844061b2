/*
 * Saves and loads through SafeFile with a simple validator: contents are whole if they end in a
 * full stop, so "torn" counts as damage. Save returns an error, so a false result means success,
 * while Load returns a state with the contents. Most tests use the faulty disk to fail calls or
 * plant damaged copies, and the last one uses the real disk.
 */
#include "platform/files/safe_file.h"

#include <gmock/gmock.h>

#include "platform/files/folders.h"
#include "tests/platform/faulty_file_system.h"

namespace sb {
namespace {

using testing::AnyOf;

bool EndsWithStop(std::string_view contents) { return contents.ends_with('.'); }

TEST(SafeFile, ASaveIsWholeOrAbsentWhicheverCallFails) {
  WithEveryCallFailing([](FaultyFileSystem& disk, auto arm) {
    SafeFile file(disk, "/saves/game", EndsWithStop);
    // Two saves give the file both a current version and one before it when the fault strikes.
    ASSERT_FALSE(file.Save("oldest."));
    ASSERT_FALSE(file.Save("old."));
    arm();
    const bool saved = !file.Save("new.");
    disk.Repair();
    disk.CutPower();
    if (saved) {
      EXPECT_EQ(file.Load().contents, "new.");
    } else {
      // A failed save may have put the new version in place before the error, so Load may give
      // either, but "old." must still be on the disk.
      EXPECT_TRUE(disk.Holds("old."));
      EXPECT_THAT(file.Load().contents, AnyOf("old.", "new."));
    }
    EXPECT_FALSE(file.Save("later."));
    EXPECT_EQ(file.Load().contents, "later.");
  });
}

TEST(SafeFile, ADamagedCopyIsSetAsideAndNeverBecomesTheFallback) {
  WithEveryCallFailing([](FaultyFileSystem& disk, auto arm) {
    SafeFile file(disk, "/saves/game", EndsWithStop);
    // The first name for damaged copies is already taken, so "torn" needs another one and must not
    // replace what is there.
    disk.Put("/saves/game.damaged-1", "earlier damage");
    disk.Put("/saves/game.previous", "good.");
    disk.Put("/saves/game", "torn");
    EXPECT_EQ(file.Load().contents, "good.");
    arm();
    file.Save("new.");
    disk.Repair();
    // Were "torn" moved to the place of the version before, as a whole copy would be, "good."
    // would be lost.
    for (const char* kept : {"earlier damage", "good.", "torn"}) EXPECT_TRUE(disk.Holds(kept)) << kept;
    EXPECT_THAT(file.Load().contents, AnyOf("good.", "new."));
  });
}

TEST(SafeFile, TellsWhenItFellBackAndKeepsAVersionBeforeWhereAsked) {
  for (const SafeFile::Fallback fallback :
       {SafeFile::Fallback::kFromChanges, SafeFile::Fallback::kAlwaysKept}) {
    FaultyFileSystem disk;
    SafeFile file(disk, "/saves/list", EndsWithStop, fallback);
    ASSERT_FALSE(file.Save("same."));
    ASSERT_FALSE(file.Save("same."));
    EXPECT_FALSE(file.Load().is_earlier);
    disk.Put("/saves/list", "torn");
    const SafeFile::Loaded loaded = file.Load();
    // Saving "same." twice changes nothing, so kFromChanges has no earlier copy to fall back on,
    // while kAlwaysKept made one.
    if (fallback == SafeFile::Fallback::kAlwaysKept) {
      EXPECT_EQ(loaded.contents, "same.");
      EXPECT_TRUE(loaded.is_earlier);
    } else {
      EXPECT_EQ(loaded.state, SafeFile::State::kUnreadable);
    }
    // A reader's own check stands in for the validator.
    EXPECT_EQ(file.Load([](std::string_view) { return false; }).state, SafeFile::State::kUnreadable);
  }
}

// A record's check reads all of it, so a save checks only the version that it writes: the copy that it
// replaces and the version before that were checked as they were written.
TEST(SafeFile, ASaveChecksOnlyTheVersionThatItWrites) {
  FaultyFileSystem disk;
  int checks = 0;
  SafeFile file(disk, "/saves/game", [&checks](std::string_view contents) {
    ++checks;
    return EndsWithStop(contents);
  });
  for (const char* version : {"first.", "second.", "third.", "fourth.", "fourth."}) {
    SCOPED_TRACE(version);
    checks = 0;
    ASSERT_FALSE(file.Save(version));
    EXPECT_LE(checks, 1);
  }
  // Saving "fourth." twice must not push out "third." in favour of a second copy of the same
  // contents.
  EXPECT_TRUE(disk.Holds("third."));
}

TEST(SafeFile, TellsAbsentFromUnreadableOnTheRealDisk) {
  const TemporaryFolder folder;
  DiskFileSystem disk;
  SafeFile file(disk, folder.path() / "not/yet/made", EndsWithStop);
  EXPECT_EQ(file.Load().state, SafeFile::State::kAbsent);
  // These contents lack the full stop, so Save refuses them instead of writing what Load would
  // then reject.
  EXPECT_TRUE(file.Save("contents that could not be loaded again"));
  ASSERT_FALSE(file.Save("first."));
  EXPECT_EQ(file.Load().contents, "first.");
  ASSERT_FALSE(disk.Write(file.path(), "torn"));
  EXPECT_EQ(file.Load().state, SafeFile::State::kUnreadable);
  // A regular file cannot serve as a folder, so the save must report an error.
  EXPECT_TRUE(SafeFile(disk, file.path() / "below_a_file", EndsWithStop).Save("nowhere."));
  // On Linux every write to this device fails for lack of space.
  EXPECT_EQ(disk.Write("/dev/full", "no room"), std::errc::no_space_on_device);
}

}  // namespace
}  // namespace sb
