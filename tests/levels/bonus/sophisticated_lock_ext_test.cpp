#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "game/hubs.h"
#include "tests/support/chapter_search_fixture.h"
#include "tests/support/seen_on_screen.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr char kKey[] = "spr_sophisticatedlockext_opn_arrow_key";
constexpr char kKeyhole[] = "obj_sophisticatedlockext_opn_arrow_drop";
constexpr char kKeyInLock[] = "spr_sophisticatedlockext_opn_arrow_dropkey";
constexpr char kMechanism[] = "anm_sophisticatedlockext_opn_arrow";
constexpr char kWin[] = "win_sophisticatedlockext";

std::string Button(int n) { return "obj_sophisticatedlockext_unmark_fff" + std::to_string(n); }
std::string Ball(int n) { return "obj_sophisticatedlockext_unmark_lll" + std::to_string(n); }
std::string Arrow(int n) { return "obj_sophisticatedlockext_opn_arrow_" + std::to_string(n); }
std::string ArrowLight(int n) { return "spr_sophisticatedlockext_opn_arrow_" + std::to_string(n); }

// The plain finds, by the part of their names after the scene's word.
const std::vector<std::string> kPlainFinds = {"aaa",  "bbb",  "ccc", "ddd", "eee", "eee2", "ggg",
                                              "ggg2", "ggg3", "hhh", "iii", "jjj", "kkk"};

SavedValue SolvedBoards() {
  SavedValue colours = SavedValue::Record();
  colours.Set("win", true);
  SavedValue balls = SavedValue::Record();
  balls.Set("win", true);
  balls.Set("state", SavedValue::List({3, 4, 1, 2}));
  SavedValue state = SavedValue::Record();
  state.Set("fff", colours);
  state.Set("lll", balls);
  return state;
}

// The lock on the park gates, a search that holds three puzzles, entered from the street.
class SophisticatedLockExtTest : public BonusSearchTest {
 protected:
  // The street outside the park is its owner.
  void Enter() { ChapterSearchFixture::Enter("outsideparkext", "sophisticatedlockext"); }
  // Everything found but the plain finds left out, both puzzles solved and their things freed.
  void SaveAllButTheLock(const std::vector<std::string>& left) {
    saved_win = [left](ProgressEntry& win) {
      win.start = true;
      for (const std::string& key : kPlainFinds) {
        if (std::ranges::find(left, key) == left.end())
          win.found.push_back({.task = key.substr(0, 3), .object = "spr_sophisticatedlockext_" + key});
      }
      for (const std::string task : {"fff", "lll"}) {
        win.found.push_back({.task = task, .object = "spr_sophisticatedlockext_" + task});
        win.unmark[task].done = true;
      }
      win.unmark["mmm"];
      win.state = SolvedBoards();
    };
  }
  std::vector<double> Balls() const {
    std::vector<double> slots;
    for (const SavedValue& slot : Record().state["lll"]["state"].Items()) slots.push_back(slot.Number());
    return slots;
  }
  bool Solved(const char* task) const { return Record().state[task]["win"].Flag(); }
};

TEST_F(SophisticatedLockExtTest, TheColourButtonsOpenThePlateOnlyInTheOrderOfTheStrip) {
  Enter();
  const std::vector<std::string> hinted = Hint();
  ASSERT_EQ(hinted.size(), 1U);
  EXPECT_TRUE(CanClick(hinted.front())) << hinted.front();
  Click("obj_sophisticatedlockext_fff_bbt");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_sophisticatedlockext_plate");
  // The strip reads tree, sun, heart, star: the second, fourth, first and third buttons.
  Click(Button(2));
  Click(Button(4));
  EXPECT_EQ(obj(Button(2)).Alpha(), 0);
  EXPECT_FALSE(CanClick(Button(4)));
  Click("grm_sophisticatedlockext_outsideparkext");
  EXPECT_EQ(play().Room(), "rm_outsideparkext");
  GoTo(Scene());
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(CanClick(Button(n))) << n;

  // A wrong press puts the buttons back one by one, in the order of the strip.
  Click(Button(2));
  play().Click(Button(3));
  play().Wait(0.45);
  EXPECT_EQ(obj(Button(2)).Alpha(), 1);
  EXPECT_EQ(obj(Button(3)).Alpha(), 0);
  for (int n = 1; n <= 4; ++n) WaitFor(Button(n));
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(obj(Button(n)).Alpha(), 1) << n;

  for (const int n : {2, 4, 1, 3}) Click(Button(n));
  EXPECT_TRUE(Solved("fff"));
  EXPECT_FALSE(obj("obj_sophisticatedlockext_fff_bbt").Exists());
  play().Drag("spr_sophisticatedlockext_fff_mark", "gfx_sophisticatedlockext_unmark_fff");
  play().Settle();
  EXPECT_TRUE(obj("spr_sophisticatedlockext_fff2").Visible());
  EXPECT_TRUE(Record().unmark.at("fff").done);
  Find({"fff"});
  EXPECT_EQ(Record().found.back().object, Object("fff"));
}

// What the lock says about a shut panel stays as the panel opens, until the player presses it away.
TEST_F(SophisticatedLockExtTest, APanelsRemarkStaysAsThePanelOpens) {
  Enter();
  const Obj bar = obj("int_blackbartext_impl");
  const std::vector<std::pair<const char*, std::vector<std::string>>> panels = {
      {"fff", {Button(2), Button(4), Button(1), Button(3)}}, {"lll", {Ball(1), Ball(3), Ball(2), Ball(4)}}};
  for (const auto& [task, presses] : panels) {
    SCOPED_TRACE(task);
    Click(std::string("obj_sophisticatedlockext_") + task + "_bbt");
    play().Wait(1);
    ASSERT_EQ(bar.Alpha(), 1);
    for (const std::string& press : presses) Click(press);
    play().Wait(1);
    EXPECT_TRUE(Solved(task));
    EXPECT_EQ(bar.Alpha(), 1);
    PressRemarkAway();
  }
}

// The balls stand in the lock's own slots. The top of the arc reaches up under the remarks' bar, so what the
// cap's remark speaks of stays below it: every ball's middle and the pips beside each cup; the plate's
// buttons as well. Opened, the cap lies clear of the cups.
TEST_F(SophisticatedLockExtTest, TheBallsStandInTheirSlotsWithTheirPipsInSightAndTheOpenCapClearOfThem) {
  const std::vector<Vec2> slots = {{249, 134}, {255, 97}, {292, 71}, {335, 84}};
  std::vector<std::string> pips;
  for (int n = 1; n <= 4; ++n) pips.push_back("spr_sophisticatedlockext_lll_pips" + std::to_string(n));
  Enter();
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(obj(Ball(n)).Pos(), slots[static_cast<std::size_t>(n - 1)]) << n;

  const std::vector<std::pair<const char*, std::vector<std::string>>> panels = {
      {"lll", pips}, {"fff", {Button(1), Button(2), Button(3), Button(4)}}};
  for (const auto& [task, spoken_of] : panels) {
    Click(std::string("obj_sophisticatedlockext_") + task + "_bbt");
    play().Wait(1);
    const Rect bar = obj("spr_int_blackbartext_band").BoundsIn();
    for (const std::string& part : spoken_of) {
      const Rect drawn = obj(part).BoundsIn();
      EXPECT_TRUE(drawn.Intersection(bar).Empty())
          << part << " reaches up to " << drawn.y << ", the bar down to " << bar.y + bar.h;
    }
  }
  // Clicked away, the bar leaves the top ball free to be pressed.
  Click("obj_int_blackbartext_transpanent");
  play().Wait(1);

  // Ball 2 and ball 4 change places, into each other's slot.
  Click(Ball(2));
  Click(Ball(4));
  play().Wait(1);
  EXPECT_EQ(obj(Ball(2)).Pos(), slots[3]);
  EXPECT_EQ(obj(Ball(4)).Pos(), slots[1]);
  Click(Ball(1));
  Click(Ball(3));
  play().Wait(3);
  ASSERT_TRUE(Solved("lll"));
  const Rect cap = obj("anm_sophisticatedlockext_unmark_lll").BoundsIn();
  std::vector<std::string> cups = pips;
  for (int n = 1; n <= 4; ++n) cups.push_back(Ball(n));
  for (const std::string& part : cups) {
    EXPECT_TRUE(cap.Intersection(obj(part).BoundsIn()).Empty()) << "the open cap lies over " << part;
  }
}

// Each part of the lock speaks of itself, not of its neighbours: the door of the empty axle and the
// snowflake's socket say what they lack, before their pieces are freed and after; the plate and the cap say
// what opens them.
TEST_F(SophisticatedLockExtTest, EachPartSpeaksOfItselfWhateverIsDone) {
  struct Part {
    const char* press;
    const char* remark;
    std::vector<std::string> not_of;  // The neighbours that it must not speak of.
  };
  const std::vector<Part> parts = {
      {"gfx_sophisticatedlockext_unmark_fff",
       "bbt_need_sophisticatedlockext_fff",
       {"button", "plate", "strip"}},
      {"gfx_sophisticatedlockext_unmark_lll", "bbt_need_sophisticatedlockext_lll", {"cap", "ball", "cup"}},
      {"obj_sophisticatedlockext_fff_bbt", "bbt_sophisticatedlockext_plate", {"axle", "door"}},
      {"obj_sophisticatedlockext_lll_bbt", "bbt_sophisticatedlockext_cap", {"snowflake", "socket"}}};
  Enter();
  const Obj text = obj("txt_int_blackbartext");
  const auto expect_says = [&](const Part& part) {
    Click(part.press);
    play().Wait(1);
    EXPECT_EQ(text.Text(), part.remark) << part.press;
    for (const std::string& word : part.not_of) {
      EXPECT_THAT(text.ShownText(), testing::Not(testing::HasSubstr(word))) << part.press;
    }
    Click("obj_int_blackbartext_transpanent");
    play().Wait(1);
  };
  for (const Part& part : parts) expect_says(part);
  // The buttons pressed and the balls in their cups, the two places still wait for their pieces.
  for (const int n : {2, 4, 1, 3}) Click(Button(n));
  for (const int n : {1, 3, 2, 4}) Click(Ball(n));
  play().Wait(3);
  ASSERT_TRUE(Solved("fff") && Solved("lll"));
  for (const Part& part : {parts[0], parts[1]}) expect_says(part);
}

// What stands among the finds and is of no listed kind is scenery, pressed like any other: the tea tin, the
// suitcase and the kettle where silent presents stood, and the ground beside the holly, say nothing and count
// for nothing; the presents to find are the two that the list asks for.
TEST_F(SophisticatedLockExtTest, TheSceneryOfOtherKindsSaysNothingAndCountsForNothing) {
  Enter();
  const Obj text = obj("txt_int_blackbartext");
  for (const Vec2 scenery : {Vec2{60, 556}, Vec2{720, 578}, Vec2{-90, 556}, Vec2{785, 576}}) {
    Click(scenery);
    play().Wait(1);
    EXPECT_EQ(text.ShownText(), "") << scenery.x << ", " << scenery.y;
    EXPECT_TRUE(Record().found.empty()) << scenery.x << ", " << scenery.y;
  }
  Find({"eee", "eee2"});
  EXPECT_EQ(Record().found.size(), 2U);
}

TEST_F(SophisticatedLockExtTest, TheHintPointsAtPlainThingsFirstThenAtTheNextColourOfTheStrip) {
  saved_win = [](ProgressEntry& win) {
    win.start = true;
    for (const std::string& key : kPlainFinds)
      win.found.push_back({.task = key.substr(0, 3), .object = "spr_sophisticatedlockext_" + key});
    win.found.push_back({.task = "lll", .object = "spr_sophisticatedlockext_lll"});
    win.unmark["fff"];
    win.unmark["lll"].done = true;
    win.unmark["mmm"];
    win.state = SolvedBoards();
    SavedValue colours = SavedValue::Record();
    colours.Set("win", false);
    win.state.Set("fff", colours);
  };
  Enter();
  EXPECT_FALSE(obj(kKey).Visible());
  EXPECT_EQ(Hint(), (std::vector<std::string>{Button(2)}));
  Click(Button(2));
  play().Wait(5);
  EXPECT_EQ(Hint(), (std::vector<std::string>{Button(4)}));
}

TEST_F(SophisticatedLockExtTest, TheBallsSwapTwoAtATimeAndOpenTheCapInTheCupsOfTheirPips) {
  Enter();
  Click(Ball(2));
  EXPECT_EQ(obj("spr_sophisticatedlockext_unmark_lll2_button_add").Alpha(), 1);
  Click(Ball(2));
  EXPECT_EQ(obj("spr_sophisticatedlockext_unmark_lll2_button_add").Alpha(), 0);
  EXPECT_EQ(Balls(), (std::vector<double>{1, 2, 3, 4}));
  Click(Ball(2));
  Click(Ball(4));
  EXPECT_EQ(Balls(), (std::vector<double>{1, 4, 3, 2}));

  Restart();
  EXPECT_EQ(Balls(), (std::vector<double>{1, 4, 3, 2}));
  EXPECT_FALSE(Solved("lll"));
  Click(Ball(1));
  Click(Ball(3));
  EXPECT_TRUE(Solved("lll"));
  EXPECT_FALSE(CanClick(Ball(1)));
  play().Drag("spr_sophisticatedlockext_lll_mark", "gfx_sophisticatedlockext_unmark_lll");
  play().Settle();
  EXPECT_TRUE(obj("spr_sophisticatedlockext_lll2").Visible());
  Find({"lll"});
  EXPECT_EQ(Record().found.back().object, Object("lll"));
}

TEST_F(SophisticatedLockExtTest, TheKeyJoinsTheArrowsOfOneGemAndTheWinIsRaisedOnce) {
  SaveAllButTheLock({"kkk"});
  Enter();
  EXPECT_FALSE(obj(kKey).Visible());
  Click("obj_sophisticatedlockext_key_bbt");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_sophisticatedlockext_keyhole");
  Find({"kkk"});
  WaitFor(kKey);
  // With the key in sight the keyhole no longer sends the player off to find everything else.
  Click("obj_sophisticatedlockext_key_bbt");
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_sophisticatedlockext_keyhole_key");
  EXPECT_EQ(obj(kMechanism).Get(Prop::kAnimFunc).value_or("").Text(), "opn_arrow");
  play().Drag(kKey, kKeyhole);
  play().Settle();
  EXPECT_TRUE(Record().extra["dropkey"].Flag());
  EXPECT_TRUE(obj(kKeyInLock).Visible());

  Click(Arrow(1));
  Click(Arrow(3));
  Click(Arrow(4));
  EXPECT_EQ(Hint(), (std::vector<std::string>{Arrow(5)}));
  Click(Arrow(2));
  EXPECT_EQ(obj(ArrowLight(4)).Alpha(), 0);
  EXPECT_EQ(obj(ArrowLight(3)).Alpha(), 1);
  Click(Arrow(2));
  EXPECT_EQ(obj(ArrowLight(2)).Alpha(), 0);
  EXPECT_EQ(obj(kKeyInLock).Pos(), (Vec2{682, 327}));

  // Back after a restart: the key in the lock, the first pair lit, the key in the middle.
  Restart();
  ASSERT_EQ(play().Room(), Scene());
  EXPECT_FALSE(obj(kKey).Exists());
  for (const int n : {1, 3}) EXPECT_EQ(obj(ArrowLight(n)).Alpha(), 1) << n;
  EXPECT_EQ(obj(ArrowLight(4)).Alpha(), 0);

  int raised = 0;
  cmn().AddSubscriber(kWin, [&] { ++raised; });
  for (const int n : {4, 5, 6}) Click(Arrow(n));
  play().Click(Arrow(2));
  play().WaitUntil([&] { return Done(kWin); }, "the win");
  // The key is left standing on the last arrow; the lock does not turn it.
  EXPECT_LT((obj(kKeyInLock).Pos() - obj(Arrow(2)).Pos()).Length(), 1) << "the key stands on the last arrow";
  EXPECT_TRUE(obj("tmr_sophisticatedlockext_close_ho").Exists());
  play().WaitUntil([&] { return play().Room() == "rm_outsideparkext"; }, "the way back");
  play().Settle();
  EXPECT_EQ(raised, 1);
  // Back in the street, the scene's hold on the input is let go of at once.
  EXPECT_FALSE(obj("tmr_sophisticatedlockext_close_ho").Exists());
  EXPECT_TRUE(CanClick("grm_outsideparkext_catstownparkext"));
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_TRUE(obj("grm_outsideparkext_catstownparkext").Input());
  EXPECT_TRUE(obj("spr_outsideparkext_zz_gatestoparkext_gates1_open").Visible());
  EXPECT_FALSE(obj("spr_outsideparkext_zz_gatestoparkext_gates1_closed").Visible());
  // The lock's own end says nothing of its own: the gates opening in view say it.
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_win_sophisticatedlockext");
  EXPECT_THAT(obj("txt_int_blackbartext").ShownText(), testing::Not(testing::HasSubstr("turn")));
}

// What holds a find on the bars, the cord knotted round a bar or the bracket riveted to one, goes with it, so
// that the bars are bare where it hung.
TEST_F(SophisticatedLockExtTest, AFindTakesItsCordOrBracketWithIt) {
  struct Hold {
    const char* find;
    Vec2 on_the_bar;  // The cord's knot, or a rivet of the bracket.
  };
  const Hold holds[] = {{"aaa", {584, 98}},   {"bbb", {40, 148}},  {"ddd", {360, 398}},
                        {"eee", {120, 448}},  {"eee", {124, 529}}, {"eee2", {904, 309.5}},
                        {"eee2", {908, 387}}, {"jjj", {584, 418}}, {"kkk", {824, 369.5}},
                        {"hhh", {824, 168}},  {"iii", {120, 167}}};
  constexpr float kHalf = 2;
  Enter();
  for (const Hold& hold : holds) {
    const std::string find = std::string("spr_sophisticatedlockext_") + hold.find;
    const Rect there{hold.on_the_bar.x - kHalf, hold.on_the_bar.y - kHalf, 2 * kHalf, 2 * kHalf};
    const std::vector<Rgba> hung = PixelsOver(play(), there);
    obj(find).SetVisible(false);
    EXPECT_GT(ShareChanged(hung, PixelsOver(play(), there)), 0.2) << hold.find << " at " << hold.on_the_bar.x;
    obj(find).SetVisible(true);
  }
}

// The key moved onto a pressed arrow stands under it and under the gems, so the arrow lighting up and its gem
// are seen whole, wherever the key is sent.
TEST_F(SophisticatedLockExtTest, ALitArrowAndItsGemShowOverTheKeyStandingOnIt) {
  // The middle of each arrow's gem, out on the rim beyond its arrow.
  const Vec2 gems[] = {{682, 187}, {803, 256}, {803, 397}, {682, 467}, {561, 397}, {561, 256}};
  constexpr float kGemHalf = 6;
  SaveAllButTheLock({});
  saved_win = [previous = saved_win](ProgressEntry& win) {
    previous(win);
    win.extra.Set("dropkey", true);
  };
  Enter();
  ASSERT_TRUE(obj(kKeyInLock).Visible());
  for (const int n : {1, 2, 4, 5, 6, 3}) {
    Click(Arrow(n));
    play().WaitUntil([&] { return (obj(kKeyInLock).Pos() - obj(Arrow(n)).Pos()).Length() < 1; },
                     "the key on arrow " + std::to_string(n));
    EXPECT_EQ(obj(ArrowLight(n)).Alpha(), 1) << n;
    EXPECT_GT(ShareSeen(play(), ArrowLight(n)), 0.9) << "arrow " << n;
    const Vec2 gem = gems[n - 1];
    const Rect over_gem{gem.x - kGemHalf, gem.y - kGemHalf, 2 * kGemHalf, 2 * kGemHalf};
    const std::vector<Rgba> with_key = PixelsOver(play(), over_gem);
    obj(kKeyInLock).SetVisible(false);
    EXPECT_EQ(ShareChanged(with_key, PixelsOver(play(), over_gem)), 0) << "gem " << n;
    obj(kKeyInLock).SetVisible(true);
  }
  // The two pairs left, the last press on arrow 2; the win counts the key found, and it stays under.
  for (const int n : {1, 6}) Click(Arrow(n));
  play().Click(Arrow(2));
  play().WaitUntil([&] { return !Record().found.empty() && Record().found.back().object == kKeyInLock; },
                   "the key counted found");
  EXPECT_GT(ShareSeen(play(), ArrowLight(2)), 0.9) << "the last arrow, under the found key";
}

// The test bot opens the lock by the pointer from where a player left it: the colour strip begun and a ball
// chosen that does not swap next.
TEST_F(SophisticatedLockExtTest, TheBotOpensItFromWhereAPlayerLeftIt) {
  Enter();
  Click(Button(2));
  Click(Ball(4));
  ASSERT_TRUE(sb::PlayTo(play(), kWin));
  EXPECT_TRUE(Solved("fff") && Solved("lll"));
  EXPECT_TRUE(Record().extra["dropkey"].Flag());
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb
