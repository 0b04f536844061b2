/*
 * Checks that a store which saves in the background keeps play going while the disk is stuck, and
 * that a failed save reaches the engine's bus as one event. The first test holds up the disk's
 * sync, saves for two players, then cuts the power and reads the disk afresh. The second makes the
 * disk fail and counts the events over two updates.
 */
#include "platform/files/background_profile_store.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "tests/platform/faulty_file_system.h"

namespace sb {
namespace {

const UserFolders kFolders = UserFolders::Below("/home");

std::string Record(int number) { return "{\"n\":" + std::to_string(number) + "}"; }

// A disk whose sync waits until the test lets it go on.
class SlowDisk : public FaultyFileSystem {
 public:
  std::error_code Sync(const Path& path) override {
    // The future is only waited on and not taken from, so once it is ready each later sync passes
    // straight through.
    may_go_on_.wait();
    return FaultyFileSystem::Sync(path);
  }
  void GoOn() { go_on_.set_value(); }

 private:
  // Must stand before the future, which is made from it. A promise takes its value once, so GoOn
  // may be called once for each disk.
  std::promise<void> go_on_;
  std::future<void> may_go_on_ = go_on_.get_future();
};

TEST(BackgroundProfileStore, PlayGoesOnWhileTheDiskIsBusyAndEachPlayersLastRecordArrives) {
  SlowDisk disk;
  {
    FileProfileStore files(disk, kFolders);
    BackgroundProfileStore store(files);
    store.AddPlayer("Ann");
    store.AddPlayer("Bob");
    for (int number = 1; number <= 3; ++number) {
      EXPECT_EQ(store.CurrentPlayer(), "Ann");
      store.SaveAll(Record(number));
      EXPECT_EQ(store.TakeLateFailure(), std::nullopt);
    }
    // Until here no sync has finished, so the three saves above returned without waiting for one.
    disk.GoOn();
    store.SelectPlayer("Bob");
    store.SaveAll(Record(4));
  }
  // The store and its files are gone by now, and the cut empties each file that was not synced.
  // What is read below had therefore reached the disk for good.
  disk.CutPower();
  FileProfileStore files(disk, kFolders);
  // No player is selected first, so Bob being the current one was kept on the disk too.
  EXPECT_EQ(files.LoadRecord(), Record(4));
  files.SelectPlayer("Ann");
  EXPECT_EQ(files.LoadRecord(), Record(3));
}

TEST(BackgroundProfileStore, TheEngineAnnouncesAFailedSaveOnce) {
  FaultyFileSystem disk;
  FileProfileStore files(disk, kFolders);
  BackgroundProfileStore store(files);
  HeadlessPlatform platform;
  Engine engine({platform.assets, platform.display, platform.fonts, platform.audio, store, platform.desktop,
                 platform.Bridge(), platform.memory},
                Config(), 1);
  std::vector<std::string> reasons;
  const Subscription failures = engine.bus.Subscribe<Event_Save_Failed>(
      [&](const Event_Save_Failed& failure) { reasons.push_back(failure.reason); });

  store.AddPlayer("Ann");
  // One more call succeeds, and the second and those after it fail, so a retry cannot help.
  disk.FailCall(1, FaultyFileSystem::Fault::kFromThenOn);
  store.SaveAll(Record(1));
  EXPECT_EQ(store.LoadRecord(), Record(1));
  engine.Update(0);
  // A second update would add a second reason if the failure were announced again.
  engine.Update(0);
  EXPECT_THAT(reasons, testing::ElementsAre(testing::HasSubstr("Input/output error")));
}

}  // namespace
}  // namespace sb
