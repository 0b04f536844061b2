/*
 * Checks the profile store against a FaultyFileSystem, whose calls can fail, whose power can be
 * cut and whose files can be replaced with damaged ones. Most tests write players through a
 * short-lived store and then open another on the same disk, so that what it answers must come from
 * the files. The fault tests prepare the disk, arm the failure, act, repair the disk and only then
 * judge both the store's answers and what the disk still holds.
 */
#include <gmock/gmock.h>

#include "platform/files/file_profile_store.h"
#include "tests/platform/faulty_file_system.h"

namespace sb {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests name /home/players.json and /home/settings.json directly, so they depend on these
// folders lying straight in /home.
const UserFolders kFolders = UserFolders::Below("/home");
constexpr char kOld[] = R"({"room":"bus stop"})";
constexpr char kNew[] = R"({"room":"kiosk"})";

// The store is gone on return, so later stores know the player only from the disk. AddPlayer's
// result is ignored on purpose: calling this again for a listed name writes a newer record. A
// failing ASSERT leaves only this helper, not the test that called it.
void SavePlayer(FileSystem& disk, const std::string& name, const std::string& record) {
  FileProfileStore store(disk, kFolders);
  store.AddPlayer(name);
  ASSERT_TRUE(store.SelectPlayer(name));
  ASSERT_TRUE(store.SaveAll(record));
}

TEST(ProfileStore, KeepsPlayersInOrderWithTheirOwnRecords) {
  FaultyFileSystem disk;
  SavePlayer(disk, "Zoë", kOld);
  SavePlayer(disk, "../../etc/passwd", kNew);
  // A name that climbs with "../" must not steer where its files go.
  for (const Path& file : disk.Paths()) EXPECT_EQ(file.parent_path(), "/home");

  FileProfileStore store(disk, kFolders);
  EXPECT_THAT(store.Players(), ElementsAre("Zoë", "../../etc/passwd"));
  // Nobody is selected here: a reopened store starts with the player selected last.
  EXPECT_EQ(store.LoadRecord(), kNew);
  EXPECT_FALSE(store.AddPlayer("Zoë"));
  EXPECT_FALSE(store.AddPlayer(""));
  EXPECT_FALSE(store.SelectPlayer("Nobody"));

  ASSERT_TRUE(store.DeletePlayer("../../etc/passwd"));
  EXPECT_EQ(store.CurrentPlayer(), "Zoë");
  EXPECT_EQ(store.LoadRecord(), kOld);
  // A player without a save has no record at all, rather than the kOld of the player who was
  // current a moment ago.
  ASSERT_TRUE(store.AddPlayer("Newcomer") && store.SelectPlayer("Newcomer"));
  EXPECT_EQ(store.LoadRecord(), std::nullopt);
}

TEST(ProfileStore, AFailedSaveIsReportedAndPlayGoesOnFromMemory) {
  WithEveryCallFailing([](FaultyFileSystem& disk, auto arm) {
    SavePlayer(disk, "Ann", kOld);
    FileProfileStore store(disk, kFolders);
    store.AddPlayer("Bob");
    // Bob is added before the fault is armed, so only SaveAll can meet it.
    arm();
    const bool saved = store.SaveAll(kNew);
    disk.Repair();
    disk.CutPower();
    EXPECT_EQ(store.LoadRecord(), kNew);

    FileProfileStore after_a_crash(disk, kFolders);
    EXPECT_EQ(after_a_crash.CurrentPlayer(), "Ann");
    // After a reported success only kNew will do. After a failure either whole record is right,
    // because the fault may strike once the new record is already in place.
    EXPECT_THAT(after_a_crash.LoadRecord(), AnyOf(kNew, saved ? kNew : kOld));
    // A successful save covers the list too, so Bob must have outlived the power cut. After a
    // failure his place in the list is left open.
    if (saved) {
      EXPECT_THAT(after_a_crash.Players(), ElementsAre("Ann", "Bob"));
    } else {
      EXPECT_THAT(store.LastError(), HasSubstr("Input/output error"));
    }

    // When the save failed, Ann's kNew lived only in memory. Moving on to Bob and saving must
    // still bring it to the disk.
    store.SelectPlayer("Bob");
    EXPECT_TRUE(store.SaveAll("{}"));
    EXPECT_TRUE(disk.Holds(kNew));
  });
}

TEST(ProfileStore, AFailedReadNeverLeadsToTheSaveBeingOverwritten) {
  WithEveryCallFailing([](FaultyFileSystem& disk, auto arm) {
    SavePlayer(disk, "Ann", kOld);
    arm();
    FileProfileStore store(disk, kFolders);
    // If the fault hit the list, Ann is added again under her old name, the case in which a new
    // record could land on her old one.
    if (store.IsListBroken()) store.AddPlayer("Ann");
    const bool loaded = store.LoadRecord().has_value();
    disk.Repair();
    // A record that was loaded may rightly be replaced by later saves, so there is nothing more to
    // check.
    if (loaded) return;
    // With one earlier version kept, the first save would move kOld to that place and the second
    // would push it out. Finding it after three different saves shows that it was kept apart.
    for (const char* record : {R"({"n":1})", R"({"n":2})", R"({"n":3})"}) EXPECT_TRUE(store.SaveAll(record));
    EXPECT_TRUE(disk.Holds(kOld));
  });
}

TEST(ProfileStore, ADeletionNeverLeavesAListedPlayerWithoutARecord) {
  WithEveryCallFailing([](FaultyFileSystem& disk, auto arm) {
    SavePlayer(disk, "Ann", kOld);
    FileProfileStore store(disk, kFolders);
    arm();
    const bool deleted = store.DeletePlayer("Ann");
    disk.Repair();
    EXPECT_EQ(store.Players().empty(), deleted);
    FileProfileStore reopened(disk, kFolders);
    // A deletion that reported failure may still have emptied the list on disk. If Ann is listed,
    // though, the deletion must have failed and her record must be intact.
    EXPECT_TRUE(reopened.Players().empty() || (!deleted && reopened.LoadRecord() == kOld));
  });
}

TEST(ProfileStore, ABrokenListIsSetAsideAndItsPlayersAreFoundAgain) {
  // The last text has the right shape, but its number is a path and must be refused as well.
  for (const char* broken :
       {"", "[]", R"({"players":{}})", R"({"players":[{"number":"../x","name":"A"}]})"}) {
    SCOPED_TRACE(broken);
    {  // The version before lacks the player added since, whose record is still there.
      FaultyFileSystem disk;
      SavePlayer(disk, "Ann", kOld);
      SavePlayer(disk, "Bob", kNew);
      disk.Put("/home/players.json", broken);
      FileProfileStore store(disk, kFolders);
      EXPECT_FALSE(store.IsListBroken());
      // Saving Bob left a list with Ann alone as the version before. His record is found, but his
      // name stood only in the damaged list, so he returns as "Player 2".
      EXPECT_THAT(store.Players(), ElementsAre("Ann", "Player 2"));
      EXPECT_TRUE(store.TakeListRepair());
      // The repair is told once: the first call takes the notice away.
      EXPECT_FALSE(store.TakeListRepair());
      EXPECT_EQ(store.LoadRecord(), kOld);
      ASSERT_TRUE(store.SelectPlayer("Player 2"));
      EXPECT_EQ(store.LoadRecord(), kNew);
      EXPECT_TRUE(store.SaveAll(kNew));
      EXPECT_TRUE(disk.Holds(broken));
    }
    {  // Neither copy can be read.
      FaultyFileSystem disk;
      SavePlayer(disk, "Ann", kOld);
      disk.Put("/home/players.json", broken);
      disk.Put("/home/players.json.previous", broken);
      FileProfileStore store(disk, kFolders);
      EXPECT_THAT(store.Players(), ElementsAre("Player 1"));
      EXPECT_TRUE(store.TakeListRepair());
      EXPECT_EQ(store.LoadRecord(), kOld);
    }
    {  // Nor is there any record: there is nobody to list.
      FaultyFileSystem disk;
      disk.Put("/home/players.json", broken);
      FileProfileStore store(disk, kFolders);
      // Without a list or a record nothing can be rebuilt, so the list stays broken until a player
      // is added and saved.
      EXPECT_TRUE(store.IsListBroken());
      EXPECT_THAT(store.Players(), IsEmpty());
      store.AddPlayer("Bob");
      EXPECT_EQ(store.LoadRecord(), std::nullopt);
      EXPECT_TRUE(store.SaveAll(kNew));
      EXPECT_FALSE(store.IsListBroken());
      EXPECT_TRUE(disk.Holds(broken));
    }
  }
}

TEST(ProfileStore, AListThatNeverChangesStillKeepsAVersionBefore) {
  FaultyFileSystem disk;
  SavePlayer(disk, "Ann", kOld);
  // The second save leaves the list unchanged, yet an earlier copy must exist by then. Without one
  // Ann would come back under a made-up name.
  SavePlayer(disk, "Ann", kOld);
  disk.Put("/home/players.json", "torn");
  FileProfileStore store(disk, kFolders);
  EXPECT_THAT(store.Players(), ElementsAre("Ann"));
  EXPECT_EQ(store.LoadRecord(), kOld);
}

// The game's reading is the check: each copy is read once, and one that it refuses is treated as damaged.
TEST(ProfileStore, ARecordIsReadOnceAndOneThatTheGameRefusesGivesWayToTheOneBefore) {
  FaultyFileSystem disk;
  SavePlayer(disk, "Ann", kOld);
  SavePlayer(disk, "Ann", kNew);
  FileProfileStore store(disk, kFolders);
  std::vector<std::string> read;
  const auto take_all = [&read](std::string_view record) {
    read.emplace_back(record);
    return true;
  };
  EXPECT_EQ(store.ReadRecord(take_all), ProfileStore::RecordCopy::kNewest);
  EXPECT_THAT(read, ElementsAre(kNew));

  read.clear();
  const auto refuse_new = [&read](std::string_view record) {
    read.emplace_back(record);
    return record != kNew;
  };
  // The reader passed to ReadRecord judges that call only. SaveAll takes no reader, so the store
  // needs the same check to know that kNew is refused.
  store.SetRecordCheck(refuse_new);
  EXPECT_EQ(store.ReadRecord(refuse_new), ProfileStore::RecordCopy::kEarlier);
  EXPECT_THAT(read, ElementsAre(kNew, kOld));
  // The refused record is set aside by the next save, and the version before stays.
  constexpr char kLater[] = R"({"room":"station"})";
  EXPECT_TRUE(store.SaveAll(kLater));
  for (const char* kept : {kOld, kNew, kLater}) EXPECT_TRUE(disk.Holds(kept)) << kept;
  // A further save moves the versions on by one, but kNew was set aside and must not be pushed
  // out.
  EXPECT_TRUE(store.SaveAll(R"({"room":"square"})"));
  EXPECT_TRUE(disk.Holds(kNew));
  EXPECT_EQ(store.ReadRecord([](std::string_view) { return false; }), ProfileStore::RecordCopy::kNone);
}

TEST(ProfileStore, ARecordTheGameCannotUseGivesWayToTheOneBefore) {
  FaultyFileSystem disk;
  SavePlayer(disk, "Ann", kOld);
  SavePlayer(disk, "Ann", kNew);
  FileProfileStore store(disk, kFolders);
  store.SetRecordCheck([](std::string_view record) { return record != kNew; });
  EXPECT_EQ(store.LoadRecord(), kOld);
}

TEST(ProfileStore, SettingsSurviveBadValuesAndKeepUnknownOnes) {
  FaultyFileSystem disk;
  disk.Put("/home/settings.json", R"({"volume_env": 7, "gamma": "dark", "fullscreen": true, "later": 1})");
  FileProfileStore store(disk, kFolders);
  // Volume 7 is brought down to 1, the gamma of the wrong type keeps its default and fullscreen is
  // taken as given.
  Settings expected{.fullscreen = true};
  expected.volumes[static_cast<size_t>(AudioChannel::kEnv)] = 1;
  EXPECT_EQ(store.LoadSettings(), expected);

  // A float cannot hold 0.7 exactly, so the equality below also needs the saved text to read back
  // as the very same float.
  expected.gamma = 0.7f;
  ASSERT_TRUE(store.SaveSettings(expected));
  EXPECT_EQ(FileProfileStore(disk, kFolders).LoadSettings(), expected);
  std::string text;
  disk.Read("/home/settings.json", text);
  EXPECT_THAT(text, HasSubstr("later"));
}

}  // namespace
}  // namespace sb
