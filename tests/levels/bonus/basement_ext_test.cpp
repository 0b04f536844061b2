/*
 * Plays the basement search from entry to reward. Progress is followed in the scene's record of
 * finds, in the steps marked done and in what the player holds. The first test breaks the search
 * off after five of its twelve objects, restarts and finishes it; the second counts sound starts
 * on the test platform around the last find.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/hud/int_button_task.h"
#include "game/script/hidden_object_scene.h"
#include "game/toolkit/sound_effects.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

// The basement below the bonus chapter's house, searched from outside it.
using BasementExtTest = BonusSearchTest;

// How often the sound device was asked to start a sound whose file name holds `sound`.
long Starts(const std::vector<std::string>& started, const std::string& sound) {
  return std::ranges::count_if(
      started, [&](const std::string& file) { return file.find(sound) != std::string::npos; });
}

TEST_F(BasementExtTest, TheBasementResumesWithItsFindsGoneAndOnlyTheDialogsCloseGivesTheKnocker) {
  Enter("outsidehouseext", "basementext");
  EXPECT_TRUE(Done("opn_basementext"));
  Find({"aaa", "bbb", "ccc", "ddd", "eee"});
  Click("grm_basementext_outsidehouseext");
  EXPECT_EQ(play().Room(), "rm_outsidehouseext");

  Restart();
  ASSERT_EQ(play().Room(), "rm_outsidehouseext");
  GoTo(Scene());
  ASSERT_EQ(play().Room(), Scene());
  EXPECT_EQ(Record().found.size(), 5U);
  for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  // The hint must name an object still to be found: with five gone, the one it gives has to be
  // clickable.
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1U);
  EXPECT_TRUE(CanClick(hinted.front())) << hinted.front();

  // These six make eleven of twelve, so the win must still be open.
  Find({"fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  EXPECT_FALSE(Done("win_basementext"));
  Find({"lll"});
  WaitFor("obj_int_dialog_ho_exit");
  EXPECT_TRUE(Done("win_basementext"));
  EXPECT_FALSE(Holds("inv_doorknockerext"));
  // The room is already saved as the one outside while the dialog is still up; the knocker comes
  // only with closing it.
  EXPECT_EQ(profile_state().Of(ProgressType::kExt).common.currentroom, "rm_outsidehouseext");
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_outsidehouseext");
  EXPECT_TRUE(Holds("inv_doorknockerext"));
  EXPECT_FALSE(obj(Gate()).Exists());
}

TEST_F(BasementExtTest, ASearchThatEndsWithItsDialogPlaysItsFanfareOnce) {
  Enter("outsidehouseext", "basementext");
  Find({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  // Held by reference, so the later counts see sounds started after this line.
  const std::vector<std::string>& started = play().GetPlatform().audio.started;
  EXPECT_EQ(Starts(started, "aud_ho_win"), 0);
  Find({"lll"});
  WaitFor("obj_int_dialog_ho_exit");
  // Settling first lets a second, late fanfare show up in the count.
  play().Settle();
  EXPECT_EQ(Starts(started, "aud_ho_win"), 1);
  CloseWinDialog();
  EXPECT_EQ(Starts(started, "aud_ho_win"), 1);
}

}  // namespace
}  // namespace sb
