/*
 * Plants damaged "win_" entries in the saved progress of both chapters and checks that the search
 * starts afresh with a single warning. The rows of one table give the scene, the edit to its entry
 * and the objects that must outlive it. One loop then enters each scene, plants the edit, restarts
 * so that the entry is read back, and inspects the record and the room. The game is taken down
 * after every row, so no row sees the progress of the one before.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

using SavedSearchTest = StorySearchTest;

// A saved search of either chapter out of shape, where it is found, and what the scene still holds after it:
// a saved list naming anything but the scene's own finds, or one twice, would have the scene delete it.
struct BadSave {
  const Chapter& (*chapter)();
  const char* owner;
  const char* word;
  // Works on the entry in place. It may set single fields or assign a whole new entry, as the rows
  // that use Started do.
  std::function<void(ProgressEntry&)> edit;
  // Left out by the bonus rows; for them only the warning and the record are checked.
  std::vector<std::string> kept;
};

// Started({}) is an entered search with nothing found, so whatever is wrong with such a row lies
// in its state or extra.
ProgressEntry Started(std::vector<FoundRecord> found) { return {.start = true, .found = std::move(found)}; }

// The lock's two boards, neither solved, with the balls in these cups.
SavedValue LockBoards(const std::vector<int>& cups) {
  SavedValue colours = SavedValue::Record();
  colours.Set("win", false);
  std::vector<SavedValue> slots(cups.begin(), cups.end());
  SavedValue balls = SavedValue::Record();
  // Each ball gets one list entry holding its cup: LockBoards({1, 1, 2, 3}) saves four balls, two
  // of them in cup 1.
  balls.Set("win", false);
  balls.Set("state", SavedValue::List(slots));
  SavedValue boards = SavedValue::Record();
  boards.Set("fff", colours);
  boards.Set("lll", balls);
  return boards;
}

TEST_F(SavedSearchTest, ASavedSearchOutOfShapeStartsAgainWithOneWarning) {
  const auto page = [](int number) {
    SavedValue fields = SavedValue::Record();
    fields.Set("level", number);
    return fields;
  };
  const BadSave kBadSaves[] = {
      {StoryChapter,
       "tailorshop2",
       "fabrics2",
       [](ProgressEntry& win) {
         win.start = true;
         win.found = {
             {.task = "aaa", .item = "gho_tailorshop2_fabrics2", .object = "gho_tailorshop2_fabrics2"}};
       },
       {"gho_tailorshop2_fabrics2", "spr_fabrics2_aaa"}},
      {StoryChapter,
       "mayusapartment3",
       "indarkness3",
       [](ProgressEntry& win) {
         win.start = true;
         win.found = {{.task = "aaa", .object = "spr_indarkness3_aaa"},
                      {.task = "aaa", .object = "spr_indarkness3_aaa"}};
       },
       {"spr_indarkness3_aaa"}},
      {BonusChapter, "outsidehouseext", "basementext",
       [](ProgressEntry& win) { win = Started({{.task = "aaa", .object = "spr_frostext_aaa"}}); }},
      {BonusChapter, "entrypointext", "frostext",
       [](ProgressEntry& win) {
         win = Started(
             {{.task = "bbb", .object = "spr_frostext_bbb"}, {.task = "bbb", .object = "spr_frostext_bbb"}});
       }},
      {BonusChapter, "caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         // Nothing is found here, so the level number 9 is the only thing out of shape.
         win = Started({});
         win.extra = page(9);
       }},
      {BonusChapter, "caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         // Level 1 is where a fresh start stands, so it is the find ggg beside it that makes this
         // entry unfit.
         win = Started({{.task = "ggg", .object = "spr_grisellostoryext_ggg"}});
         win.extra = page(1);
       }},
      {BonusChapter, "outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         win = Started({});
         win.state = LockBoards({1, 1, 2, 3});
       }},
      {BonusChapter, "outsideparkext", "sophisticatedlockext", [](ProgressEntry& win) { win = Started({}); }},
      {BonusChapter, "outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         win = Started({{.task = "aaa", .object = "spr_sophisticatedlockext_aaa"}});
         win.state = LockBoards({1, 2, 3, 4});
         // The cups are all different here; the key flag is set although neither board is solved.
         win.extra = SavedValue::Record();
         win.extra.Set("dropkey", true);
       }},
  };
  for (const BadSave& bad : kBadSaves) {
    SCOPED_TRACE(bad.word);
    PlayChapter(bad.chapter());
    Enter(bad.owner, bad.word);
    EXPECT_THAT(
        WarningsAfterPlanting(bad.chapter().progress, "win_" + Word(), bad.edit, [this] { Restart(); }),
        testing::SizeIs(1));
    for (const std::string& object : bad.kept) EXPECT_TRUE(obj(object).Exists()) << object;
    EXPECT_TRUE(Record().found.empty());
    // Compared as a std::string, because == on two char pointers would compare addresses.
    if (std::string(bad.word) == "grisellostoryext") {
      EXPECT_EQ(Record().extra["level"].Number(), 1);
    }
    if (std::string(bad.word) == "sophisticatedlockext") {
      EXPECT_FALSE(Record().extra["dropkey"].Flag());
      // One row plants no state at all, so its four balls can only come from boards that the scene
      // set up itself.
      EXPECT_EQ(Record().state["lll"]["state"].Items().size(), 4U);
      EXPECT_TRUE(CanClick("obj_sophisticatedlockext_unmark_lll1"));
    }
    // The test framework calls TearDown once more after the body, so it has to bear being called
    // twice.
    TearDown();
  }
}

}  // namespace
}  // namespace sb
