#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {

// The bonus chapter taken up in Grisello's cave from a saved game in which every step before a given one
// is done and the tutorials are answered.
class CaveFixture : public BonusTest {
 protected:
  static constexpr char kCave[] = "rm_caveext";

  void SetUp() override {
    BonusTest::SetUp();
    Begin();
  }
  // All steps before `step` done except `left_undone`; `edit` may change the saved game further.
  void ResumeAt(const std::string& step, const std::vector<std::string>& left_undone = {},
                const std::function<void(Progress&)>& edit = {}) {
    not_done = left_undone;
    edit_profile = [this, edit](ProfileState&) {
      if (edit) edit(ChapterProgress());
    };
    StartAt(step, kCave);
    ASSERT_EQ(play().Room(), kCave);
  }
  // The white key comes from the tailor's house: a saved game in which it went into its keyhole already.
  static void WhiteKeyUsed(Progress& bonus) { bonus.steps["use_whitekeyext"] = {.done = true}; }
};

}  // namespace sb
