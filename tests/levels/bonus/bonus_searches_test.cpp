#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/hud/int_button_task.h"
#include "game/script/hidden_object_scene.h"
#include "game/toolkit/sound_effects.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A saved search out of shape, and where it is found.
struct BadSave {
  const char* owner;
  const char* word;
  std::function<void(ProgressEntry&)> edit;
};

ProgressEntry Started(std::vector<FoundRecord> found) { return {.start = true, .found = std::move(found)}; }

// The lock's two boards, neither solved, with the balls in these cups.
SavedValue LockBoards(const std::vector<int>& cups) {
  SavedValue colours = SavedValue::Record();
  colours.Set("win", false);
  std::vector<SavedValue> slots(cups.begin(), cups.end());
  SavedValue balls = SavedValue::Record();
  balls.Set("win", false);
  balls.Set("state", SavedValue::List(slots));
  SavedValue boards = SavedValue::Record();
  boards.Set("fff", colours);
  boards.Set("lll", balls);
  return boards;
}

TEST_F(BonusSearchTest, ASavedSearchOutOfShapeStartsAgainWithOneWarning) {
  const auto page = [](int number) {
    SavedValue fields = SavedValue::Record();
    fields.Set("level", number);
    return fields;
  };
  const BadSave kBadSaves[] = {
      {"outsidehouseext", "basementext",
       [](ProgressEntry& win) { win = Started({{.task = "aaa", .object = "spr_frostext_aaa"}}); }},
      {"entrypointext", "frostext",
       [](ProgressEntry& win) {
         win = Started(
             {{.task = "bbb", .object = "spr_frostext_bbb"}, {.task = "bbb", .object = "spr_frostext_bbb"}});
       }},
      {"caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         win = Started({});
         win.extra = page(9);
       }},
      {"caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         win = Started({{.task = "ggg", .object = "spr_grisellostoryext_ggg"}});
         win.extra = page(1);
       }},
      {"outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         win = Started({});
         win.state = LockBoards({1, 1, 2, 3});
       }},
      {"outsideparkext", "sophisticatedlockext", [](ProgressEntry& win) { win = Started({}); }},
      {"outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         win = Started({{.task = "aaa", .object = "spr_sophisticatedlockext_aaa"}});
         win.state = LockBoards({1, 2, 3, 4});
         win.extra = SavedValue::Record();
         win.extra.Set("dropkey", true);
       }},
  };
  for (const BadSave& bad : kBadSaves) {
    SCOPED_TRACE(bad.word);
    Enter(bad.owner, bad.word);
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, "win_" + Word(), bad.edit, [this] { Restart(); }),
                testing::SizeIs(1));
    EXPECT_TRUE(Record().found.empty());
    if (std::string(bad.word) == "grisellostoryext") {
      EXPECT_EQ(Record().extra["level"].Number(), 1);
    }
    if (std::string(bad.word) == "sophisticatedlockext") {
      EXPECT_FALSE(Record().extra["dropkey"].Flag());
      EXPECT_EQ(Record().state["lll"]["state"].Items().size(), 4U);
      EXPECT_TRUE(CanClick("obj_sophisticatedlockext_unmark_lll1"));
    }
    TearDown();
  }
}

}  // namespace
}  // namespace sb
