#include "levels/menu/rm_achievements/achievements.h"

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

constexpr char kAssets[] = "assets/levels/menu/rm_achievements/";

// The wall of badges, reached from the main menu through the extras.
class AchievementsWallTest : public MenuFixture {
 protected:
  void OpenWall() {
    Click("menu_but_extra");
    WaitForRoom("rm_extra");
    Click("spr_extra_button_achievments");
    WaitForRoom(Achievements::kName);
  }
  std::string Picture(const std::string& badge) const { return obj("spr_achievements_" + badge).Res(); }
  bool Sparkles(const std::string& badge) const { return obj("fx_achievements_" + badge).Visible(); }
};

TEST_F(AchievementsWallTest, ShowsWhatTheSaveHoldsAndSparklesOnlyOnTheFirstVisit) {
  StartAs("Ann");
  AchievementsRecord& record = profile_state().achievements;
  record.flag["mg_less_1min"] = true;
  record.counter["ho_without_hint"] = 3;
  for (int piece = 0; piece < 5; ++piece) record.miniature.at(piece) = true;
  common().SaveProfiles();
  StartAgain();
  OpenWall();

  for (const char* badge : {"mg_less_1min", "ho_without_hint_1", "ho_without_hint_3"}) {
    EXPECT_EQ(Picture(badge), std::string(kAssets) + badge) << badge;
    EXPECT_TRUE(Sparkles(badge)) << badge;
  }
  for (const char* badge : {"ho_without_hint_5", "coll_all", "ho_less_3min_1"}) {
    EXPECT_EQ(Picture(badge), std::string(kAssets) + badge + "_base") << badge;
  }
  // Dim badges answer too; an incomplete collection tells how far it has got.
  Click("spr_achievements_coll_all");
  EXPECT_EQ(obj("txt_achievements_description").ShownText(), "Miniatures found:\n5 of 12");
  // With none found yet, the count says so, and does not read as a find.
  Click("spr_achievements_puzz_all");
  EXPECT_EQ(obj("txt_achievements_description").ShownText(), "Jigsaw pieces found:\n0 of 12");
  play().Wait(1);
  EXPECT_FLOAT_EQ(obj("spr_achievements_achievement_back").Scale().x, 0.4f);
  // The grown panel lies beside the way back, not under it.
  const Rect back = obj("spr_achievements_button_main_menu").BoundsIn();
  for (const char* part : {"spr_achievements_achievement_back", "txt_achievements_description"})
    EXPECT_TRUE(obj(part).BoundsIn().Intersection(back).Empty()) << part;
  Click("spr_achievements_mg_less_1min");
  EXPECT_EQ(obj("txt_achievements_name").Text(), "str_achievement_mg_less_1min");

  Click("spr_achievements_button_main_menu");
  WaitForRoom("rm_extra");
  Click("spr_extra_button_achievments");
  WaitForRoom(Achievements::kName);
  EXPECT_FALSE(Sparkles("mg_less_1min"));
  EXPECT_EQ(Picture("mg_less_1min"), std::string(kAssets) + "mg_less_1min");
}

}  // namespace
}  // namespace sb
