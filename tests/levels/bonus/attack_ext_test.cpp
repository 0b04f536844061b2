/*
 * Checks the swim game on two levels. The first test walks the route table alone, with no game
 * running; the others swim it by clicking arrows in the bonus chapter, entered through the park's
 * gate. They read progress from the saved board, which is nothing but the number of the zone
 * reached, and compare the swimmer's position with that zone's object. Reaching the last zone by
 * arrows or by skip ends the game and leads back to the park.
 */
#include <gmock/gmock.h>

#include <string>

#include "levels/levelext/mg_attackext/route_rules.h"
#include "tests/support/chapter_game_fixture.h"

namespace sb {
namespace {

using Rules = RouteRules;

constexpr char kPark[] = "rm_catstownparkext";
constexpr char kGate[] = "gmg_catstownparkext_attackext";
constexpr char kWin[] = "win_attackext";
constexpr char kWayBack[] = "grm_attackext_catstownparkext";
constexpr char kMapLock[] = "spr_int_button_map_button_lock";
constexpr char kDice[] = "spr_catstownparkext_zz_nearlakeext_diceext";

std::string Arrow(int arrow) { return "spr_attackext_arrow_" + std::to_string(arrow); }

TEST(RouteRulesTest, TheRouteIsOneChainWithAWayOnAndAWayBack) {
  for (int zone = 1; zone <= Rules::kZones; ++zone) {
    int ways = 0;
    for (int arrow = 1; arrow <= Rules::kArrows; ++arrow) {
      const auto next = Rules::Next(zone, arrow);
      if (!next) continue;
      ++ways;
      EXPECT_EQ(std::abs(*next - zone), 1) << zone << " " << arrow;
    }
    // Zone 1 has a single way out, and the last zone none, not even back; a zone between them has
    // two.
    EXPECT_EQ(ways, zone == 1 ? 1 : zone == Rules::kZones ? 0 : 2) << zone;
  }
}

// The swim through the park's ditch, entered from the park.
class AttackExtTest : public BonusGameTest {
 protected:
  void SetUp() override {
    // The park's gate opens once the story has come so far.
    EnterGame(kWin, kPark, kGate);
  }
  int Zone() const { return Saved<Rules::Board>(kWin); }
  bool Offers(int arrow) const { return CanClick(Arrow(arrow)); }
};

TEST_F(AttackExtTest, IsSwumToTheFarBankAndThenTheLakeOpensInThePark) {
  EXPECT_FALSE(obj(kWayBack).Visible());
  EXPECT_TRUE(obj(kMapLock).Visible());
  EXPECT_TRUE(Offers(1) && !Offers(2) && !Offers(3) && !Offers(4));
  // An arrow moves the swimmer by one zone, so getting from 1 to 4 in three clicks means that all
  // three led onward.
  for (const int arrow : {1, 4, 3}) Click(Arrow(arrow));
  EXPECT_EQ(Zone(), 4);
  EXPECT_EQ(obj("obj_attackext_character").Pos(), obj("obj_attackext_zone_4").Pos());

  Restart();
  WaitForHud();
  EXPECT_FALSE(CanClick(kWayBack));
  EXPECT_EQ(obj("obj_attackext_character").Pos(), obj("obj_attackext_zone_4").Pos());
  EXPECT_TRUE(Offers(1) && Offers(2) && !Offers(3) && !Offers(4));
  for (const int arrow : {2, 1, 4, 3, 4}) Click(Arrow(arrow));
  WaitForStep(kWin);
  EXPECT_EQ(play().Room(), kPark);
  // The close-up opens over the park once it is on screen, not while the swim still shows.
  EXPECT_TRUE(subroom().IsSubRoomOpened("zz_nearlakeext"));
  EXPECT_EQ(obj(kDice).Alpha(), 1);
  EXPECT_FALSE(obj(kMapLock).Visible());
}

TEST_F(AttackExtTest, ResetsToTheFirstStakeAndSkipsToTheBank) {
  Click(Arrow(1));
  Click(Arrow(4));
  Click(kGameReset);
  EXPECT_EQ(Zone(), 1);
  EXPECT_EQ(obj("obj_attackext_character").Pos(), obj("obj_attackext_zone_1").Pos());
  // Arrow 4 was on offer in zone 2, so its absence shows that the arrows went back along with the
  // swimmer.
  EXPECT_TRUE(Offers(1) && !Offers(4));
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  WaitForStep(kWin);
  // A skip saves the last zone too, not just the win.
  EXPECT_EQ(Zone(), Rules::kZones);
  EXPECT_EQ(play().Room(), kPark);
}

}  // namespace
}  // namespace sb
