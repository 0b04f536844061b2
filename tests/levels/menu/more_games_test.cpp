/*
 * Opens other games from the showcase, by the carousel's Play after each arrow and by a picture,
 * and checks which links come out and in what order.
 */
#include <string>

#include "tests/levels/menu/menu_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
// The showcase of other games, opened from the main menu's gear.
using MoreGamesTest = MenuFixture;

TEST_F(MoreGamesTest, TheCarouselAndTheShowcaseOpenTheirOwnGames) {
  for (const std::string game : {"reef", "orchard", "post"}) {
    options.config.Set("moregames." + game + ".win_ce", "https://example.org/" + game);
  }
  StartAs("Ann");
  Click("menu_but_gear");
  Click("menu_but_showcase");
  for (const char* arrow : {"spr_moregames_button_arrow_left", "spr_moregames_button_arrow_right"}) {
    Click(arrow);
    play().Wait(0.4f);
    Click("btn_moregames_button_play");
  }
  // Two clicks here add a single link, the one for post: ElementsAre takes exactly three, so a
  // fourth would fail.
  Click("spr_moregames_simplegame_4");
  Click("spr_moregames_simplegame_4");
  EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/reef", "https://example.org/orchard",
                                         "https://example.org/post"));
}

}  // namespace
}  // namespace sb
