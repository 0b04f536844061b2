/*
 * Plays the route's map, where finishing one stop's objects opens the next and the last find leads
 * back to the main street. The tests break off between stops, within one and by a completion
 * request, then check what the record kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/hubs.h"
#include "tests/levels/hidden_object_scene_fixture.h"

namespace sb {
namespace {

// The bus route's map off the main street, searched stop by stop.
using RouteTest = HiddenObjectSceneTest;

TEST_F(RouteTest, RouteRunsFromStopToStopAndEndsWithoutADialog) {
  Enter("mainstreet1", "route1");
  Find({"aaa", "bbb", "ccc", "ddd"});
  CloseZone();
  // The finished stop is closed again and the third waits for the second.
  EXPECT_FALSE(CanClick("gzz_route1_zzroute11") || CanClick("gzz_route1_zzroute13"));

  Restart();
  EXPECT_EQ(obj("obj_route1_path_green_24").Alpha(), 1);
  EXPECT_EQ(obj("obj_route1_path_green_25").Alpha(), 0);
  EXPECT_EQ(obj("obj_route1_path_24").PosIn(), obj("gzz_route1_zzroute12").PosIn());
  Click("gzz_route1_zzroute12");
  EXPECT_FALSE(obj(Object("ddd")).Exists());
  Find({"eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  play().WaitUntil([this] { return play().Room() == "rm_mainstreet1"; }, "the main street");
  EXPECT_TRUE(Done("win_route1"));
  EXPECT_FALSE(obj("gho_mainstreet1_route1").Exists());
}

TEST_F(RouteTest, RouteSavedRightAfterAStagesLastFindGoesOn) {
  Enter("mainstreet1", "route1");
  Find({"aaa", "bbb"});
  // Restarts straight after this find, so the next stage must come from the save alone.
  play().Click(Object("ccc"));
  Restart();
  Find({"ddd"});
  EXPECT_EQ(Record().found.size(), 4u);
}

TEST_F(RouteTest, RouteSkipsToItsEndOnACompletionRequest) {
  Enter("mainstreet1", "route1");
  Find({"aaa"});
  common_impl().DialogHo_Show();
  play().WaitUntil([this] { return play().Room() == "rm_mainstreet1"; }, "the main street");
  EXPECT_TRUE(Done("win_route1"));
  // The skip wins the scene without recording the unfound objects as found.
  EXPECT_EQ(Record().found.size(), 1u);
}

}  // namespace
}  // namespace sb
