/*
 * Puts the player into a bonus chapter search without going through the menu's screens. The menu
 * set-up is replaced by a step that loads the saved profile, or builds and saves one on the first
 * start, and then switches to the chapter. Enter names the scene before starting, because the new
 * game's room and step names are derived from it.
 */
#include "tests/levels/bonus/bonus_search_fixture.h"

#include "engine/platform/profile_store.h"
#include "game/core/names.h"
#include "game/hubs.h"

namespace sb {

BonusSearchFixture::BonusSearchFixture() {
  set_up_menu = [this] {
    common().is_inmenunow = true;
    // Loading fails only while nothing is saved, so a restart keeps the progress of the running
    // test.
    if (!common().LoadProfile()) BeginBonusGame();
    common().LevelSwitch("levelext");
  };
}

void BonusSearchFixture::BeginBonusGame() {
  engine().platform.profiles.AddPlayer(kPlayer);
  common().ProfileSet(kPlayer, /*skip_check=*/true);
  profile_state().Of(ProgressType::kStd).common.gamewin = true;
  profile_state().currentprogress = ProgressType::kExt;
  Progress& bonus = profile_state().Of(ProgressType::kExt);
  bonus.common.gamestart = true;
  bonus.common.chapter = "levelext";
  bonus.common.currentroom = Owner();
  for (const std::string tutorial : {"tutorial_question", "tutorial_mg2"}) bonus.steps[tutorial].done = true;
  // A test may prepare the search's own record; the scene's opening step is then marked done as
  // well, so that the two agree.
  if (saved_win) {
    bonus.steps["opn_" + Word()] = {.done = true};
    saved_win(bonus.steps["win_" + Word()]);
  }
  common().SaveProfiles();
}

// A failed assertion here ends only this function, and the calling test runs on.
void BonusSearchFixture::Enter(const std::string& owner, const std::string& word) {
  SetScene(owner, word);
  Start();
  GoTo(Scene());
  ASSERT_EQ(play().Room(), Scene());
}

void BonusSearchFixture::Restart() {
  GameFixture::Restart();
  play().Settle();
}

bool BonusSearchFixture::Done(const std::string& step) const {
  return profile_state().Of(ProgressType::kExt).IsDone(step);
}

bool BonusSearchFixture::Holds(const std::string& item) const { return interface().InventoryHolds(item); }

}  // namespace sb
