/*
 * Plays a simulated phone against a host whose clock moves only by hand, covering energy, coins,
 * purchases, sign-in and the saved accounts. The phone hands its delayed answers to the host, and
 * they arrive when a test calls RunUntil. Each Open builds a new phone over the same folder, which
 * is how a test plays a restart, so settings for a run are made before it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/phone/simulated_phone.h"

namespace sb {
namespace {

// A level that keeps the clock by hand and runs delayed calls when told.
struct Level : PortHost {
  void OnPortPanel(const std::string&, const std::string&, const std::string&) override {}
  void OnPurchase(const std::string& name, bool succeeded) override {
    purchases.push_back(name + (succeeded ? " bought" : " failed"));
  }
  void OnEnergyChanged() override { ++energy_changes; }
  void OnCoinsChanged() override {}
  void OnShopChanged() override {}
  void OnBackKey() override {}
  void OnStartupChecked() override {}
  void OnSignIn(const SignInResult& result) override {
    signed_in.push_back(result.source + ":" + result.result);
  }
  std::vector<PhoneNotification> NotificationSchedule() override { return {}; }
  double Now() const override { return now; }
  void After(double seconds, std::function<void()> call) override { later.emplace_back(now + seconds, call); }
  // The clock moves before any call runs, so each call sees the new time. Due calls run in the
  // order in which they were added, not by their times.
  void RunUntil(double time) {
    now = time;
    // Emptying the list first lets a call schedule another one without disturbing this loop. The
    // new call waits for the next RunUntil, even if it is already due.
    for (auto& [at, call] : std::exchange(later, {})) {
      if (at <= now) {
        call();
      } else {
        later.emplace_back(at, call);
      }
    }
  }

  double now = 0;
  int energy_changes = 0;
  std::vector<std::string> purchases;
  std::vector<std::string> signed_in;
  std::vector<std::pair<double, std::function<void()>>> later;
};

// The simulated phone with small accounts and a quick refill.
class SimulatedPhoneTest : public testing::Test {
 protected:
  // Small numbers keep the sums below easy: at most 10 energy, one point back every 60 seconds,
  // and 25 coins to begin with.
  SimulatedPhoneTest() {
    config.Set("platform", "android");
    config.Set("free_to_play", "1");
    config.Set("phone.energy_max", "10");
    config.Set("phone.energy_seconds", "60");
    config.Set("phone.coins_start", "25");
  }
  // The phone keeps a pointer to level, which as a fixture member outlives a phone held by a test.
  // The configuration must describe a phone that is free to play, or the pointer used here is
  // null.
  std::unique_ptr<SimulatedPhone> Open() {
    auto phone = MakeSimulatedPhone(config, disk, folder.path());
    phone->AttachPort(&level);
    return phone;
  }

  Config config;
  DiskFileSystem disk;
  TemporaryFolder folder;
  Level level;
};

TEST_F(SimulatedPhoneTest, ChargesOnlyWhatItGrantsAndOnlyOnANormalCall) {
  const auto phone = Open();
  EXPECT_TRUE(phone->CheckAction("get", "get", "", /*check_only=*/true));
  EXPECT_EQ(phone->Energy(), 10);
  EXPECT_TRUE(phone->CheckAction("get", "get", "", false));
  // A normal "get" costs 2 energy, while the check before it took nothing.
  EXPECT_EQ(phone->Energy(), 8);
  EXPECT_TRUE(phone->CheckAction("skip", "rm_entrypoint", "", false));
  // The skip costs 20 of the 25 coins. The 5 left do not pay for the hint, which is refused
  // without taking any.
  EXPECT_EQ(phone->Coins(), 5);
  EXPECT_FALSE(phone->CheckAction("hint", "rm_entrypoint", "", false));
  EXPECT_EQ(phone->Coins(), 5);
  EXPECT_TRUE(phone->CheckAction("dlg", "dlg", "", false)) << "a kind without a price is free";
}

TEST_F(SimulatedPhoneTest, RefillsOnTheGameClockAndKeepsItsAccountsForTheNextRun) {
  {
    const auto phone = Open();
    phone->SetEnergy(3);
    level.now = 150;
    // In 150 seconds two points come back, 3 + 2 = 5, and 30 seconds count towards the third,
    // which leaves 30 to wait.
    EXPECT_EQ(phone->Energy(), 5);
    EXPECT_EQ(phone->SecondsToNextEnergy(), 30);
    phone->SetFinishedShopTutorials(2);
    phone->SetEnergyGiftWaiting(true);
    // Spending a negative amount adds coins: 25 + 5 = 30.
    phone->SpendCoins(-5);
  }
  Level next_run;  // The game clock starts again with the process.
  // The level is reset in place because Open attaches this very object.
  level = next_run;
  const auto phone = Open();
  EXPECT_EQ(phone->Energy(), 5);
  // The half-filled point survives the restart, although the clock fell from 150 back to 0.
  EXPECT_EQ(phone->SecondsToNextEnergy(), 30);
  EXPECT_EQ(phone->Coins(), 30);
  EXPECT_EQ(phone->FinishedShopTutorials(), 2);
  EXPECT_TRUE(phone->IsEnergyGiftWaiting());
  // Ten minutes are worth ten points, but 5 + 10 stops at 10. With nothing left to refill, the
  // wait is given as -1.
  level.now = 60 * 10;
  EXPECT_EQ(phone->Energy(), 10) << "never above the maximum by refilling";
  EXPECT_EQ(phone->SecondsToNextEnergy(), -1);
}

// Accounts that still parse but have lost their shape are damaged: the amounts kept before them come back, or
// where there are none the accounts start afresh, and either is told once.
TEST_F(SimulatedPhoneTest, DamagedAccountsGiveWayToTheOnesBeforeAndSaySo) {
  const Path accounts = folder.path() / "phone_accounts.json";
  // The run that sets 6 leaves the accounts with 4 as the version before, which is why restored
  // cases expect 4.
  for (const int energy : {4, 6}) Open()->SetEnergy(energy);
  using Repair = PhoneBridge::AccountsRepair;
  const struct {
    const char* damaged;
    bool has_version_before;
    int energy;
    Repair told;
  } cases[] = {
      {R"({"energy": "full", "coins": 3})", true, 4, Repair::kRestored},
      {R"({"coins": 3})", true, 4, Repair::kRestored},
      {R"({"energy": -5, "coins": 3})", true, 4, Repair::kRestored},
      {R"({"energy": 2, "coins": 3, "consent": "yes"})", true, 4, Repair::kRestored},
      {R"({"energy": 2, "coins": 3, "gift_waiting": 1})", true, 4, Repair::kRestored},
      // Past what an int holds, so read as one they would wrap to 0 and to 100.
      {R"({"energy": 2, "coins": 4294967296})", true, 4, Repair::kRestored},
      {R"({"energy": 4294967396, "coins": 3})", true, 4, Repair::kRestored},
      {"{}", false, 10, Repair::kStartedAfresh},
  };
  // The good earlier copy is held in memory so that each case can start from the same files,
  // whatever the phone did to them in the case before. Path(accounts) makes a copy, since += would
  // change accounts itself.
  const std::string before = [&] {
    std::ostringstream text;
    text << std::ifstream(Path(accounts) += ".previous").rdbuf();
    return text.str();
  }();
  for (const auto& [damaged, has_version_before, energy, told] : cases) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove(Path(accounts) += ".previous");
    if (has_version_before) std::ofstream(Path(accounts) += ".previous") << before;
    std::ofstream(accounts, std::ios::trunc) << damaged;
    const auto phone = Open();
    EXPECT_EQ(phone->Energy(), energy);
    EXPECT_EQ(phone->TakeAccountsRepair(), told);
    EXPECT_EQ(phone->TakeAccountsRepair(), Repair::kNone);
  }
}

TEST_F(SimulatedPhoneTest, APurchaseAnswersLaterAndAnEnergyLotIsPaidWithCoins) {
  config.Set("phone.purchase_delay", "2");
  const auto phone = Open();
  phone->Buy("lot_2", 1);
  // This lot costs 60 coins and the purse holds 25. It succeeds only because the price is taken
  // when the purchase completes, after lot_2 has brought its 95.
  phone->Buy("energy_1", 0);
  level.RunUntil(1);
  EXPECT_THAT(level.purchases, testing::IsEmpty());
  level.RunUntil(2);
  EXPECT_THAT(level.purchases, testing::ElementsAre("lot_2 bought", "energy_1 bought"));
  EXPECT_EQ(phone->Coins(), 25 + 95 - 60);
  // Bought energy is added in full and may pass the maximum of 10, which limits refilling only.
  EXPECT_EQ(phone->Energy(), 10 + 763);
  phone->Buy("energy_3", 2);
  // Bought at 2 with a delay of 2, so the answer is due at 4. The failed purchase leaves the 60
  // coins alone.
  level.RunUntil(4);
  EXPECT_EQ(level.purchases.back(), "energy_3 failed");
  EXPECT_EQ(phone->Coins(), 60);
}

TEST_F(SimulatedPhoneTest, APurchaseIntoAFullPurseLeavesItFullNotEmpty) {
  // The file must be there before Open, which loads it. The purse starts 10 below the largest int,
  // so adding 95 would overflow, and the sum has to stop at the limit.
  std::ofstream(folder.path() / "phone_accounts.json")
      << R"({"energy": 2, "coins": )" << std::numeric_limits<int>::max() - 10 << "}";
  const auto phone = Open();
  ASSERT_EQ(phone->Coins(), std::numeric_limits<int>::max() - 10);
  phone->Buy("lot_2", 1);
  level.RunUntil(1);
  EXPECT_EQ(phone->Coins(), std::numeric_limits<int>::max());
  phone->Buy("energy_1", 0);
  level.RunUntil(2);
  EXPECT_EQ(phone->Coins(), std::numeric_limits<int>::max() - 60);
}

TEST_F(SimulatedPhoneTest, TheLocalFormSignsInOnlyWithTheAccountsPasswordAndNeverWritesIt) {
  config.Set("phone.account_password", "north-star");
  auto phone = Open();
  std::vector<std::string> log;
  phone->SetLog([&log](const std::string& line) { log.push_back(line); });
  // The passwords tried and set here, right or wrong, share the word "star", so one search finds
  // any of them. A log line or saved key with a word such as "start" would trip the check too.
  phone->SignInWithName("traveller", "wrong-star");
  phone->SignInWithName("traveller", "north-star");
  phone->SignIn("google");
  // Sign-in answers come through After even without a delay, so the clock must be run to its
  // present time to deliver them.
  level.RunUntil(0);
  // The local form reports an empty source, hence the leading colons.
  EXPECT_THAT(level.signed_in, testing::ElementsAre(":error", ":complete", "google:canceled"));
  EXPECT_EQ(phone->ChangePassword("north-star", "pole-star"), "password_changed");
  // The first change has taken effect, so the old password no longer passes.
  EXPECT_EQ(phone->ChangePassword("north-star", "again"), "password_wrong");
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("star"), std::string::npos) << line;
  }
  phone->SetCoins(3);  // Writes the accounts.
  phone.reset();
  std::string saved;
  ASSERT_FALSE(disk.Read(folder.path() / "phone_accounts.json", saved));
  EXPECT_EQ(saved.find("star"), std::string::npos) << saved;
}

TEST_F(SimulatedPhoneTest, WithoutAPasswordSetTheFormSignsNobodyIn) {
  const auto phone = Open();
  // With no password configured, an empty entry must not count as a match.
  phone->SignInWithName("traveller", "");
  level.RunUntil(0);
  EXPECT_THAT(level.signed_in, testing::ElementsAre(":error"));
}

TEST_F(SimulatedPhoneTest, TheAccountAnswersWhatIsDoneAndKeepsConsentAndAddress) {
  auto phone = Open();
  EXPECT_FALSE(phone->IsConsentAccepted());
  EXPECT_EQ(phone->RequestPasswordReset("someone@else.org"), "mail_notfound");
  EXPECT_EQ(phone->RequestPasswordReset("traveller@snowbound.local"), "reset_sent");
  EXPECT_EQ(phone->ChangeMail("not an address"), "mail_wrong");
  // The account's present address is refused as one already in use.
  EXPECT_EQ(phone->ChangeMail("traveller@snowbound.local"), "mail_used");
  EXPECT_EQ(phone->ChangeMail("new@snowbound.local"), "mail_changed");
  phone->SetConsentAccepted(true);
  // The new phone is built before the old one is destroyed, so the consent and address must
  // already be on disk and cannot wait for the old phone to close.
  phone = Open();
  EXPECT_TRUE(phone->IsConsentAccepted());
  EXPECT_EQ(phone->RequestPasswordReset("new@snowbound.local"), "reset_sent");
  phone->DeletePersonalData();
  EXPECT_FALSE(phone->IsConsentAccepted());
}

TEST_F(SimulatedPhoneTest, ALevelThatEndsLetsGoOfItsOwnPortOnly) {
  const auto phone = Open();
  Level next;
  phone->AttachPort(&next);
  // The second attach has replaced level, so detaching it now must leave next connected. One
  // SetEnergy then reaches next once and level not at all.
  phone->DetachPort(&level);
  phone->SetEnergy(3);
  EXPECT_EQ(next.energy_changes, 1);
  EXPECT_EQ(level.energy_changes, 0);
}

TEST_F(SimulatedPhoneTest, OnlyAPhoneThatIsFreeToPlayIsSimulated) {
  config.Set("free_to_play", "0");
  EXPECT_EQ(MakeSimulatedPhone(config, disk, folder.path()), nullptr);
  // Free play is switched back on so that the platform alone explains the second null.
  config.Set("free_to_play", "1");
  config.Set("platform", "pc");
  EXPECT_EQ(MakeSimulatedPhone(config, disk, folder.path()), nullptr);
}

}  // namespace
}  // namespace sb
