/*
 * Plays the search of pairs behind the secret door through the game's own clicks, from the first
 * door to the golden star. Pick and Pair do the pressing, while Counter and IsOpen read what the
 * player would see. The tests cover matching, mismatching, hints, leaving the room and restarting,
 * then a saved entry with all pairs made, and a door whose animation is missing. Saved entries are
 * planted before Enter, since the search reads them as it starts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/interface/panels/int_itempanel.h"
#include "game/script/hidden_object_scene.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// The search of pairs behind the secret door's little doors.
class SecretDoorTest : public StorySearchTest {
 protected:
  // The name is put together from task and piece: Pick("aaa", "1") presses
  // obj_secretdoor2_aaa_1_click once it takes input.
  void Pick(const std::string& task, const std::string& piece) {
    const std::string click = "obj_secretdoor2_" + task + "_" + piece + "_click";
    WaitFor(click);
    Click(click);
  }
  void Pair(const std::string& task) {
    Pick(task, "1");
    Pick(task, "2");
  }
  // Reads the text as displayed, with the number filled in.
  std::string Counter() const { return obj("txt_secretdoor2_taskpanel_text").ShownText(); }
  bool IsOpen(const std::string& task, const std::string& piece) const {
    return obj("anm_secretdoor2_" + task + "_" + piece + "_click").Number(Prop::kFrame) > 0;
  }
};

TEST_F(SecretDoorTest, SixPairsAndTheKeysOpenTheDoorAndGiveTheGoldenStar) {
  Enter("kiosk2", "secretdoor2");
  EXPECT_EQ(Counter(), "Pairs left to match: 6");
  EXPECT_FALSE(CanClick("obj_secretdoor2_ggg_1_click"));

  // The same door twice closes it again; two of a kind stay apart.
  Pick("aaa", "1");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  Pick("aaa", "1");
  EXPECT_FALSE(IsOpen("aaa", "1"));
  // The third press opens aaa again, which the mismatch with bbb needs.
  Pick("aaa", "1");
  Pick("bbb", "1");
  EXPECT_FALSE(IsOpen("aaa", "1") || IsOpen("bbb", "1"));
  EXPECT_TRUE(Record().found.empty());

  // With a door open the hint shows it and its partner.
  Pick("ccc", "2");
  const std::vector<std::string> hinted = Hint();
  EXPECT_EQ(hinted, (std::vector<std::string>{"obj_secretdoor2_ccc_1_click", "obj_secretdoor2_ccc_2_click"}));
  Pick("ccc", "1");
  ASSERT_EQ(Record().found.size(), 1u);
  EXPECT_EQ(Record().found.front().object, "spr_secretdoor2_ccc_1");
  // The piece opened first fades as well, although only its partner is named in the record.
  play().WaitUntil([this] { return !obj("spr_secretdoor2_ccc_2").Exists(); },
                   "the first of the pair to fade");
  EXPECT_EQ(Counter(), "Pairs left to match: 5");

  // A door left open stays open while the level runs, and not past it.
  Pick("aaa", "1");
  // Leaving the room and coming back keeps the open door, so the single press on piece 2 completes
  // the pair.
  GoTo("rm_kiosk2");
  GoTo("ho_secretdoor2");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  Pick("aaa", "2");
  Pick("bbb", "1");
  Restart();
  ASSERT_EQ(play().Room(), "ho_secretdoor2");
  // Pairs ccc and aaa are made, so 6 - 2 = 4; the lone open door of bbb does not count.
  EXPECT_EQ(Counter(), "Pairs left to match: 4");
  EXPECT_FALSE(obj("obj_secretdoor2_ccc_1_click").Exists() || obj("spr_secretdoor2_aaa_2").Exists());
  EXPECT_FALSE(IsOpen("bbb", "1"));
  // Needs both presses again, because the restart closed the first door.
  Pair("bbb");
  EXPECT_EQ(Record().found.size(), 3u);

  // Pair after pair as fast as input allows: the closing doors of one pair leave the next one alone.
  for (const char* task : {"ddd", "eee", "fff"}) Pair(task);
  EXPECT_EQ(Counter(), "Open the secret door");
  // A single press is enough here, as the keys have no partner to match.
  Pick("ggg", "1");
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_kiosk2");
  EXPECT_TRUE(Holds("goldenstar"));
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_EQ(Record().found.size(), 7u);
}

TEST_F(SecretDoorTest, AllPairedTheKeysWaitAndAHintWithNothingToShowEnds) {
  saved_win = [](ProgressEntry& win) {
    // Six saved pairs leave only the keys, so the counter shows the closing task from the start.
    win.start = true;
    for (const std::string task : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"})
      win.found.push_back({.task = task, .object = "spr_secretdoor2_" + task + "_2"});
  };
  Enter("kiosk2", "secretdoor2");
  EXPECT_EQ(Counter(), "Open the secret door");
  EXPECT_FALSE(obj("obj_secretdoor2_aaa_1_click").Exists() || obj("spr_secretdoor2_fff_1").Exists());
  // Doors of pairs already made come back shut, on their first frame.
  EXPECT_EQ(obj("anm_secretdoor2_ddd_2_click").Number(Prop::kFrame), 0);
  EXPECT_TRUE(CanClick("obj_secretdoor2_ggg_1_click"));
  obj("obj_secretdoor2_ggg_1_click").SetInput(false);
  EXPECT_TRUE(Hint().empty());
}

TEST_F(SecretDoorTest, ADoorWithoutItsAnimationStillGivesInputBack) {
  Enter("kiosk2", "secretdoor2");
  // Removed after the search has started, so the door's press meets a missing object.
  obj("anm_secretdoor2_eee_1_click").Delete();
  Pick("eee", "1");
  Pick("eee", "1");
  Pick("aaa", "1");
  EXPECT_TRUE(IsOpen("aaa", "1"));
  // The missing animation is reported by its name and does not stop the play.
  EXPECT_THAT(TakeProblems(), testing::Contains(testing::HasSubstr("anm_secretdoor2_eee_1_click")));
}

}  // namespace
}  // namespace sb
