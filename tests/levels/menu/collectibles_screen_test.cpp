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
  // Whether the label shows `text` at the place of case `n`, drawn beneath the large view.
  testing::AssertionResult LabelShown(const std::string& text, int n) const {
    const Vec2 at{164 + 230 * static_cast<float>((n - 1) % 4), 240 + 225 * static_cast<float>((n - 1) / 4)};
    const std::vector<std::string> order = obj(CollectiblesScreen::kName).Children();
    const auto place = [&](const std::string& name) {
      return std::ranges::find(order, name) - order.begin();
    };
    for (const char* part : {"grd_collectibles_popup", "txt_collectibles_popup"}) {
      if (!obj(part).IsShown() || obj(part).Alpha() < 1)
        return testing::AssertionFailure() << part << " hidden";
      if (obj(part).Pos() != at) return testing::AssertionFailure() << part << " away from its case";
      if (place(part) > place("anm_collectibles_big"))
        return testing::AssertionFailure() << part << " over the large view";
    }
    if (obj("txt_collectibles_popup").Text() != text)
      return testing::AssertionFailure() << "the label reads " << obj("txt_collectibles_popup").Text();
    return testing::AssertionSuccess();
  }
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

  // The large view names it in its own heading, and the case's label stays up over it; a case beside the
  // view still takes the label when the pointer enters it.
  for (const int n : {7, 9}) {
    Click(Cell(n));
    play().Wait(1);
    EXPECT_EQ(obj("txt_collectibles_coll").Text(), "str_collectibles_" + std::to_string(n));
    EXPECT_EQ(obj("anm_collectibles_big").Alpha(), 1);
    EXPECT_TRUE(LabelShown("str_collectibles_" + std::to_string(n), n)) << n;
    play().Move(Cell(12));
    EXPECT_TRUE(LabelShown("str_collectibles_12", 12)) << n;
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

// Each miniature opens large under its name, clear of it, with the label of its case beneath the view; a
// press on the view where the label lies under it, or on the miniature, closes the view.
TEST_F(CollectiblesScreenTest, EachMiniatureOpensLargeClearOfItsName) {
  StartAs("Ann");
  for (int n = 1; n <= 12; ++n) profile_state().achievements.miniature.at(n - 1) = true;
  common().SaveProfiles();
  StartAgain();
  OpenScreen();
  play().Wait(3);  // The reveals.
  for (int n = 1; n <= 12; ++n) {
    Click(Cell(n));
    play().Wait(1);
    ASSERT_EQ(obj("anm_collectibles_big").Alpha(), 1) << n;
    const Rect title = obj("txt_collectibles_coll").BoundsIn();
    const Rect figure = obj("spr_collectibles_big_" + std::to_string(n)).BoundsIn();
    EXPECT_GT(figure.w, 0) << n;
    EXPECT_TRUE(title.Intersection(figure).Empty())
        << n << ": the name ends at " << title.y + title.h << ", the miniature starts at " << figure.y;
    EXPECT_TRUE(LabelShown("str_collectibles_" + std::to_string(n), n)) << n;
    const Rect label = obj("grd_collectibles_popup").BoundsIn();
    const Vec2 on_label{label.x + label.w / 2, label.y + label.h / 2};
    const Vec2 press = obj("anm_collectibles_big").BoundsIn().Contains(on_label)
                           ? on_label
                           : Vec2{figure.x + figure.w / 2, figure.y + figure.h / 2};
    Click(press);
    play().Wait(1);
    EXPECT_EQ(obj("anm_collectibles_big").Alpha(), 0)
        << n << " still open after a press at " << press.x << "," << press.y;
    EXPECT_EQ(obj(Cell(n)).Alpha(), 1) << n;
  }
}

}  // namespace
}  // namespace sb
