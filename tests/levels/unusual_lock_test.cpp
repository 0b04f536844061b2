#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/ho_unusuallock3/ring_lock.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

using Angles = RingLock::Angles;

// The unusual lock's rings, turned by holding their buttons.
class UnusualLockTest : public StorySearchTest {
 protected:
  static constexpr char kRing2[] = "spr_unusuallock3_circle2";
  // Holds the button on ring 2 until it has turned to the angle.
  void TurnRing2To(double angle) {
    play().Press(kRing2);
    play().WaitUntil([&] { return Saved()[1] >= angle - 1e-9; }, "the ring to turn");
    play().Release(kRing2);
    play().Settle();
  }
  Angles Saved() const { return LoadBoard<Angles>(Record().state, RingLock::IsValid); }
  bool CanPickBoth(const std::string& key) { return CanClick(Object(key)) && CanClick(Object(key) + "2"); }
  // The next level start finds the rings at these angles.
  void RestartWithRings(const Angles& angles) {
    cmn().ActiveProgress().steps["win_unusuallock3"].state = ToSaved(angles);
    Restart();
  }
};

TEST_F(UnusualLockTest, TurningARingLinesUpItsPiecesAndTheAnglesSurviveARestart) {
  Enter("jacobshouse3", "unusuallock3");
  EXPECT_TRUE(CanClick(Object("aaa")));
  EXPECT_FALSE(CanClick(Object("bbb")) || CanClick(Object("bbb") + "2"));
  Find({"aaa"});

  TurnRing2To(1.06);
  EXPECT_NEAR(Saved()[1], 1.06, 1e-6);
  EXPECT_NEAR(obj(kRing2).Angle(), 1.06, 1e-4);
  for (const char* key : {"bbb", "ccc", "ddd", "ggg"}) EXPECT_TRUE(CanPickBoth(key)) << key;
  EXPECT_FALSE(CanClick(Object("hhh")) || CanClick(Object("jjj")));
  Click(Object("ccc") + "2");  // Either piece is the find.
  EXPECT_TRUE(
      std::ranges::any_of(Record().found, [](const FoundRecord& find) { return find.task == "ccc"; }));
  EXPECT_FALSE(CanClick(Object("ccc")) || CanClick(Object("ccc") + "2"));

  Restart();
  ASSERT_EQ(play().Room(), "ho_unusuallock3");
  EXPECT_NEAR(obj(kRing2).Angle(), 1.06, 1e-4);
  EXPECT_TRUE(CanPickBoth("bbb"));
  EXPECT_FALSE(CanClick(Object("ccc")) || CanClick(Object("ccc") + "2") || CanClick(Object("aaa")));
  // The hint shows both pieces of the first task still to find, lined up or not.
  EXPECT_THAT(Hint(), testing::ElementsAre("spr_unusuallock3_bbb", "spr_unusuallock3_bbb2"));
}

// A click on a ring barely moves it; the first one tells the player to hold the button, a hold says nothing.
TEST_F(UnusualLockTest, AClickOnARingTellsThePlayerToHoldIt) {
  Enter("jacobshouse3", "unusuallock3");
  const Obj remark = obj("txt_int_blackbartext");
  TurnRing2To(0.5);
  EXPECT_NE(remark.Text(), "bbt_unusuallock3_hold");
  play().Press(kRing2);
  play().Release(kRing2);
  play().Settle();
  EXPECT_EQ(remark.Text(), "bbt_unusuallock3_hold");
}

TEST_F(UnusualLockTest, EmptiedItEndsWithoutADialogAndSendsThePlayerBack) {
  Enter("jacobshouse3", "unusuallock3");
  Find({"aaa"});
  const struct {
    Angles angles;
    std::vector<const char*> keys;
  } settings[] = {
      {{0, 1.06, 0, 0}, {"bbb", "ccc", "ddd", "ggg"}},
      {{0, 0.96, 0, 0}, {"hhh"}},
      {{0, 0.78, 0, 0.25}, {"jjj", "eee"}},
      {{0.2, 0.69, 0, 0.61}, {"kkk", "fff"}},
      {{0, 0, 0, 0.42}, {"iii"}},
  };
  for (const auto& [angles, keys] : settings) {
    RestartWithRings(angles);
    for (const char* key : keys) Find({key});
  }
  RestartWithRings({0, 0, 0, 0.48});
  EXPECT_FALSE(Done("win_unusuallock3"));
  Find({"lll"});
  EXPECT_TRUE(Done("win_unusuallock3"));
  play().WaitUntil([this] { return play().Room() == "rm_jacobshouse3"; }, "the way back");
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_FALSE(obj("int_dialog_ho").IsShown());
}

TEST_F(UnusualLockTest, DamagedSavedRingsStandAtTheStartWithOneWarning) {
  Enter("jacobshouse3", "unusuallock3");
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_unusuallock3", ToSaved(Angles{0, 9, 0, 0}),
                                    [this] { Restart(); }),
              testing::ElementsAre(testing::HasSubstr("WARNING: the saved rings")));
  EXPECT_EQ(obj(kRing2).Angle(), 0);
  EXPECT_TRUE(CanClick(Object("aaa")));
}

}  // namespace
}  // namespace sb
