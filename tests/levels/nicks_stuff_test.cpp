/*
 * Plays one hidden-object search through its exits: a restart halfway, a restart at the win
 * dialog, and papers opened over the scene. Some objects lie behind zones that must be pressed
 * before those objects can be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/hubs.h"
#include "tests/levels/hidden_object_scene_fixture.h"

namespace sb {
namespace {

// Nick's gripsack by the entry point, the story's first search.
using NicksStuffTest = HiddenObjectSceneTest;

TEST_F(NicksStuffTest, GripsackResumesHalfSearchedAndGivesTheSnowball) {
  Enter("entrypoint", "nicksstuff1");
  play().Click(Object("aaa"));
  // A second press where the object was just taken must not count again: with bbb and ccc, the
  // record holds three finds.
  play().Click(obj(Object("aaa")).PosIn());
  EXPECT_FALSE(CanClick(Object("ccc")));
  Click("obj_nicksstuff1_ccc_zone");
  Click("obj_nicksstuff1_ddd_zone");
  Find({"bbb", "ccc"});

  Restart();
  ASSERT_EQ(play().Room(), "ho_nicksstuff1");
  EXPECT_EQ(Record().found.size(), 3u);
  // An opened zone stays gone after the restart even though its object, ddd, is still to be found;
  // the unopened one still covers kkk.
  EXPECT_FALSE(obj(Object("ccc")).Exists() || obj("obj_nicksstuff1_ddd_zone").Exists());
  EXPECT_FALSE(CanClick(Object("kkk")));

  Click("grm_nicksstuff1_entrypoint");
  Click("gho_entrypoint_nicksstuff1");
  Click("obj_nicksstuff1_kkk_zone");
  Find({"ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  EXPECT_TRUE(Holds("snowball"));
  EXPECT_FALSE(obj("gho_entrypoint_nicksstuff1").Exists());
}

TEST_F(NicksStuffTest, QuittingAtTheWinDialogKeepsTheReward) {
  Enter("entrypoint", "nicksstuff1");
  for (const std::string task : {"ccc", "ddd", "kkk"}) Click("obj_nicksstuff1_" + task + "_zone");
  Find({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll"});
  // The restart comes with the dialog still up, so the snowball cannot depend on closing it.
  WaitFor("obj_int_dialog_ho_exit");
  Restart();
  EXPECT_EQ(play().Room(), "rm_entrypoint");
  EXPECT_TRUE(Holds("snowball"));
  EXPECT_FALSE(obj("gho_entrypoint_nicksstuff1").Exists());
}

TEST_F(NicksStuffTest, GripsackPapersOpenAndClose) {
  Enter("entrypoint", "nicksstuff1");
  // The first element spells out std::pair because the bare braces after it give the loop no type
  // to deduce.
  for (const auto& [small, big] : {std::pair{"label", ""}, {"art1", "_1"}, {"art2", "_2"}, {"art3", "_3"}}) {
    const std::string close_up = std::string("obj_nicksstuff1_note_big") + big;
    Click(Object(small));
    EXPECT_EQ(ld().NoteOpened, close_up);
    EXPECT_FALSE(CanClick(Object("eee")));
    // Pressing the text overlay may already put the paper away, so the close-up is pressed only if
    // a note is still open.
    if (CanClick("obj_int_blackbartext_transpanent")) Click("obj_int_blackbartext_transpanent");
    if (!ld().NoteOpened.empty()) Click(close_up);
    EXPECT_EQ(ld().NoteOpened, "");
  }
}

}  // namespace
}  // namespace sb
