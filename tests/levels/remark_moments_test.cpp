#include <functional>
#include <ostream>
#include <string>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/reading_time.h"

namespace sb {
namespace {

class RemarkMomentsTest;
using Action = std::function<void(RemarkMomentsTest&)>;

// A remark brought up by `say`, then a moment of play: whether the remark is still up afterwards, and stays
// until the player presses it away.
struct Moment {
  const char* name;
  const char* step;  // The saved game is taken up just before it...
  const char* room;  // ... in this room.
  Action say;
  const char* remark;
  Action moment;
  bool stays;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

// What ends a remark, and what leaves it be, played through the pointer in the real chapter. Only the player,
// a newer remark, its own voice and what takes the screen over end it.
class RemarkMomentsTest : public StoryTest, public testing::WithParamInterface<Moment> {
 public:
  using StoryTest::BringIntoReach;
  using StoryTest::Click;
  using StoryTest::CloseZone;
  using StoryTest::Give;
  using StoryTest::play;
  using StoryTest::Use;

  bool Says(const std::string& remark) const {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark &&
           obj("int_blackbartext_impl").Alpha() == 1;
  }

  void WaitForRemark(const std::string& remark) {
    play().WaitUntil([&] { return Says(remark); }, remark);
  }

  // As long as a text of this length would be read.
  float ReadingTimeOf(const std::string& remark) const { return ReadingTime(engine().strings.Get(remark)); }
};

constexpr char kStore[] = "rm_autopartsstore1";
constexpr char kDark[] = "bbt_opn_autopartsstore1";
constexpr char kDepot[] = "rm_warehousedeadend1";
constexpr char kDepotRemark[] = "bbt_opn_warehousedeadend1";
constexpr char kTaxi[] = "rm_entrypoint";
constexpr char kIcicle[] = "bbt_after_get_icicle";
constexpr char kBagLock[] = "bbt_need_taxi";
constexpr char kBagLockPlace[] = "gfx_gripsack1_taxi_zone";
constexpr char kDogsNeed[] = "bbt_need_bone";
constexpr char kDogsPlace[] = "gfx_snowdrift1_bone_zone";
constexpr char kCage[] = "gzz_reception3_cage3";
constexpr char kRecording[] = "str_cage3_record_1";
constexpr char kBarPress[] = "obj_int_blackbartext_transpanent";
constexpr float kAWhile = 2;
// Longer than any remark takes to read, however long its text.
constexpr float kLongPause = 40;

void WaitForOpening(RemarkMomentsTest& test) { test.WaitForRemark(test.GetParam().remark); }

void Settle(RemarkMomentsTest& test) { test.play().Settle(); }

void TakeTheIcicle(RemarkMomentsTest& test) {
  test.Click("gzz_entrypoint_sunscreen1");
  test.Click("spr_sunscreen1_icicle");
}

void TryTheBagsLock(RemarkMomentsTest& test) {
  test.Click("gzz_entrypoint_gripsack1");
  test.Click(kBagLockPlace);
}

void AskTheDog(RemarkMomentsTest& test) {
  test.Click("gzz_warehousedeadend1_snowdrift1");
  test.Click(kDogsPlace);
}

// The tape speaks its words onto the bar while it plays.
void PlayTheTape(RemarkMomentsTest& test) {
  test.Click(kCage);
  test.Give("readycassetterecorder");
  test.BringIntoReach("inv_readycassetterecorder");
  test.play().Drag("inv_readycassetterecorder", "gfx_cage3_readycassetterecorder_zone");
  test.WaitForRemark(kRecording);
}

const Moment kMoments[] = {
    {"ACloseUpOpenedOverARoomsRemark", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.Click("gzz_autopartsstore1_storewindowsill1"); }, true},
    {"ItsCloseUpClosing", "use_taxi", kTaxi, TryTheBagsLock, kBagLock,
     [](RemarkMomentsTest& test) { test.CloseZone(); }, true},
    {"LeavingItsRoom", "opn_warehousedeadend1", kDepot, WaitForOpening, kDepotRemark,
     [](RemarkMomentsTest& test) { test.Click("grm_warehousedeadend1_toystoreyard1"); }, true},
    {"EnteringTheRoomItSpeaksOf", "opn_warehousedeadend1", "rm_toystoreyard1",
     [](RemarkMomentsTest& test) { test.Click("grm_toystoreyard1_warehousedeadend1"); }, kDepotRemark, Settle,
     true},
    // Its own remark after the use takes its place.
    {"TheUseItAsksFor", "use_bone", kDepot, AskTheDog, kDogsNeed,
     [](RemarkMomentsTest& test) { test.Use("bone", kDogsPlace); }, false},
    {"AStepThatDoesNotAnswerIt", "get_goldenclip", kTaxi, TryTheBagsLock, kBagLock,
     [](RemarkMomentsTest& test) { test.Click("gfx_gripsack1_goldenclip"); }, true},
    {"ATakeBesideTheOneItSpeaksOf", "get_icicle", kTaxi, TakeTheIcicle, kIcicle,
     [](RemarkMomentsTest& test) { test.Click("spr_sunscreen1_roundsnowflake"); }, true},
    {"AWhileInItsPlace", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.play().Wait(kAWhile); }, true},
    {"ItsReadingTime", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.play().Wait(test.ReadingTimeOf(kDark) + 1); }, true},
    // The tape's words go as the parrot has repeated them, and the cage closes.
    {"TheRecordingItSpeaksEnding", "use_readycassetterecorder", "rm_reception3", PlayTheTape, kRecording,
     Settle, false},
};

TEST_P(RemarkMomentsTest, EndTheRemarkOrLeaveIt) {
  const Moment& row = GetParam();
  StartAt(row.step, row.room);
  row.say(*this);
  ASSERT_TRUE(Says(row.remark));
  row.moment(*this);
  play().Wait(kLongPause);
  ASSERT_EQ(Says(row.remark), row.stays);
  if (!row.stays) return;

  // The player presses it away.
  Click(kBarPress);
  play().Wait(1);
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow);
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 0);
  EXPECT_FALSE(obj("int_blackbartext").Input());
}

INSTANTIATE_TEST_SUITE_P(Moments, RemarkMomentsTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

}  // namespace
}  // namespace sb
