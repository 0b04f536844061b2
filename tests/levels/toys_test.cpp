/*
 * Plays one toy search through to its win, with a restart between groups of finds, so each later
 * group has to start from saved progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/hubs.h"
#include "tests/levels/hidden_object_scene_fixture.h"

namespace sb {
namespace {

// The toys at the bus stop, sorted into two boxes until the lost one shows.
using ToysTest = HiddenObjectSceneTest;

TEST_F(ToysTest, ToysFillTwoBoxesAndUncoverTheLostOne) {
  Enter("busstop1", "toys1");
  const auto counter = [this] { return obj("txt_toys1_taskpanel_text").ShownText(); };
  EXPECT_FALSE(CanClick(Object("fff")) || CanClick(Object("ggg")));
  Click("obj_toys1_click_fff");
  Find({"aaa", "bbb"});

  Restart();
  // Twelve toys, aaa to lll, go into the boxes; aaa and bbb are found, so 10 are left. The lost
  // mmm is not counted.
  EXPECT_EQ(counter(), "Toys left for the two boxes: 10");
  EXPECT_EQ(obj("spr_toys1_bbb_end").Alpha(), 1);
  Find({"fff", "ccc", "ddd", "eee", "ggg", "hhh"});

  Restart();
  EXPECT_EQ(obj("obj_toys1_1").Alpha(), 0);
  EXPECT_FALSE(CanClick(Object("mmm")));
  Find({"iii", "jjj", "kkk", "lll"});
  // The twelfth toy is in, and mmm becomes clickable only after a while.
  WaitFor(Object("mmm"));

  Restart();
  EXPECT_EQ(counter(), "Take Jonathan's lost box");
  Find({"mmm"});
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_busstop1");
  EXPECT_TRUE(Holds("lostbox1"));
  EXPECT_EQ(obj("inv_lostbox1").Number(Prop::kDrag), 0);
}

}  // namespace
}  // namespace sb
