#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/toolkit/sound_effects.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

constexpr char kTownswoman[] = "gfx_entrypointext_dlg_entrypointext_townswomanext1_zone";
constexpr char kStandingFigure[] = "anm_entrypointext_citizen";
constexpr char kIntro[] = "vid_entrypointext_vid_intro";
constexpr char kIceGate[] = "gzz_entrypointext_icesculptureext";
constexpr char kFrostGate[] = "gho_entrypointext_frostext";
constexpr char kIceZone[] = "zz_icesculptureext";
constexpr char kBulbFilm[] = "vid_icesculptureext_bulb_use";
// Long enough for a use's show to have begun, short enough that none has ended.
constexpr float kMomentAfterDrop = 0.2f;
constexpr char kDrainGate[] = "gzz_entrypointext_drainext";
constexpr char kWallGate[] = "gzz_entrypointext_wallwithwindowext";
constexpr char kHookPlace[] = "gfx_wallwithwindowext_ropehookext_zone";
constexpr char kShelf[] = "obj_wallwithwindowext_root";
constexpr char kCounter[] = "txt_wallwithwindowext_itempanel";
constexpr char kPanelList[] = "obj_int_taskpanel";
constexpr char kPassage[] = "grm_entrypointext_mayorsofficeext";
constexpr char kPairsWin[] = "win_mhoropehookext";
// The mayor's door as the square draws it, its arch to its sill.
constexpr Rect kDrawnDoor = {904, 284, 128, 236};

std::string Toy(const std::string& task, bool twin = false) {
  return "spr_wallwithwindowext_root_" + task + (twin ? "_2" : "");
}
// The square's own picture of a toy on the case.
std::string SquareToy(const std::string& task, bool twin = false) {
  return "spr_entrypointext_mho_" + task + (twin ? "_2" : "");
}

// The square a year on, from the chapter's first start.
class EntryPointExtTest : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    Begin();
    ASSERT_EQ(play().Room(), kBonusStartRoom);
  }
  void MatchPair(const std::string& task) {
    Click(Toy(task));
    Click(Toy(task, true));
  }
  std::size_t ToysFound() { return profile_state().Of(ProgressType::kExt).steps[kPairsWin].found.size(); }
  // The panel shows the shelf's counter in place of its list while the shelf is up, and its list otherwise.
  bool ShowsCounter() const { return obj(kCounter).IsShown() && !obj(kPanelList).Visible(); }
  // The points of the drawn door, from its arch to its sill, where a press reaches something else.
  std::vector<std::string> DoorPressesMissing(const std::string& gate) const {
    std::vector<std::string> missed;
    for (const float across : {0.2f, 0.5f, 0.8f}) {
      for (const float down : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        const Vec2 point{kDrawnDoor.x + kDrawnDoor.w * across, kDrawnDoor.y + kDrawnDoor.h * down};
        if (engine().GetInput().HitTest(point) != gate) missed.push_back(testing::PrintToString(point.y));
      }
    }
    return missed;
  }
  // A saved game with every step before `step` done, and the tutorials answered.
  void ResumeAt(const std::string& step) {
    keep_steps = true;
    StartAt(step);
  }
};

TEST_F(EntryPointExtTest, TheFilmPlaysOnceAndTheTownswomanHandsOverHalfAMagnet) {
  EXPECT_TRUE(obj(kIntro).IsShown());
  EXPECT_FALSE(Done("opn_entrypointext"));
  // Quitting during the film plays it again.
  Restart();
  EXPECT_TRUE(obj(kIntro).IsShown());
  play().WaitUntil([&] { return !obj(kIntro).Exists(); }, "the film and its fade");
  EXPECT_TRUE(Done("opn_entrypointext"));
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_entrypointext_env")));

  WaitFor(kTownswoman);
  Click(kTownswoman);
  TalkThrough();
  EXPECT_TRUE(Done("dlg_entrypointext_townswomanext1") && Done("get_magnetpartext1"));
  EXPECT_TRUE(Holds("magnetpartext"));
  EXPECT_FALSE(obj(kStandingFigure).IsShown());
  EXPECT_FALSE(CanClick(kTownswoman));

  // Neither the film nor the conversation comes back, and she stays gone.
  Restart();
  EXPECT_EQ(play().Room(), kBonusStartRoom);
  EXPECT_FALSE(obj(kIntro).Exists() && obj(kIntro).IsShown());
  EXPECT_FALSE(obj(kStandingFigure).IsShown());
  EXPECT_FALSE(CanClick(kTownswoman));
  EXPECT_TRUE(Holds("magnetpartext"));
}

// Quit before the first talk, a player who continues is told again whom to talk to; after it, never again.
TEST_F(EntryPointExtTest, ContinuingBeforeTheTalkRepeatsTheOpeningRemark) {
  const auto says_opening_remark = [&] {
    return modules().Find<IntBlackbartext>()->isalreadyshow &&
           obj("txt_int_blackbartext").Text() == "bbt_opn_entrypointext";
  };
  SkipVideo();
  Restart();
  EXPECT_TRUE(says_opening_remark());
  WaitFor(kTownswoman);
  Click(kTownswoman);
  SkipTalk();
  Restart();
  EXPECT_FALSE(says_opening_remark());
}

TEST_F(EntryPointExtTest, SkippingTheFilmAndTheTalkStillHandsTheMagnetOverOnce) {
  SkipVideo();
  EXPECT_TRUE(Done("opn_entrypointext"));
  WaitFor(kTownswoman);
  Click(kTownswoman);
  SkipTalk();
  play().Settle();
  EXPECT_TRUE(Done("get_magnetpartext1") && Holds("magnetpartext"));
  // One piece of two: the magnet is not whole yet.
  EXPECT_FALSE(Done("get_magnetpartext2"));
}

// The cat postman and the spoke come up from the drain; the test hands them over.
TEST_F(EntryPointExtTest, TheMailboxOpensWithTheCatPostmanAndGivesUpTheClawToTheSpoke) {
  SkipVideo();
  WaitFor(kTownswoman);
  Click(kTownswoman);
  SkipTalk();
  play().WaitUntil([&] { return obj("obj_int_dialog_task").Alpha() == 0; }, "the new goal to go by itself");
  Click("gzz_entrypointext_mailboxext2");
  Click("spr_mailboxext2_chiselext");
  EXPECT_TRUE(Holds("chiselext"));
  EXPECT_FALSE(obj("spr_entrypointext_chiselext").Exists());
  EXPECT_FALSE(CanClick("spr_mailboxext2_lightbulbext"));

  // Without the figure the lid only rattles.
  Click("gfx_mailboxext2_catpostmanext_zone");
  EXPECT_FALSE(Done("use_catpostmanext"));
  Give("catpostmanext");
  Use("catpostmanext", "gfx_mailboxext2_catpostmanext_zone");
  EXPECT_TRUE(Done("use_catpostmanext") && !Holds("catpostmanext"));
  // The square sees the lid lifted with the cat on it, then and after a restart.
  EXPECT_FALSE(obj("spr_entrypointext_lid").IsShown());
  EXPECT_TRUE(obj("spr_entrypointext_lid_open").IsShown());

  Restart();
  EXPECT_TRUE(obj("spr_entrypointext_lid_open").IsShown());
  Click("gzz_entrypointext_mailboxext2");
  EXPECT_TRUE(obj("spr_mailboxext2_lightbulbext_sh").IsShown());
  Click("spr_mailboxext2_lightbulbext");
  EXPECT_TRUE(Holds("lightbulbext") && !obj("spr_mailboxext2_lightbulbext_sh").Exists());
  EXPECT_TRUE(obj("spr_mailboxext2_clawinslot").IsShown());
  Give("spokeext");
  Use("spokeext", "gfx_mailboxext2_spokeext_zone");
  EXPECT_FALSE(obj("spr_entrypointext_ovelay_hook").IsShown() || obj("spr_mailboxext2_clawinslot").IsShown());
  Click("spr_mailboxext2_hookpartext");
  // The claw was the last of it: the mailbox closes and is done with.
  EXPECT_TRUE(Holds("hookpartext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick("gzz_entrypointext_mailboxext2"));
  EXPECT_FALSE(obj("spr_entrypointext_hookpartext").IsShown());

  Restart();
  EXPECT_FALSE(CanClick("gzz_entrypointext_mailboxext2"));
  EXPECT_TRUE(Holds("chiselext") && Holds("lightbulbext") && Holds("hookpartext"));
  EXPECT_FALSE(obj("spr_entrypointext_lid").IsShown() || obj("spr_entrypointext_ovelay_hook").IsShown());
  EXPECT_TRUE(obj("spr_entrypointext_lid_open").IsShown());
}

// The bulb and the switch go in either order; whichever comes second lights the reindeer and calls up the
// frost. The mailbox and the drain bring them; the test hands them over.
TEST_F(EntryPointExtTest, TheIceSculptureLightsUpWithBulbAndSwitchInEitherOrder) {
  for (const bool switch_first : {true, false}) {
    SCOPED_TRACE(switch_first ? "switch first" : "bulb first");
    ResumeAt("get_brokenhookext");
    ASSERT_TRUE(Holds("chiselext"));
    Click(kIceGate);
    Click("spr_icesculptureext_brokenhookext");
    EXPECT_TRUE(Holds("brokenhookext"));
    EXPECT_FALSE(CanClick("spr_icesculptureext_magnetpartext2"));
    Use("chiselext", "gfx_icesculptureext_chiselext_zone");
    Click("spr_icesculptureext_magnetpartext2");
    Click("spr_icesculptureext_emptyinkext");
    EXPECT_TRUE(Done("get_magnetpartext2") && Holds("emptyinkext"));

    const std::string first = switch_first ? "switchext" : "lightbulbext";
    const std::string second = switch_first ? "lightbulbext" : "switchext";
    // The bulb goes in in a short film in the zone, heard as it plays, which leaves the bulb in its socket.
    const auto use_in_sculpture = [&](const std::string& item) {
      Give(item);
      if (item != "lightbulbext") return Use(item, "gfx_icesculptureext_" + item + "_zone");
      BringIntoReach("inv_lightbulbext");
      play().Drag("inv_lightbulbext", "gfx_icesculptureext_lightbulbext_zone");
      play().Wait(kMomentAfterDrop);
      EXPECT_TRUE(obj(kBulbFilm).IsShown());
      EXPECT_EQ(obj(kBulbFilm).Parent(), kIceZone);
      EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_use_lightbulbext_entrypointext")));
      play().Settle();
      EXPECT_FALSE(obj(kBulbFilm).IsShown() && obj(kBulbFilm).Parent() == kIceZone);
      EXPECT_TRUE(obj("spr_icesculpture_bulb").Visible());
    };
    use_in_sculpture(first);
    EXPECT_EQ(common().current_zz, "zz_icesculptureext");
    EXPECT_FALSE(CanClick(kFrostGate));
    use_in_sculpture(second);
    EXPECT_EQ(common().current_zz, "");
    EXPECT_TRUE(CanClick(kFrostGate));
    EXPECT_FALSE(CanClick(kIceGate));
    EXPECT_TRUE(obj("spr_entrypointext_sculpturelit").IsShown());

    // A save before the frost: lit, with the frost's gate open and the sculpture's shut.
    Restart();
    EXPECT_TRUE(CanClick(kFrostGate));
    EXPECT_FALSE(CanClick(kIceGate));
    EXPECT_TRUE(obj("spr_entrypointext_sculpturelit").IsShown() && obj("spr_entrypointext_bulb").IsShown());
    for (const std::string step : {"opn_entrypointext", "dlg_entrypointext_townswomanext1"})
      EXPECT_TRUE(Done(step));
    profile_state().Of(ProgressType::kExt).steps.clear();
  }
}

// A saved game taken up after the frost: the sculpture opens again and its box opens by itself.
TEST_F(EntryPointExtTest, AfterTheFrostTheBoxOpensOfItselfAndTheBookCompletesTheSculpture) {
  ResumeAt("clk_afterhofrostext");
  EXPECT_FALSE(CanClick(kFrostGate));
  EXPECT_TRUE(CanClick(kIceGate));
  Click(kIceGate);
  play().Settle();
  EXPECT_TRUE(Done("clk_afterhofrostext"));
  // The square's view of the plinth shows the box open, with the book in it.
  EXPECT_TRUE(obj("spr_entrypointext_zz_icesculpture_patch").IsShown());
  EXPECT_TRUE(obj("spr_entrypointext_zz_icesculpture_book").IsShown());
  Click("gfx_icesculptureext_nodesbookext");
  EXPECT_TRUE(Holds("nodesbookext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kIceGate));
  Restart();
  EXPECT_FALSE(CanClick(kIceGate) || CanClick(kFrostGate));
  EXPECT_TRUE(obj("spr_entrypointext_zz_icesculpture_patch").IsShown());
  EXPECT_FALSE(obj("spr_entrypointext_zz_icesculpture_book").Exists() &&
               obj("spr_entrypointext_zz_icesculpture_book").IsShown());
}

TEST_F(EntryPointExtTest, TheMagnetFishesUpTheDrainAndTheBookOfKnotsFreesTheRope) {
  ResumeAt("use_magnetpartext");
  ASSERT_TRUE(Holds("magnetpartext"));
  Click(kDrainGate);
  EXPECT_FALSE(CanClick("spr_drainext_switchext"));
  Use("magnetpartext", "gfx_drainext_magnetpartext_zone");
  EXPECT_FALSE(Holds("magnetpartext"));
  EXPECT_FALSE(obj("anm_drainext_magnet1").IsShown() || obj("anm_drainext_magnet2").IsShown());
  // The square shows what came up lying at the drain's rim, where the drain is drawn, then and after a
  // restart.
  const auto expect_brought_up_at_the_rim = [&] {
    for (const auto& [picture, x] : {std::pair{"spr_entrypointext_switchext", 251.f},
                                     std::pair{"spr_entrypointext_catpostmanext", 239.f}}) {
      SCOPED_TRACE(picture);
      EXPECT_TRUE(obj(picture).IsShown());
      EXPECT_EQ(obj(picture).X(), x);
      EXPECT_EQ(obj(picture).Y(), 560);
      // They lie on the drain as the square draws it, so a press on them opens it.
      EXPECT_THAT(PressesThatMiss(engine().GetInput(), obj(picture), kDrainGate), testing::IsEmpty());
    }
  };
  CloseZone();
  expect_brought_up_at_the_rim();
  Restart();
  expect_brought_up_at_the_rim();
  Click(kDrainGate);
  Click("spr_drainext_switchext");
  Restart();
  Click(kDrainGate);
  EXPECT_FALSE(obj("anm_drainext_magnet2").IsShown());
  Click("spr_drainext_catpostmanext");
  EXPECT_TRUE(Holds("switchext") && Holds("catpostmanext"));
  EXPECT_EQ(common().current_zz, "zz_drainext");

  ResumeAt("use_nodesbookext");
  ASSERT_TRUE(Holds("nodesbookext"));
  Click(kDrainGate);
  Use("nodesbookext", "gfx_drainext_nodesbookext_zone");
  EXPECT_TRUE(obj("spr_entrypointext_ropeext").IsShown());
  Click("spr_drainext_spokeext");
  EXPECT_EQ(common().current_zz, "zz_drainext");
  Click("spr_drainext_ropeext");
  // Whichever of the two comes last closes the drain for good.
  EXPECT_TRUE(Holds("ropeext") && Holds("spokeext"));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kDrainGate));
  EXPECT_FALSE(obj("spr_entrypointext_ropeext").IsShown());
}

// The rope hook lets the toy shelf down; the toys go in pairs, the lower four first, and the eighth pair
// frees the mayor's door. Leaving and coming back keeps the pairs taken and the toy pressed first.
TEST_F(EntryPointExtTest, TheRopeHookLowersTheToyShelfWhosePairsFreeTheMayorsDoor) {
  ResumeAt("use_ropehookext");
  ASSERT_TRUE(Holds("ropehookext"));
  EXPECT_FALSE(CanClick(kPassage));
  // The shut door answers wherever it is drawn, down to its sill, and opens the wall's close-up.
  EXPECT_THAT(DoorPressesMissing(kWallGate), testing::IsEmpty());
  Click(kWallGate);
  EXPECT_FALSE(CanClick(Toy("aaa")));
  Use("ropehookext", kHookPlace);
  EXPECT_TRUE(Done("use_ropehookext") && Done("opn_mhoropehookext"));
  EXPECT_TRUE(obj("spr_entrypointext_hook").IsShown());
  EXPECT_EQ(obj(kShelf).Alpha(), 1);
  EXPECT_TRUE(ShowsCounter());
  EXPECT_EQ(obj(kCounter).ShownText(), "Pairs to match: 8");
  // It stands on the task panel's board, in large letters.
  EXPECT_EQ(obj(kCounter).PosIn("spr_int_taskpanel").y, 25);
  EXPECT_EQ(obj(kCounter).Number(Prop::kFontSize), 45);
  EXPECT_FALSE(CanClick(Toy("eee")));

  // Two toys of different pairs count nothing; a toy pressed twice neither.
  Click(Toy("aaa"));
  Click(Toy("bbb"));
  Click(Toy("ccc"));
  Click(Toy("ccc"));
  EXPECT_EQ(ToysFound(), 0);
  MatchPair("aaa");
  MatchPair("bbb");
  MatchPair("ccc");
  EXPECT_EQ(ToysFound(), 6);
  EXPECT_EQ(obj(kCounter).ShownText(), "Pairs to match: 5");
  // The square shows the case as it hangs: the pair left on its lower storey, the upper one out of sight.
  EXPECT_FALSE(obj(SquareToy("aaa")).IsShown() || obj(SquareToy("ccc", true)).IsShown());
  EXPECT_TRUE(obj(SquareToy("ddd")).IsShown() && obj(SquareToy("ddd", true)).IsShown());
  EXPECT_FALSE(obj(SquareToy("eee")).IsShown());

  // Leaving puts the panel's own list back; the toy pressed first is still held on coming back.
  Click(Toy("ddd"));
  CloseZone();
  EXPECT_FALSE(ShowsCounter());
  EXPECT_TRUE(obj(kPanelList).Visible());
  Click(kWallGate);
  EXPECT_TRUE(ShowsCounter());
  Click(Toy("ddd", true));
  EXPECT_EQ(ToysFound(), 8);
  EXPECT_EQ(obj(kShelf).Y(), 500);
  EXPECT_TRUE(CanClick(Toy("eee")) && CanClick(Toy("hhh", true)));

  // A restart with the lower pairs taken has the shelf down at once.
  Restart();
  Click(kWallGate);
  EXPECT_EQ(obj(kShelf).Y(), 500);
  EXPECT_FALSE(obj(Toy("aaa")).Exists() || obj(Toy("ddd", true) + "_sh").Exists());
  EXPECT_EQ(obj(kCounter).ShownText(), "Pairs to match: 4");
  EXPECT_FALSE(obj(SquareToy("ddd")).IsShown());
  EXPECT_TRUE(obj(SquareToy("eee")).IsShown() && obj(SquareToy("hhh", true)).IsShown());
  EXPECT_TRUE(obj("spr_entrypointext_mho_lowered").IsShown());
  EXPECT_FALSE(obj("spr_entrypointext_mho_caught").IsShown());
  for (const std::string task : {"eee", "fff", "ggg", "hhh"}) MatchPair(task);

  // The door is open, the wall done with, and the panel's list is back for the next search. The door was
  // shut before the shelf came down in front of it, not held by it all along, and the remark says no more.
  EXPECT_TRUE(Done(kPairsWin));
  EXPECT_NE(obj("txt_int_blackbartext").Text(), "bbt_after_win_mhoropehookext");
  EXPECT_THAT(obj("txt_int_blackbartext").ShownText(), testing::Not(testing::HasSubstr("at last")));
  // Nor that the case stood in the door's way: the door was locked, and the case came down in front of it.
  EXPECT_THAT(obj("txt_int_blackbartext").ShownText(), testing::Not(testing::HasSubstr("out of the way")));
  EXPECT_EQ(common().current_zz, "");
  EXPECT_TRUE(CanClick(kPassage));
  EXPECT_FALSE(CanClick(kWallGate));
  EXPECT_FALSE(obj(kCounter).IsShown());
  EXPECT_TRUE(obj(kPanelList).Visible());
  EXPECT_TRUE(level().modules.Find<PlaceModule>(kBonusStartRoom)->mini_ho.empty());
  EXPECT_FALSE(obj("spr_entrypointext_mho").Exists());

  EXPECT_THAT(DoorPressesMissing(kPassage), testing::IsEmpty());

  Restart();
  EXPECT_TRUE(CanClick(kPassage));
  EXPECT_FALSE(CanClick(kWallGate));
  EXPECT_FALSE(obj("spr_entrypointext_mho").Exists());
}

// While the goal is to get in to the mayor, his door, its knocker and plate and his window each have a word
// in the wall's close-up; once the case hangs in front of them they are out of reach.
TEST_F(EntryPointExtTest, TheMayorsDoorAndWindowAnswerInTheWallsCloseUp) {
  ResumeAt("use_ropehookext");
  Click(kWallGate);
  for (const std::string part : {"door", "knocker", "plate", "window"}) {
    SCOPED_TRACE(part);
    const std::string press = "obj_wallwithwindowext_" + part + "_bbt";
    ASSERT_TRUE(CanClick(press));
    Click(press);
    EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_wallwithwindowext_" + part);
  }
  Use("ropehookext", kHookPlace);
  for (const std::string part : {"door", "knocker", "plate", "window"})
    EXPECT_FALSE(CanClick("obj_wallwithwindowext_" + part + "_bbt")) << part;
}

// A saved list of pairs that play could not have left goes back to a full shelf, with one warning.
TEST_F(EntryPointExtTest, AnUnsoundSavedShelfStartsAfresh) {
  const std::vector<std::vector<FoundRecord>> unsound = {
      {{.task = "aaa", .object = Toy("aaa")}},                                               // half a pair
      {{.task = "eee", .object = Toy("eee")}, {.task = "eee", .object = Toy("eee", true)}},  // upper first
      {{.task = "aaa", .object = Toy("bbb")}, {.task = "bbb", .object = Toy("bbb", true)}},  // not its toy
  };
  for (const std::vector<FoundRecord>& found : unsound) {
    ResumeAt("opn_mhoropehookext");
    const auto with_these_pairs = [&found](ProgressEntry& pairs) {
      pairs.start = true;
      pairs.found = found;
    };
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, kPairsWin, with_these_pairs,
                                      [this] {
                                        Restart();
                                        Click(kWallGate);
                                      }),
                testing::SizeIs(1));
    EXPECT_EQ(obj(kCounter).ShownText(), "Pairs to match: 8");
    EXPECT_TRUE(CanClick(Toy("aaa")) && CanClick(Toy("bbb", true)));
    EXPECT_FALSE(CanClick(Toy("eee")));
    profile_state().Of(ProgressType::kExt).steps.clear();
  }
}

}  // namespace
}  // namespace sb
