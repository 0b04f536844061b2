#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/bonus_fixture.h"

namespace sb {

// The bonus chapter taken up in Grisello's cave from a saved game in which every step before a given one
// is done and the tutorials are answered.
class CaveFixture : public BonusFixture {
 protected:
  static constexpr char kCave[] = "rm_caveext";

  void SetUp() override {
    BonusFixture::SetUp();
    BeginBonus();
  }
  // All steps before `step` done except `not_done`; `edit` may change the saved game further.
  void ResumeAt(const std::string& step, const std::vector<std::string>& not_done = {},
                const std::function<void(Progress&)>& edit = {}) {
    ResumeBonusAt(step, {.room = kCave, .left_undone = not_done, .edit = edit});
    ASSERT_EQ(play().Room(), kCave);
  }
  // The white key comes from the tailor's house: a saved game in which it went into its keyhole already.
  static void WhiteKeyUsed(Progress& bonus) { bonus.steps["use_whitekeyext"] = {.done = true}; }
};

}  // namespace sb
