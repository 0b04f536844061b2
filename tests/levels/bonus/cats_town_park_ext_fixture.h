#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// The bonus chapter from saved games in the cats' town park, at any of its stages. Items that the places
// before it give come with the saved game, or are handed over where the test plays no further.
class CatsTownParkFixture : public BonusTest {
 protected:
  static constexpr char kPark[] = "rm_catstownparkext";

  // A saved game in the park with every walkthrough step before `step` done, but `left_undone`, and the
  // tutorials answered.
  void ResumeAt(const std::string& step, const std::vector<std::string>& left_undone = {}) {
    not_done = left_undone;
    StartAt(step, kPark);
    ASSERT_EQ(play().Room(), kPark);
  }
};

}  // namespace sb
