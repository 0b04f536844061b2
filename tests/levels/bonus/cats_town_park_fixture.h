#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/bonus_fixture.h"

namespace sb {

// The bonus chapter from saved games in the cats' town park, at any of its stages. Items that the places
// before it give come with the saved game, or are handed over where the test plays no further.
class CatsTownParkFixture : public BonusFixture {
 protected:
  static constexpr char kPark[] = "rm_catstownparkext";

  // A saved game in the park with every walkthrough step before `step` done, but `left_undone`, and the
  // tutorials answered.
  void ResumeAt(const std::string& step, const std::vector<std::string>& left_undone = {}) {
    if (!std::exchange(begun_, true)) BeginBonus();
    ResumeBonusAt(step, {.room = kPark, .left_undone = left_undone});
    ASSERT_EQ(play().Room(), kPark);
  }
  // An item that another place gives, unless the player holds it already.
  void Hand(const std::string& item) {
    if (!Holds(item)) Give(item);
  }

 private:
  bool begun_ = false;
};

}  // namespace sb
