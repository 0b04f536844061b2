#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"
#include "levels/levelext/mg_embroideryext/stitch_rules.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"
#include "tests/game/interface/hud/hud_fixture.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// A bonus mini-game replayed alone, as the extras do, in a level that has no replay host of its own.
class BonusReplayTest : public GameFixture {
 protected:
  void StartReplay(const std::string& game) {
    progress_type = ProgressType::kScr;
    places = {game};
    steps = {"win_" + game.substr(3)};
    set_up_level = [this] { AddHud(interface()); };
    const Callback skip_menu = set_up_menu;
    set_up_menu = [this, skip_menu] {
      if (menu_visits_++ == 0) skip_menu();
    };
    Start();
  }
  bool BackInMenu() const { return menu_visits_ > 1; }
  // Quits and replays the game again.
  void ReplayAgain() {
    menu_visits_ = 0;
    Restart();
  }

 private:
  int menu_visits_ = 0;
};

TEST_F(BonusReplayTest, AWonReplayGoesBackToTheMenuAndForgetsItsBoard) {
  StartReplay("mg_attackext");
  ASSERT_EQ(play().Room(), "mg_attackext");
  EXPECT_FALSE(obj("spr_int_button_map_button_lock").Visible()) << "the map stays free in a replay";
  for (const int arrow : {1, 4, 3, 2, 1, 4, 3, 4}) {
    Click("spr_attackext_arrow_" + std::to_string(arrow));
    if (BackInMenu()) break;
  }
  EXPECT_TRUE(BackInMenu());
  const ProgressEntry* win = profile_state().Of(ProgressType::kScr).Find("win_attackext");
  EXPECT_TRUE(win == nullptr || (!win->done && win->state.IsNothing()));
  EXPECT_TRUE(profile_state().is_scr);
}

// Each game's board as a profile might hold it, damaged: it starts afresh, with one warning.
struct DamagedBoard {
  const char* game;
  SavedValue board;
};

class DamagedBoardTest : public BonusReplayTest, public testing::WithParamInterface<DamagedBoard> {};

TEST_P(DamagedBoardTest, StartsAfreshWithOneWarning) {
  StartReplay(GetParam().game);
  const std::string win = steps.front();
  // A replay is not saved as it is left, so the record is written as the board is planted.
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kScr, win, GetParam().board, [this] { ReplayAgain(); }),
              testing::SizeIs(1));
  EXPECT_EQ(play().Room(), GetParam().game);
  EXPECT_FALSE(cmn().IsEventDone(win));
}

INSTANTIATE_TEST_SUITE_P(
    EachGame, DamagedBoardTest,
    testing::Values(
        // The ball at a ring whose gap the cats hold under it: no swap could leave it there.
        DamagedBoard{"mg_ancientriddleext", ToSaved(BalanceRules::Board{2, {1, 2, 3, 4}})},
        DamagedBoard{"mg_attackext", ToSaved(12)},
        DamagedBoard{"mg_embroideryext", ToSaved(std::vector<int>{1, 1, 1})},
        // Every box placed, and yet the round of the boxes.
        DamagedBoard{"mg_placinggiftsext", ToSaved(GiftRules::Board{{1, 1, 1, 1, 1}, GiftRules::kBoxes})}));

}  // namespace
}  // namespace sb
