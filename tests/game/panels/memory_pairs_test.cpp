/*
 * Plays a pairs scene by clicking its boxes and checks the panel, the saved pairs, the hints and
 * the ending. SetUp starts the level at once; a click on a box runs the open action, which hands
 * the box to ItemHoPairOpen. The panel is shown and reset before ProcessHoPairStart brings in the
 * saved progress, so a restart shows the pairs already found.
 */
#include "tests/game/panels/search_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Twelve boxes with lids.
class MemoryPairs : public SearchFixture {
 protected:
  void SetUp() override {
    StartScene("boxes", [this](ScriptedPlace& boxes) {
      std::vector<PairTask> tasks;
      // A task names both of its halves: "aaa" gives spr_boxes_aaa_1 and spr_boxes_aaa_2.
      for (const std::string task : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"}) {
        tasks.push_back({task, {"spr_boxes_" + task + "_1", "spr_boxes_" + task + "_2"}});
      }
      interface().pair_scenes["boxes"].ho_tasks = tasks;
      // assoc is read through this at the time of the click, so a test can still set it after
      // SetUp has opened the scene.
      boxes.AddAction("open",
                      [this](const ActionCall& call) { interface().ItemHoPairOpen(call.sender, assoc); });
      // tasks is captured by value, since the local vector is gone when the scene opens again.
      boxes.on_preopen = [this, tasks] {
        interface().PanelHoPair_Show("boxes", tasks);
        interface().PanelHoPairEffect_ResetState("boxes");
        interface().ProcessHoPairStart("boxes", assoc);
      };
      boxes.on_preclose = [this] { interface().PanelHoPair_Hide(); };
    });
  }
  static std::string Zone(const std::string& task, int half) {
    return "obj_boxes_" + task + "_close_" + std::to_string(half);
  }
  // Lets all movement finish before the next click. Tests that look at the state in between click
  // the zone directly.
  void Open(const std::string& task, int half) {
    play().Click(Zone(task, half));
    play().Settle();
  }
  void Match(const std::vector<std::string>& tasks) {
    for (const std::string& task : tasks) {
      Open(task, 1);
      Open(task, 2);
    }
  }
  std::string PairsLeft() const { return obj("txt_int_panelhopair").ShownText(); }

  bool assoc = false;
};

TEST_F(MemoryPairs, AMissClosesBothHalvesAgain) {
  Open("aaa", 1);
  EXPECT_THAT(obj("spr_int_panelhopair_1").Res(), EndsWith("level/ho_boxes/aaa_contour"));
  // An open half takes no second click, so it cannot be paired with itself.
  EXPECT_THROW(play().PointOf(Zone("aaa", 1)), PlayError);
  play().Click(Zone("bbb", 2));
  // While two halves are being compared, a third box cannot be opened.
  EXPECT_THROW(play().PointOf(Zone("ccc", 1)), PlayError);
  play().Settle();
  EXPECT_FALSE(obj("spr_int_panelhopair_1").Exists());
  EXPECT_EQ(PairsLeft(), "Pairs left: 6");
  Match({"aaa", "bbb"});
  EXPECT_EQ(PairsLeft(), "Pairs left: 4");
}

TEST_F(MemoryPairs, ResumesAndIsWonByTheSixthPair) {
  Match({"fff", "aaa", "ccc"});
  Restart();
  EXPECT_EQ(PairsLeft(), "Pairs left: 3");
  // Three pairs found light the first three lamps; the fourth stays dark.
  EXPECT_EQ(obj("spr_int_panelhopair_check_light_3").Alpha(), 1);
  EXPECT_EQ(obj("spr_int_panelhopair_check_light_4").Alpha(), 0);
  EXPECT_FALSE(obj(Zone("fff", 2)).Exists());
  Match({"bbb", "ddd", "eee"});
  EXPECT_EQ(PairsLeft(), "");
  play().Click("obj_int_dialog_ho_button");
  play().Settle();
  play().Wait(0.6);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(obj("int_panelhopair").Visible());
}

TEST_F(MemoryPairs, HintsAtAnUnfoundPairOrTheOtherHalf) {
  Match({"aaa", "bbb", "ccc", "eee", "fff"});
  interface().PanelHoPairHintShow();
  EXPECT_THAT(Sparkles(), ElementsAre(EndsWith("ddd_1"), EndsWith("ddd_2")));
  // Waits out the first sparkles, so that the next check sees those of the second hint alone.
  play().Wait(3.1);
  Open("ddd", 2);
  interface().PanelHoPairHintShow();
  EXPECT_THAT(Sparkles(), ElementsAre(EndsWith("ddd_1")));
}

TEST_F(MemoryPairs, AssociationsShowEachHalfAndAreComparedAfterAPause) {
  assoc = true;
  play().Click(Zone("aaa", 2));
  play().Click(Zone("aaa", 1));
  // Both halves are open by now, but the pair is not yet recorded. The first slot shows half 2,
  // because that one was clicked first.
  play().Wait(0.4);
  EXPECT_THAT(obj("spr_int_panelhopair_1").Res(), EndsWith("aaa2_contour"));
  EXPECT_TRUE(Win().found.empty());
  play().Settle();
  EXPECT_EQ(PairsLeft(), "Matches left: 5");
}

TEST_F(MemoryPairs, TheFinalTaskHasItsOwnSlotAndLeadsToTheScenesExit) {
  Win().wintask = "fff";
  interface().pair_scenes["boxes"].wintaskanim_open = [this] { Open("fff", 1); };
  interface().ItemHoPairLastOpen();
  EXPECT_TRUE(obj("spr_int_panelhopair_wintask").IsShown());
  EXPECT_FALSE(obj("spr_int_panelhopair_1").Exists());

  int completions = 0;
  place->on_complete = [&] { ++completions; };
  interface().ProcessHoPairComplete();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Win().done);
  // The scene is done, so the restarted level begins in its exit room.
  Restart();
  EXPECT_EQ(play().Room(), "rm_hall");
}

}  // namespace
}  // namespace sb
