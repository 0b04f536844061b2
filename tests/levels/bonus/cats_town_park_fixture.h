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
// before it give come with the saved game; those of places not built yet are handed over.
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
  // An item that a place not built yet gives: a picture in the bar stands in for its own until that place
  // brings it, and a drop of it is used as any item's.
  void Hand(const std::string& item) {
    static constexpr Rect kItemRect = {-50, -50, 100, 100};
    if (Holds(item)) return;
    if (!obj("inv_" + item).Exists()) {
      scene()
          .Create("inv_" + item, ObjectKind::kSprite, "levelext_inv_hub")
          .SetInputRect(kItemRect)
          .On(Event::kDrop, [this](const PointerEvent& event) { cmn().UseItem(event.sender); });
    }
    Give(item);
  }

 private:
  bool begun_ = false;
};

}  // namespace sb
