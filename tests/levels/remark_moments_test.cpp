#include <functional>
#include <ostream>
#include <string>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/dialogs/reading_time.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

class RemarkMomentsTest;
using Action = std::function<void(RemarkMomentsTest&)>;

// A remark brought up by `say`, then a moment of play: whether the remark is still up afterwards.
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

// What ends a remark, and what leaves it be, played through the pointer in the real chapter.
class RemarkMomentsTest : public StoryTest, public testing::WithParamInterface<Moment> {
 public:
  using StoryTest::Click;
  using StoryTest::CloseZone;
  using StoryTest::play;
  using StoryTest::Use;

  bool Says(const std::string& remark) const {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark;
  }

  void WaitForRemark(const std::string& remark) {
    play().WaitUntil([&] { return Says(remark); }, remark);
  }

  // The longest a remark of this text stays by itself.
  float ReadingTimeOf(const std::string& remark) const { return ReadingTime(engine().strings.Get(remark)); }
};

constexpr char kStore[] = "rm_autopartsstore1";
constexpr char kDark[] = "bbt_opn_autopartsstore1";
constexpr char kDepot[] = "rm_warehousedeadend1";
constexpr char kDepotRemark[] = "bbt_opn_warehousedeadend1";
constexpr char kTaxi[] = "rm_entrypoint";
constexpr char kOops[] = "bbt_after_clk_sunscreen11";
constexpr char kIcicle[] = "bbt_after_get_icicle";
constexpr char kBagLock[] = "bbt_need_taxi";
constexpr char kBagLockPlace[] = "gfx_gripsack1_taxi_zone";
// Well inside every remark's reading time.
constexpr float kAWhile = 2;

void WaitForOpening(RemarkMomentsTest& test) { test.WaitForRemark(test.GetParam().remark); }

void BreakThePull(RemarkMomentsTest& test) {
  test.Click("gzz_entrypoint_sunscreen1");
  test.Click("gfx_sunscreen1_clk_sunscreen11_zone");
}

void Settle(RemarkMomentsTest& test) { test.play().Settle(); }

void TakeTheIcicle(RemarkMomentsTest& test) {
  test.Click("gzz_entrypoint_sunscreen1");
  test.Click("spr_sunscreen1_icicle");
}

void TryTheBagsLock(RemarkMomentsTest& test) {
  test.Click("gzz_entrypoint_gripsack1");
  test.Click(kBagLockPlace);
}

const Moment kMoments[] = {
    {"ACloseUpOpenedOverARoomsRemark", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.Click("gzz_autopartsstore1_storewindowsill1"); }, false},
    {"ItsCloseUpClosing", "clk_sunscreen11", kTaxi, BreakThePull, kOops,
     [](RemarkMomentsTest& test) { test.CloseZone(); }, false},
    {"LeavingItsRoom", "opn_warehousedeadend1", kDepot, WaitForOpening, kDepotRemark,
     [](RemarkMomentsTest& test) { test.Click("grm_warehousedeadend1_toystoreyard1"); }, false},
    {"EnteringTheRoomItSpeaksOf", "opn_warehousedeadend1", "rm_toystoreyard1",
     [](RemarkMomentsTest& test) { test.Click("grm_toystoreyard1_warehousedeadend1"); }, kDepotRemark, Settle,
     true},
    {"TheUseItAsksFor", "use_taxi", kTaxi, TryTheBagsLock, kBagLock,
     [](RemarkMomentsTest& test) { test.Use("taxi", kBagLockPlace); }, false},
    {"AStepThatDoesNotAnswerIt", "get_goldenclip", kTaxi, TryTheBagsLock, kBagLock,
     [](RemarkMomentsTest& test) { test.Click("gfx_gripsack1_goldenclip"); }, true},
    {"ATakeBesideTheOneItSpeaksOf", "get_icicle", kTaxi, TakeTheIcicle, kIcicle,
     [](RemarkMomentsTest& test) { test.Click("spr_sunscreen1_roundsnowflake"); }, true},
    {"AWhileInItsPlace", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.play().Wait(kAWhile); }, true},
    {"ItsReadingTime", "opn_autopartsstore1", kStore, WaitForOpening, kDark,
     [](RemarkMomentsTest& test) { test.play().Wait(test.ReadingTimeOf(kDark) + 1); }, false},
};

TEST_P(RemarkMomentsTest, EndTheRemarkOrLeaveIt) {
  const Moment& row = GetParam();
  StartAt(row.step, row.room);
  row.say(*this);
  ASSERT_TRUE(Says(row.remark));
  row.moment(*this);
  play().Wait(1);
  EXPECT_EQ(Says(row.remark), row.stays);
}

INSTANTIATE_TEST_SUITE_P(Moments, RemarkMomentsTest, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

}  // namespace
}  // namespace sb
