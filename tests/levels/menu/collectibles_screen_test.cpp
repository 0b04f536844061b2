#include "levels/menu/rm_collectibles/collectibles_screen.h"

#include <algorithm>

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

// The cabinet of miniatures, reached from the main menu through the extras.
class CollectiblesScreenTest : public MenuFixture {
 protected:
  void OpenScreen() {
    Click("menu_but_extra");
    WaitForRoom("rm_extra");
    Click("spr_extra_button_collectibles");
    WaitForRoom(CollectiblesScreen::kName);
  }
  void Leave() {
    Click("spr_collectibles_button_main_menu");
    WaitForRoom("rm_extra");
  }
  std::string Cell(int n) const { return "anm_collectibles_coll_" + std::to_string(n); }
};

TEST_F(CollectiblesScreenTest, UnveilsWhatTheSaveHoldsOnceAndOpensItLarger) {
  StartAs("Ann");
  for (const int n : {2, 7, 9, 11}) profile_state().achievements.miniature.at(n - 1) = true;
  common().SaveProfiles();
  StartAgain();
  OpenScreen();
  // The reveals hold every click until they end.
  EXPECT_TRUE(obj(Cell(2)).Playing());
  EXPECT_FALSE(CanClick(Cell(6)));
  play().Wait(2);
  for (const int n : {2, 7, 11})
    EXPECT_TRUE(profile_state().achievements.done["coll" + std::to_string(n)]) << n;
  EXPECT_FALSE(profile_state().achievements.done.contains("coll1"));

  // The label names any case, found or not, across its plinth: at 164 + 230 x column, 240 + 225 x row, on a
  // frame 50 wider and 20 taller than the name, below the miniature's base and inside the cabinet's frame.
  play().Move(Cell(6));
  EXPECT_EQ(obj("txt_collectibles_popup").Text(), "str_collectibles_6");
  EXPECT_EQ(obj("grd_collectibles_popup").Pos(), (Vec2{394, 465}));
  constexpr float kFrame = 24;
  constexpr float kBaseBottom = 56;  // Below a case's centre.
  const Rect cabinet = obj("spr_collectibles_cabinet").BoundsIn();
  for (int n = 1; n <= 12; ++n) {
    play().Move(Cell(n));
    const Vec2 at{164 + 230 * static_cast<float>((n - 1) % 4), 240 + 225 * static_cast<float>((n - 1) / 4)};
    EXPECT_EQ(obj("grd_collectibles_popup").Pos(), at) << n;
    EXPECT_EQ(obj("txt_collectibles_popup").Pos(), at) << n;
    const Vec2 name = obj("txt_collectibles_popup").DrawSize();
    // The frame draws its two 38 by 32 corners at the least.
    const Vec2 size{std::max(name.x + 50, 1.5f * 38), std::max(name.y + 20, 2.f * 32)};
    const Rect label = obj("grd_collectibles_popup").BoundsIn();
    EXPECT_NEAR(label.w, size.x, 1) << n;
    EXPECT_NEAR(label.h, size.y, 1) << n;
    EXPECT_GE(label.y, obj(Cell(n)).Y() + kBaseBottom) << n << " over the miniature's base";
    EXPECT_TRUE(label.x >= cabinet.x + kFrame && label.y >= cabinet.y + kFrame &&
                label.x + label.w <= cabinet.x + cabinet.w - kFrame &&
                label.y + label.h <= cabinet.y + cabinet.h - kFrame)
        << n << " at " << label.x << "," << label.y << " " << label.w << "x" << label.h;
    EXPECT_TRUE(label.Intersection(obj("spr_collectibles_button_main_menu").BoundsIn()).Empty()) << n;
  }

  // An empty case only rattles.
  Click(Cell(1));
  EXPECT_TRUE(obj(Cell(1)).Playing());
  play().Wait(1);
  EXPECT_FALSE(modules().Find<CollectiblesScreen>()->Opened());

  // The large view names it in its own heading: the case's label goes, rather than show cut by its frame,
  // also where the case lies beside the view, still under the pointer.
  for (const int n : {7, 9}) {
    Click(Cell(n));
    play().Wait(1);
    EXPECT_EQ(obj("txt_collectibles_coll").Text(), "str_collectibles_" + std::to_string(n));
    EXPECT_EQ(obj("anm_collectibles_big").Alpha(), 1);
    EXPECT_FALSE(obj("txt_collectibles_popup").IsShown()) << n;
    EXPECT_FALSE(obj("grd_collectibles_popup").IsShown()) << n;
    Click("anm_collectibles_big");
    play().Wait(1);
  }
  EXPECT_EQ(obj(Cell(7)).Alpha(), 1);
  EXPECT_EQ(obj("anm_collectibles_big").Alpha(), 0);

  // The next visit shows them at once.
  Leave();
  Click("spr_extra_button_collectibles");
  WaitForRoom(CollectiblesScreen::kName);
  EXPECT_FALSE(obj(Cell(2)).Playing());
  EXPECT_FALSE(obj("obj_collectibles_lock").IsInputEnabled());
}

}  // namespace
}  // namespace sb
