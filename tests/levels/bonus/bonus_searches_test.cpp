/*
 * Plays the bonus chapter's hidden-object scenes through clicks, restarts them from disk and
 * checks what is kept. Two kinds of ending are covered: the basement hands over its reward when
 * the win dialog closes, while the frost scene leaves by itself. Damaged records are planted and
 * must lead to a fresh search with a single warning. A parameterised test then presses the finds
 * of each scene on the narrowest screen.
 */
#include <gmock/gmock.h>

#include <algorithm>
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

bool IsPlaying(const Engine& engine, const std::string& sound) {
  return engine.audio.IsPlaying(SoundFile(sound));
}

// How often the sound device was asked to start a sound whose file name holds `sound`.
long Starts(const std::vector<std::string>& started, const std::string& sound) {
  return std::ranges::count_if(
      started, [&](const std::string& file) { return file.find(sound) != std::string::npos; });
}

// Stops after five of twelve finds, leaves and restarts, so the scene has to rebuild itself from
// the saved record. The win is then checked in two stages, since the step is done before the item
// is given.
TEST_F(BonusSearchTest, TheBasementResumesWithItsFindsGoneAndOnlyTheDialogsCloseGivesTheKnocker) {
  Enter("outsidehouseext", "basementext");
  EXPECT_TRUE(Done("opn_basementext"));
  Find({"aaa", "bbb", "ccc", "ddd", "eee"});
  Click("grm_basementext_outsidehouseext");
  EXPECT_EQ(play().Room(), "rm_outsidehouseext");

  Restart();
  ASSERT_EQ(play().Room(), "rm_outsidehouseext");
  GoTo(Scene());
  ASSERT_EQ(play().Room(), Scene());
  EXPECT_EQ(Record().found.size(), 5U);
  for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  // The hint must pick one object that can still be clicked, not one of the five already taken.
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1U);
  EXPECT_TRUE(CanClick(hinted.front())) << hinted.front();

  // Eleven finds are not enough; the win comes with the twelfth.
  Find({"fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  EXPECT_FALSE(Done("win_basementext"));
  Find({"lll"});
  WaitFor("obj_int_dialog_ho_exit");
  EXPECT_TRUE(Done("win_basementext"));
  // With the dialog still open the win is saved and the player's room is already the owner, but
  // the knocker is not yet held. It arrives only when the dialog is closed.
  EXPECT_FALSE(Holds("inv_doorknockerext"));
  EXPECT_EQ(profile_state().Of(ProgressType::kExt).common.currentroom, "rm_outsidehouseext");
  CloseWinDialog();
  EXPECT_EQ(play().Room(), "rm_outsidehouseext");
  EXPECT_TRUE(Holds("inv_doorknockerext"));
  EXPECT_FALSE(obj(Gate()).Exists());
}

TEST_F(BonusSearchTest, ASearchThatEndsWithItsDialogPlaysItsFanfareOnce) {
  Enter("outsidehouseext", "basementext");
  Find({"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  // A reference to the device's running log, so each later count includes the sounds started
  // since. The counts go 0 after eleven finds, 1 after the twelfth, and still 1 once the dialog
  // has closed.
  const std::vector<std::string>& started = play().GetPlatform().audio.started;
  EXPECT_EQ(Starts(started, "aud_ho_win"), 0);
  Find({"lll"});
  WaitFor("obj_int_dialog_ho_exit");
  play().Settle();
  EXPECT_EQ(Starts(started, "aud_ho_win"), 1);
  CloseWinDialog();
  EXPECT_EQ(Starts(started, "aud_ho_win"), 1);
}

// Each find here is replaced by a twin that stays in the picture, so a resumed scene must show the
// twins of earlier finds with their glitter already full, while a new find fades its glitter in.
TEST_F(BonusSearchTest, TheFrostLeavesAnIceTwinForEachFindAndEndsByItselfWithItsFanfare) {
  Enter("entrypointext", "frostext");
  const auto twin = [&](const char* key) { return obj(Object(key) + "_double"); };
  const auto glitter = [&](const char* key) { return obj(Object(key) + "_double_add"); };
  EXPECT_FALSE(twin("aaa").Visible());
  Find({"aaa", "bbb", "ccc"});
  EXPECT_TRUE(twin("ccc").Visible());

  // The player quit inside the scene and must come back inside it, unlike in the basement test,
  // where the player had left first.
  Restart();
  ASSERT_EQ(play().Room(), Scene());
  for (const char* key : {"aaa", "bbb", "ccc"}) {
    EXPECT_EQ(obj(Object(key)).Alpha(), 0) << key;
    EXPECT_FALSE(CanClick(Object(key))) << key;
    EXPECT_TRUE(twin(key).Visible()) << key;
    EXPECT_EQ(glitter(key).Alpha(), 1) << key;
  }
  // A new find shows its twin at once and lets its glitter come up over a second.
  WaitFor(Object("ddd"));
  // Clicked directly and sampled after half a second, when a one-second fade stands near 0.5; the
  // bounds of 0.2 and 0.8 leave room for frame timing.
  play().Click(Object("ddd"));
  play().Wait(0.5);
  EXPECT_TRUE(twin("ddd").Visible());
  EXPECT_GT(glitter("ddd").Alpha(), 0.2);
  EXPECT_LT(glitter("ddd").Alpha(), 0.8);
  play().Settle();

  Find({"eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk"});
  WaitFor(Object("lll"));
  play().Click(Object("lll"));
  EXPECT_TRUE(IsPlaying(engine(), "reserved/aud_ho_win"));
  play().WaitUntil([&] { return Done("win_frostext"); }, "the win");
  // The scene ends by itself: no dialog, and the player is held for a moment, already saved at the exit.
  EXPECT_FALSE(obj("obj_int_dialog_ho_exit").IsShown());
  // The saved room is already the exit while the player still stands in the scene, so quitting
  // during this pause would not lead back into a finished search.
  EXPECT_EQ(profile_state().Of(ProgressType::kExt).common.currentroom, "rm_entrypointext");
  EXPECT_TRUE(interface().IsInputLocked());
  play().WaitUntil([&] { return play().Room() == "rm_entrypointext"; }, "the way back");
  play().Settle();
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_FALSE(interface().IsInputLocked());
  // Without a dialog, a remark says that the search is over.
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_win_frostext");
}

// A saved search out of shape, and where it is found.
struct BadSave {
  const char* owner;
  const char* word;
  std::function<void(ProgressEntry&)> edit;
};

// A record of a search under way, with the given finds and no board or extra fields; callers add
// those where a scene needs them.
ProgressEntry Started(std::vector<FoundRecord> found) { return {.start = true, .found = std::move(found)}; }

// The lock's two boards, neither solved, with the balls in these cups.
SavedValue LockBoards(const std::vector<int>& cups) {
  // Builds the saved form of both boards, keyed by the tasks they belong to: "fff" for the colours
  // and "lll" for the balls, whose "state" lists one cup number per ball.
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

// Plants each damaged record, restarts and expects one warning and an empty search. The checks
// after that look at the scene's own fields, which must be back at their starting values too.
TEST_F(BonusSearchTest, ASavedSearchOutOfShapeStartsAgainWithOneWarning) {
  const auto page = [](int number) {
    SavedValue fields = SavedValue::Record();
    fields.Set("level", number);
    return fields;
  };
  // The first case names an object of the frost scene in the basement's record; the others break a
  // rule within their own scene.
  const BadSave kBadSaves[] = {
      {"outsidehouseext", "basementext",
       [](ProgressEntry& win) { win = Started({{.task = "aaa", .object = "spr_frostext_aaa"}}); }},
      {"entrypointext", "frostext",
       [](ProgressEntry& win) {
         // The same find is recorded twice.
         win = Started(
             {{.task = "bbb", .object = "spr_frostext_bbb"}, {.task = "bbb", .object = "spr_frostext_bbb"}});
       }},
      {"caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         // The page number 9 is out of range, although the list of finds is in order.
         win = Started({});
         win.extra = page(9);
       }},
      {"caveext", "grisellostoryext",
       [&](ProgressEntry& win) {
         // The page number is valid by itself, but does not fit with "ggg" being found already.
         win = Started({{.task = "ggg", .object = "spr_grisellostoryext_ggg"}});
         win.extra = page(1);
       }},
      {"outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         // Cup 1 is listed twice, so two balls would share it and cup 4 would stay empty.
         win = Started({});
         win.state = LockBoards({1, 1, 2, 3});
       }},
      {"outsideparkext", "sophisticatedlockext", [](ProgressEntry& win) { win = Started({}); }},
      {"outsideparkext", "sophisticatedlockext",
       [](ProgressEntry& win) {
         // The boards are well formed here, with each cup used once; it is the dropkey flag that
         // does not fit a search with a single find.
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
    // The lock must have rebuilt its boards as well: four balls in place, the flag off and a
    // ball's mark clickable.
    if (std::string(bad.word) == "sophisticatedlockext") {
      EXPECT_FALSE(Record().extra["dropkey"].Flag());
      EXPECT_EQ(Record().state["lll"]["state"].Items().size(), 4U);
      EXPECT_TRUE(CanClick("obj_sophisticatedlockext_unmark_lll1"));
    }
    // Ends this game so that the next case can start its own on the same fixture. The test
    // framework calls TearDown once more after the body, so it has to bear being called again.
    TearDown();
  }
}

// On the narrowest screen, the field's own width, every find of the bonus chapter's searches is in reach as
// the search brings it on. The lock's two boards give their finds only when solved.
struct BonusNarrowSearch {
  std::string owner;
  std::string word;
  // How many finds can be pressed, by default one for each task key. The lock expects 10, the
  // twelve keys less "fff" and "lll", which wait behind its boards.
  size_t reached = kTaskKeys.size();
};

// Found by googletest through argument-dependent lookup, so a failure names the scene instead of
// dumping the struct's bytes.
void PrintTo(const BonusNarrowSearch& search, std::ostream* out) { *out << search.word; }

class BonusSearchOnANarrowScreen : public BonusSearchTest,
                                   public testing::WithParamInterface<BonusNarrowSearch> {};

TEST_P(BonusSearchOnANarrowScreen, KeepsEveryFindInReach) {
  // Set before Enter, which starts the game with these options.
  options.screen_size = kFieldSize;
  Enter(GetParam().owner, GetParam().word);
  const Reach reach = PressEveryFindInTurn();
  EXPECT_THAT(reach.out_of_reach, testing::IsEmpty());
  EXPECT_EQ(reach.pressed.size(), GetParam().reached);
}

// The scene's word becomes the test's name, so it must be unique in this list and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Searches, BonusSearchOnANarrowScreen,
                         testing::Values(BonusNarrowSearch{"outsidehouseext", "basementext"},
                                         BonusNarrowSearch{"entrypointext", "frostext"},
                                         BonusNarrowSearch{"caveext", "grisellostoryext"},
                                         BonusNarrowSearch{"outsideparkext", "sophisticatedlockext", 10}),
                         [](const auto& info) { return info.param.word; });

}  // namespace
}  // namespace sb
