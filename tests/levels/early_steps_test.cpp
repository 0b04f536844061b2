#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hubs.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A step tried before one that the walkthrough puts ahead of it at the same place, as a player who keeps to
// no order may: it is refused whole, with the item left in the bar and a remark that says why, or done whole,
// with the bar, the drawing and a reload agreeing. Its place, item and zone come from its hint row.
struct EarlyStep {
  const char* what;
  const char* before;  // The step not yet done, nor any after it.
  const char* step;
  std::vector<std::string> also_done = {};
  const char* refusal = "";  // The remark of a refused step; empty where the step is done.
  bool talk = false;         // The step leads into a talk and is done at its end.
  // A part of a clip that must not be drawn afterwards: {animation, tag}.
  std::pair<const char*, const char*> not_drawn = {"", ""};
};

template <class Chapter>
class EarlySteps : public Chapter {
 protected:
  // Whether a use of the item other than this step is still to come, which keeps the item in the bar.
  bool AnotherUseOpen(const HintEntry& row, const std::string& step) const {
    for (const auto& [name, other] : this->common_impl().hint) {
      if (name != step && other.inv_obj == row.inv_obj && !this->Done(name)) return true;
    }
    return false;
  }

  void TryEarly(const EarlyStep& row) {
    SCOPED_TRACE(row.what);
    this->also_done = row.also_done;
    this->StartAt(row.before);
    const HintEntry hint = *this->common_impl().FindHint(row.step);
    if (hint.room.starts_with("rm_")) this->GoTo(hint.room);
    if (!hint.inv_obj.empty()) this->Hand(hint.inv_obj);
    if (hint.zz_gate.starts_with("inv_")) {
      this->OpenItem(hint.zz_gate);
    } else if (!hint.zz_gate.empty()) {
      this->Click(hint.zz_gate);
    }
    ASSERT_FALSE(this->Done(row.step));
    if (hint.inv_obj.empty()) {
      this->Click(hint.use_place);
    } else {
      this->Use(hint.inv_obj, hint.use_place);
    }
    this->play().Settle();
    if (row.talk) this->TalkThrough();
    const std::string refusal = row.refusal;
    if (!refusal.empty()) {
      EXPECT_FALSE(this->Done(row.step));
      EXPECT_TRUE(this->Holds(hint.inv_obj)) << "a refused item stays in the bar";
      EXPECT_TRUE(this->CanClick(hint.use_place)) << "and its place waits for it";
      EXPECT_EQ(this->obj("txt_int_blackbartext").Text(), "bbt_" + refusal);
    } else {
      EXPECT_TRUE(this->Done(row.step));
      // A click has no item; its rows ask only that the step is done, here and after a reload.
      const bool stays = AnotherUseOpen(hint, row.step);
      const auto bar_agrees = [&] { return hint.inv_obj.empty() || this->Holds(hint.inv_obj) == stays; };
      EXPECT_TRUE(bar_agrees()) << "the bar holds the item while another use of it is open";
      this->Restart();
      EXPECT_TRUE(this->Done(row.step));
      EXPECT_TRUE(bar_agrees()) << "after a reload";
    }
    if (*row.not_drawn.first) {
      EXPECT_LE(this->PartAlpha(row.not_drawn.first, row.not_drawn.second), 0)
          << row.not_drawn.second << " of " << row.not_drawn.first << " is drawn as well";
    }
    EXPECT_THAT(this->TakeProblems(), testing::IsEmpty());
  }
};

using EarlyStoryStep = EarlySteps<StoryTest>;
using EarlyBonusStep = EarlySteps<BonusTest>;

// The office from the reception on, Jacob's house and the kitchen.
TEST_F(EarlyStoryStep, IsRefusedOrDoneWhole) {
  const std::vector<EarlyStep> rows = {
      // The diary's copy lies in the fax's tray, and the diary itself comes back to the bar for Sam.
      {.what = "the diary at the fax before the pass is made",
       .before = "clk_passbase3opn",
       .step = "use_samdiary_fax3",
       .not_drawn = {"anm_fax3_diary", "page"}},
      // Sam takes it as it is; it stays in the bar for the fax.
      {.what = "the diary at Sam before it has gone through the fax",
       .before = "use_samdiary_fax3",
       .step = "use_samdiary_reception3",
       .also_done = {"use_pass3", "opn_startfax3", "win_startfax3", "clk_vidangrysam"},
       .talk = true},
      {.what = "the recorder at the cage before the pass base is taken",
       .before = "get_passbase3",
       .step = "use_readycassetterecorder"},
      {.what = "the hook on the rod before its line", .before = "use_fishingline", .step = "use_hook"},
      {.what = "the glue on the pass before its photo", .before = "use_secretaryphoto", .step = "use_glue3"},
      {.what = "the chisel at the canopy before the amulet is taken",
       .before = "get_amuletlightning",
       .step = "use_chisel"},
      {.what = "the snowball on the toy chest before the taxi",
       .before = "use_toytaxi",
       .step = "use_snowball3"},
      {.what = "the basil on the recipe before the ham", .before = "use_ham", .step = "use_basil"},
  };
  for (const EarlyStep& row : rows) TryEarly(row);
}

// The bonus chapter from the mayor's office on.
TEST_F(EarlyBonusStep, IsRefusedOrDoneWhole) {
  const std::vector<EarlyStep> rows = {
      {.what = "the builder on his plinth before the founder",
       .before = "use_cityfounderext",
       .step = "use_architectext"},
      {.what = "the moon in the portrait's frame before the sun",
       .before = "use_sunfigureext",
       .step = "use_moonfigureext"},
      {.what = "the inkwell in the desk's box before the compass",
       .before = "use_drawingcompassext",
       .step = "use_emptyinkext"},
      {.what = "the matches at the lamp before its oil", .before = "use_oilext", .step = "use_matchesext"},
  };
  for (const EarlyStep& row : rows) TryEarly(row);
}

}  // namespace
}  // namespace sb
