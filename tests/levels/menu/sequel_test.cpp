/*
 * Opens the sequel page from the main menu, enlarges a picture, turns to another and closes it,
 * then presses yes, which ends in the menu.
 */
#include <string>

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The sequel's page, opened from the main menu.
using SequelTest = MenuFixture;

TEST_F(SequelTest, TheSequelsPicturesPageRoundAndReturnToTheirColumn) {
  StartAs("Ann");
  Click("menu_but_sequel");
  EXPECT_EQ(obj("txt_sequel_text").ShownText(), "Would you like to play a sequel to \"Snowbound\"?");
  Click("spr_sequel_screen_3");
  EXPECT_FALSE(CanClick("obj_sequel_btn_back"));
  // Paging right from picture 3 wraps to picture 1, while 3 returns to its column.
  Click("obj_sequel_btn_right");
  EXPECT_EQ(obj("spr_sequel_screen_1").Pos(), kFieldCentre);
  EXPECT_EQ(obj("spr_sequel_screen_3").Pos(), (Vec2{230, 160}));
  Click("obj_sequel_btn_close");
  EXPECT_EQ(obj("spr_sequel_screen_1").Pos(), (Vec2{230, 640}));
  Click("obj_sequel_btn_yes");
  EXPECT_EQ(play().Room(), "rm_menu");
}

}  // namespace
}  // namespace sb
