#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// The bonus chapter taken up in Juscelina's house, with what the street outside gives handed over.
class JuscelinasHouseBotTest : public BonusTest {
 protected:
  void ResumeAt(const std::string& step) {
    Begin();
    keep_steps = true;
    SaveAt(step);
    Restart();
    GoTo("rm_juscelinashouseext");
  }
  void Give(const std::string& item) { interface().InventoryItemAdd("inv_" + item); }
  bool PlayTo(const std::string& step) { return sb::PlayTo(play(), step, {}); }
};

TEST_F(JuscelinasHouseBotTest, TheBotPlaysTheHouseFromHerFirstWordsToTheTailorsPhoto) {
  ResumeAt("opn_juscelinashouseext");
  Give("evidenceext");
  Give("angelext");
  EXPECT_TRUE(PlayTo("get_tailorphotoext"));
  std::vector<std::string> stretch = BonusWalkthrough();
  stretch.erase(stretch.begin(), std::ranges::find(stretch, "opn_juscelinashouseext"));
  stretch.erase(std::ranges::find(stretch, "clk_brokengnomeextopn"), stretch.end());
  for (const std::string& step : stretch) EXPECT_TRUE(Done(step)) << step;
}

// It turns the angels by the pointer, as the sampler shows them: every board on the way is saved, where a
// skip would save none but the last.
TEST_F(JuscelinasHouseBotTest, TheBotTurnsTheAngelsWithoutSkipping) {
  ResumeAt("use_nimbusext");
  Give("nimbusext");
  std::set<AngelRules::Board> saved;
  const auto watch = [&] {
    const ProgressEntry* win = cmn().FindEntry("win_rockingchairext");
    AngelRules::Board board{};
    if (win && FromSaved(win->state, board)) saved.insert(board);
    return false;
  };
  EXPECT_TRUE(sb::PlayTo(play(), "win_rockingchairext", {.interrupt = watch}));
  // The fewest presses that solve it are seven, each leaving a board of its own.
  EXPECT_GE(saved.size(), 6U);
}

}  // namespace
}  // namespace sb
