/*
 * Loads one place at a time into an otherwise bare level, raises the events of the whole story
 * walkthrough there, and checks that the place ends up finished. Loading has to come first, since
 * the later checks read the hint rows and objects as those events left them. Rooms are then also
 * entered, and the zz_ zones named in their hints are opened and closed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level/places.h"
#include "levels/level/walkthrough.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

std::vector<std::string> FirstChapterPlaces() {
  std::vector<std::string> places = StoryPlaceNames();
  // Relies on the list's order: everything from rm_townsquare2 on is dropped, and if that name
  // were missing nothing would be.
  places.erase(std::ranges::find(places, "rm_townsquare2"), places.end());
  return places;
}

// One place in a level that has neither its chapter, its neighbours nor an inventory bar.
class StandalonePlace : public GameFixture, public testing::WithParamInterface<std::string> {
 protected:
  // The record knows no step until it is raised, so handlers also meet steps that it has never heard of.
  void LoadFinished() {
    progress_type = ProgressType::kExp;
    Start();
    cmn().LoadStandalone([&] {
      ASSERT_NE(common().InitPlaceModule("level", GetParam()), nullptr);
      for (const std::string& step : StoryWalkthrough()) {
        cmn().ActiveProgress().steps[step] = {.done = true, .start = true};
        // Raises four events per step, so get_x gives get_x, get_x_inv, get_x_beg and get_x_end,
        // in that order.
        for (const char* phase : {"", "_inv", "_beg", "_end"}) cmn().CallEventHandler(step + phase);
      }
    });
    EXPECT_EQ(cmn().QueuedHandlerCount(), 0u);
  }

  void ExpectNothingLeftToDo() {
    // Without rows the loop below would pass having checked nothing.
    EXPECT_FALSE(common_impl().hint.empty());
    for (const auto& [step, row] : common_impl().hint) {
      if (row.type == HintType::kWin) continue;
      // A take counts as finished when its object no longer accepts input, another step when its
      // place of use does not.
      EXPECT_FALSE(obj(row.type == HintType::kGet ? row.get_obj : row.use_place).Input()) << step;
    }
  }

  void VisitWithItsZones() {
    cmn().GotoRoom(GetParam());
    play().Settle();
    ASSERT_EQ(play().Room(), GetParam());
    for (const auto& [step, row] : common_impl().hint) {
      if (!row.zz.starts_with("zz_")) continue;
      cmn().GotoSubRoom(row.zz);
      play().Settle();
      EXPECT_EQ(common().GetCurrentSubRoom(), row.zz);
      ld().CloseSubRoom();
      play().Settle();
    }
  }
};

TEST_P(StandalonePlace, EndsFinishedWithAllItsEventsRaised) {
  LoadFinished();
  ExpectNothingLeftToDo();
  if (GetParam().starts_with("rm_")) VisitWithItsZones();
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, StandalonePlace, testing::ValuesIn(FirstChapterPlaces()),
                         [](const auto& place) { return place.param; });
INSTANTIATE_TEST_SUITE_P(SecondChapter, StandalonePlace, testing::Values("rm_townsquare2", "rm_townpark2"),
                         [](const auto& place) { return place.param; });
INSTANTIATE_TEST_SUITE_P(ThirdChapter, StandalonePlace,
                         testing::Values("rm_outsideentrance3", "rm_mayusapartment3"),
                         [](const auto& place) { return place.param; });

}  // namespace
}  // namespace sb
