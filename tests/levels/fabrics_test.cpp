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

// The fabrics in the tailor shop, searched from the shop.
using FabricsTest = StorySearchTest;

TEST_F(FabricsTest, FabricsResumeWithTheirPicturesAndGiveTheRedSatin) {
  Enter("tailorshop2", "fabrics2");
  EXPECT_TRUE(Done("opn_fabrics2"));
  Find({"aaa", "bbb", "ccc"});
  // The tag hangs from the hanger and is a part of it.
  WaitFor("spr_fabrics2_ggg_tag");
  Click("spr_fabrics2_ggg_tag");
  Click("spr_fabrics2_fff");
  EXPECT_EQ(obj("spr_fabrics2_ggg").Parent(), "ho_fabrics2");

  Restart();
  ASSERT_EQ(play().Room(), "ho_fabrics2");
  EXPECT_EQ(Record().found.size(), 5u);
  for (const char* key : {"aaa", "bbb", "ccc", "fff", "ggg"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  int pictures_left = 0;
  for (const std::string key : kTaskKeys)
    pictures_left += obj(IntItempanel::Slot("itm_fabrics2_" + key)).Exists();
  EXPECT_EQ(pictures_left, 7);

  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1u);
  EXPECT_TRUE(obj(hinted.front()).Input()) << hinted.front();
  EXPECT_TRUE(hinted.front().starts_with("spr_fabrics2_")) << hinted.front();

  Find({"ddd", "eee", "hhh", "iii", "jjj", "kkk"});
  EXPECT_FALSE(obj("obj_int_dialog_ho_exit").IsShown());
  Click(Object("lll"));
  // The dialog opens with the last press, and nothing in the scene answers until it is closed.
  EXPECT_TRUE(obj("obj_int_dialog_ho_exit").IsShown());
  EXPECT_FALSE(CanClick("grm_fabrics2_tailorshop2"));
  EXPECT_TRUE(Done("win_fabrics2"));
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_tailorshop2");
  EXPECT_TRUE(Holds("redsatin"));
  EXPECT_FALSE(obj(Gate()).Exists());
}

}  // namespace
}  // namespace sb
