#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/rm_samsbedroom3/key_lock_rules.h"
#include "tests/support/board_search.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"
#include "tests/support/seen_on_screen.h"

namespace sb {
namespace {

using Rules = KeyLockRules;

constexpr char kBedroom[] = "rm_samsbedroom3";
constexpr char kTableGate[] = "gzz_samsbedroom3_bedsidetable3";
constexpr char kDeskGate[] = "gzz_samsbedroom3_desk3";
constexpr char kShelfGate[] = "gzz_samsbedroom3_awards3";
constexpr char kLock[] = "spr_bedsidetable3_lock";
constexpr char kLockOverlay[] = "obj_bedsidetable3_win_bedsidetable3_zoom";
constexpr char kLockClickPlace[] = "gfx_bedsidetable3_win_bedsidetable3_zone";

// Every height of the three keys can be reached from the start, the opening one among them.
TEST(KeyLockRulesTest, TheOpeningHeightsCanBeReachedFromTheStart) {
  std::vector<Rules::Move> keys;
  for (int key = 1; key <= Rules::kKeys; ++key) keys.push_back(key);
  BoardSearch<Rules::Board, Rules::Move> search(keys, Rules::Apply);
  const std::vector<Rules::Board> seen = search.Reachable(Rules::kDefault);
  EXPECT_THAT(seen, testing::Contains(Rules::kSolved));
  EXPECT_EQ(seen.size(), 27u);
  // From the start, one press on each key gives the next heights, the lowest going back to the top.
  Rules::Board board = Rules::kDefault;
  for (int key = 1; key <= Rules::kKeys; ++key) board = *Rules::Apply(board, key);
  EXPECT_EQ(board, (Rules::Board{3, 1, 3}));
}

// Sam's bedroom, with the items that other places give brought along.
class SamsBedroomTest : public StoryTest {
 protected:
  void Enter(const std::string& step = "opn_samsbedroom3") { StartAt(step, kBedroom); }
  float Frame(const std::string& animation) const { return obj(animation).Number(Prop::kFrame); }
  void ReadNote(const std::string& click_place, const std::string& paper) {
    Click(click_place);
    WaitFor(paper);
    Click(paper);
  }
  Rules::Board Saved() const {
    return LoadBoard<Rules::Board>(cmn().FindEntry("win_bedsidetable3")->state, Rules::IsValid,
                                   Rules::Board{0, 0, 0});
  }
  void PressKey(int key) { Click("obj_bedsidetable3_key_" + std::to_string(key) + "_control"); }
  float KeyHeight(int key) const { return obj("spr_bedsidetable3_key_" + std::to_string(key)).Pos().y; }
  bool Lit(int key, bool right) const {
    return obj("spr_bedsidetable3_back_" + std::to_string(key) + "_add_" + (right ? "true" : "false"))
               .Alpha() > 0.5f;
  }
};

TEST_F(SamsBedroomTest, TheDeskNoteOpensTheSocketsAndBothDummiesOpenTheCupboard) {
  Enter();
  EXPECT_TRUE(Done("opn_samsbedroom3"));
  Click(kDeskGate);
  EXPECT_FALSE(CanClick("gfx_desk3_deerdummy_zone") || CanClick("spr_desk3_lollipop2"));
  // The lollipop comes into view on the desk as the note is read, in the room's view too.
  EXPECT_FALSE(Shown("spr_samsbedroom3_zz_desk_lollipop2") || Shown("spr_desk3_lollipop2"));
  ReadNote("gfx_desk3_clk_desk3note_zone", "spr_desk3_note_1");
  EXPECT_TRUE(Done("clk_desk3note"));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_desk_lollipop2") && Shown("spr_desk3_lollipop2"));
  Click("spr_desk3_lollipop2");
  EXPECT_TRUE(Holds("lollipop") && !Shown("spr_samsbedroom3_zz_desk_lollipop2"));
  CloseZone();

  Click(kTableGate);
  Click("spr_bedsidetable3_deerdummy");
  EXPECT_TRUE(Holds("deerdummy") && !Shown("spr_samsbedroom3_zz_bedsidetable3_deerdummy"));
  CloseZone();
  Click(kDeskGate);
  Use("deerdummy", "gfx_desk3_deerdummy_zone");
  EXPECT_EQ(Frame("anm_desk3_open_door"), 0);
  EXPECT_FALSE(CanClick("spr_desk3_seamripper"));
  Restart();
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_desk_deerdummy") && Shown("spr_samsbedroom3_zz_desk_doorclosed"));
  Click(kDeskGate);
  Bring("santadummy", "gfx_desk3_santadummy_zone");
  EXPECT_GT(Frame("anm_desk3_open_door"), 0);
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_desk_dooropend") && !Shown("spr_samsbedroom3_zz_desk_doorclosed"));

  // The seam ripper brings the recorder beside it along, and the recorder opens rather than drags.
  Click("spr_desk3_seamripper");
  EXPECT_TRUE(Holds("seamripper") && Holds("portablecassetterecorder3"));
  EXPECT_EQ(obj("inv_portablecassetterecorder3").Number(Prop::kDrag), 0);
  Restart();
  EXPECT_TRUE(Holds("portablecassetterecorder3") && Holds("seamripper") && Holds("lollipop"));
  EXPECT_FALSE(Shown("spr_samsbedroom3_zz_desk_seamripper") ||
               Shown("spr_samsbedroom3_zz_desk_portablecassetterecorder3"));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_desk_santadummy") && Shown("spr_samsbedroom3_zz_desk_dooropend"));
  EXPECT_TRUE(CanClick(kDeskGate));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(SamsBedroomTest, TheBulbSocketGivesUpItsLollipopAndTheKeyTakesTheOtherAlong) {
  Enter("get_lollipop2");
  const float pieces_before = obj("anm_lollipop").Number(Prop::kFrame);
  Click(kDeskGate);
  Click("gfx_desk3_bulb_zone");
  EXPECT_TRUE(Done("get_lollipop2") && Holds("lollipop"));
  EXPECT_FALSE(Done("use_bulb"));
  Click("gfx_desk3_bulb_zone");  // Only the remark now.
  EXPECT_EQ(obj("anm_lollipop").Number(Prop::kFrame), pieces_before + 1);

  Give("bulb");
  const Rect socket = obj("gfx_desk3_bulb_zone").BoundsIn();
  const std::vector<Rgba> empty_socket = PixelsOver(play(), socket);
  Use("bulb", "gfx_desk3_bulb_zone");
  EXPECT_TRUE(Done("use_bulb") && !Holds("bulb"));
  // "It lights up": the bulb glows over all its socket, not only where its glass is.
  play().Settle();
  EXPECT_GT(ShareChanged(empty_socket, PixelsOver(play(), socket)), 0.5);
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_desk_boxopend") && !Shown("spr_samsbedroom3_zz_desk_boxclosed"));
  // What the box held shows in front of its lit inside.
  for (const char* held : {"spr_desk3_samkey", "spr_desk3_lollipop4"})
    EXPECT_GT(ShareSeen(play(), held), 0.9) << held;
  Click("spr_desk3_samkey");
  EXPECT_TRUE(Holds("samkey") && Done("get_lollipop4"));
  EXPECT_FALSE(obj("spr_desk3_lollipop4").Exists() && Shown("spr_desk3_lollipop4"));
  Restart();
  EXPECT_TRUE(Holds("samkey") && Shown("spr_samsbedroom3_zz_desk_boxopend"));
}

// The bulb put in while the lollipop piece still lies beside its socket takes the piece along, counted once:
// the bedroom is left for good once the drawer is emptied.
TEST_F(SamsBedroomTest, TheBulbTakesTheLollipopPieceBesideItsSocketAlong) {
  Enter("get_lollipop2");
  const float pieces_before = obj("anm_lollipop").Number(Prop::kFrame);
  Click(kDeskGate);
  Bring("bulb", "gfx_desk3_bulb_zone");
  EXPECT_TRUE(Done("use_bulb") && Done("get_lollipop2") && Holds("lollipop"));
  EXPECT_EQ(obj("anm_lollipop").Number(Prop::kFrame), pieces_before + 1);
  EXPECT_FALSE(Shown("spr_desk3_lollipop2") || Shown("spr_samsbedroom3_zz_desk_lollipop2"));
  Restart();
  EXPECT_TRUE(Holds("lollipop") && !Shown("spr_samsbedroom3_zz_desk_lollipop2"));
}

TEST_F(SamsBedroomTest, TheWolfBoxOpensWithPawAndLegAndTheShelfWaitsForItsPuzzlePiece) {
  Enter("get_lollipop3");
  Click(kShelfGate);
  // Using the paw while the lollipop piece lies there takes it along, and counts it once.
  Bring("metalpaw", "gfx_awards3_metalpaw_zone");
  EXPECT_TRUE(Done("use_metalpaw") && Done("get_lollipop3") && Holds("lollipop"));
  EXPECT_FALSE(Shown("spr_samsbedroom3_zz_awards3_lollipop3"));
  EXPECT_FALSE(CanClick("spr_awards3_bulb"));
  Restart();
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_awards3_metalpaw") && Holds("lollipop"));
  Click(kShelfGate);
  Bring("metalleg", "gfx_awards3_metalleg_zone");
  EXPECT_FALSE(Shown("anm_awards3_paw") || Shown("anm_awards3_leg"));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_awards3_open"));
  // The room's box agrees with the close-up's: open, and the wolf on its front whole, paw and leg in place.
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_awards3_metalpaw") && Shown("spr_samsbedroom3_zz_awards3_metalleg"));
  Click("spr_awards3_bulb");
  EXPECT_TRUE(Holds("bulb") && Holds("powerbutton3"));
  EXPECT_TRUE(IsZoneOpen("zz_awards3")) << "the puzzle piece still lies on the shelf";
  Click("spr_puzzle_11");
  play().Settle();
  EXPECT_FALSE(IsZoneOpen("zz_awards3") || CanClick(kShelfGate));
  Restart();
  EXPECT_FALSE(CanClick(kShelfGate));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_awards3_open") && Holds("powerbutton3"));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_awards3_metalpaw") && Shown("spr_samsbedroom3_zz_awards3_metalleg"));
}

// What the room shows of a zone opens it wherever it is pressed, out to the edges of its picture: the lit box
// with its bulb's glow, and the reindeer on the bedside table.
TEST_F(SamsBedroomTest, WhatTheRoomShowsOfItsZonesOpensThemWherePressed) {
  for (const auto& [step, picture, gate] :
       {std::tuple{"get_samkey", "spr_samsbedroom3_zz_desk_boxopend", kDeskGate},
        std::tuple{"clk_desk3note", "spr_samsbedroom3_zz_bedsidetable3_deerdummy", kTableGate}}) {
    Enter(step);
    ASSERT_TRUE(Shown(picture)) << picture;
    EXPECT_THAT(PressesOffTarget(engine().GetInput(), obj(picture), gate), testing::IsEmpty()) << picture;
  }
}

TEST_F(SamsBedroomTest, TheKeyLockOpensOnlyOnATryWithEveryKeyRightAndResumesMidSolve) {
  Enter("use_samkey");
  Click(kTableGate);
  Give("seamripper");
  Use("seamripper", "gfx_bedsidetable3_samkey_zone");
  EXPECT_FALSE(Done("use_samkey"));
  Give("samkey");
  Use("samkey", "gfx_bedsidetable3_samkey_zone");
  ASSERT_TRUE(Done("use_samkey"));
  EXPECT_TRUE(obj(kLockOverlay).IsShown() && CanClick(kLock));

  // Each key's steps are marked beside it, off the lock's plate, and seen whole.
  for (int key = 1; key <= Rules::kKeys; ++key) {
    const std::string steps = "spr_bedsidetable3_key_" + std::to_string(key) + "_steps";
    EXPECT_TRUE(obj(steps).BoundsIn().Intersection(obj(kLock).BoundsIn()).Empty()) << steps;
    EXPECT_GT(ShareSeen(play(), steps), 0.95) << steps;
  }
  // A try with the start heights: the left and middle keys are wrong, the right one right.
  play().Click(kLock);
  play().Wait(1.2f);
  EXPECT_TRUE(Lit(1, false) && Lit(2, false) && Lit(3, true));
  play().Settle();
  EXPECT_FALSE(Done("win_bedsidetable3"));
  EXPECT_FALSE(Lit(1, false) || Lit(2, false) || Lit(3, true)) << "the lights go out again";
  EXPECT_FLOAT_EQ(KeyHeight(1), -10);

  PressKey(1);
  EXPECT_EQ(Saved(), (Rules::Board{3, 3, 2}));
  Restart();
  Click(kTableGate);
  Click(kLockClickPlace);
  EXPECT_FLOAT_EQ(KeyHeight(1), 10);
  EXPECT_FLOAT_EQ(KeyHeight(2), 10);
  // The middle key goes round to the top; right heights alone open nothing until the keys go in.
  PressKey(2);
  EXPECT_EQ(Saved(), Rules::kSolved);
  EXPECT_FALSE(Done("win_bedsidetable3"));
  play().Click(kLock);
  play().Wait(1.2f);
  EXPECT_TRUE(Lit(1, true) && Lit(2, true) && Lit(3, true));
  EXPECT_FALSE(CanClick("obj_bedsidetable3_key_1_control"));
  play().Settle();
  EXPECT_TRUE(Done("win_bedsidetable3"));
  EXPECT_FALSE(CanClick(kLockClickPlace));
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_bedsidetable3_open") && !Shown("anm_bedsidetable3_key"));
  EXPECT_TRUE(CanClick("gfx_bedsidetable3_clk_bedsidetable3note_zone"));
  Restart();
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_bedsidetable3_unwoundcassette"));
  Click(kTableGate);
  EXPECT_GT(Frame("anm_bedsidetable3_box"), 0);
  EXPECT_FALSE(CanClick(kLockClickPlace) || obj(kLockOverlay).IsShown());
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

TEST_F(SamsBedroomTest, TheLocksResetGoesBackToTheStartAndItsSkipOpensTheDrawer) {
  also_done = {"use_samkey"};
  Enter("win_bedsidetable3");
  Click(kTableGate);
  Click(kLockClickPlace);
  PressKey(3);
  WaitForHud();
  Click(kGameReset);
  EXPECT_EQ(Saved(), Rules::kDefault);
  EXPECT_FLOAT_EQ(KeyHeight(3), 4);
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_bedsidetable3"));
  EXPECT_EQ(Saved(), Rules::kSolved);
  EXPECT_TRUE(CanClick("gfx_bedsidetable3_clk_bedsidetable3note_zone"));
}

// Keys that stand right but have not been tried yet are no reason to turn the skip away.
TEST_F(SamsBedroomTest, TheLocksSkipOpensTheDrawerWhenTheKeysAlreadyStandRight) {
  also_done = {"use_samkey"};
  Enter("win_bedsidetable3");
  Click(kTableGate);
  Click(kLockClickPlace);
  PressKey(1);
  PressKey(2);
  ASSERT_EQ(Saved(), Rules::kSolved);
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_bedsidetable3"));
  EXPECT_TRUE(CanClick("gfx_bedsidetable3_clk_bedsidetable3note_zone"));
}

// As the lights of a wrong try go out, a key that stood right sounds the red light and a wrong one the green.
TEST_F(SamsBedroomTest, TheLightsOfAWrongTryGoOutEachWithItsOwnSound) {
  constexpr char kRightSound[] = "aud_see_redlight_mmg_bedsidetable3";
  constexpr char kWrongSound[] = "aud_see_greenlight_mmg_bedsidetable3";
  also_done = {"use_samkey"};
  Enter("win_bedsidetable3");
  Click(kTableGate);
  Click(kLockClickPlace);
  // The start heights: the left and middle keys wrong, the right one right; the lights go out from 1.5 s.
  play().Click(kLock);
  play().Wait(1.55f);
  EXPECT_TRUE(ld().SoundIsPlaying(kWrongSound));
  EXPECT_FALSE(ld().SoundIsPlaying(kRightSound)) << "the left key stood wrong";
  play().Wait(0.2f);
  EXPECT_TRUE(ld().SoundIsPlaying(kRightSound)) << "the right key stood right";
  play().Settle();
  EXPECT_FALSE(Done("win_bedsidetable3"));
}

TEST_F(SamsBedroomTest, ADamagedSavedLockStartsAfresh) {
  also_done = {"use_samkey"};
  Enter("win_bedsidetable3");
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_bedsidetable3", ToSaved(Rules::Board{1, 5, 2}),
                                    [this] {
                                      Restart();
                                      Click(kTableGate);
                                      Click(kLockClickPlace);
                                    }),
              testing::SizeIs(1));
  EXPECT_FLOAT_EQ(KeyHeight(1), -10);
}

// The diary is read before it is taken, and the second of the drawer's two things sends the story on to the
// office for good: the bedroom opens no way there of its own.
TEST_F(SamsBedroomTest, TheDiaryAndTheCassetteSendTheStoryToTheOffice) {
  Enter("clk_bedsidetable3note");
  Click(kTableGate);
  // The open drawer shows its cassette, as the room does, before the diary is read.
  EXPECT_TRUE(Shown("spr_samsbedroom3_zz_bedsidetable3_unwoundcassette") &&
              Shown("spr_bedsidetable3_unwoundcassette"));
  EXPECT_FALSE(CanClick("spr_bedsidetable3_unwoundcassette"));
  ReadNote("gfx_bedsidetable3_clk_bedsidetable3note_zone", "obj_bedsidetable3_note_big");
  EXPECT_TRUE(Done("clk_bedsidetable3note"));
  Click("spr_bedsidetable3_unwoundcassette");
  EXPECT_TRUE(Holds("unwoundcassette") && !Shown("spr_samsbedroom3_zz_bedsidetable3_unwoundcassette"));
  Restart();
  Click(kTableGate);
  play().Click("spr_bedsidetable3_samdiary");
  play().Wait(0.2f);
  EXPECT_TRUE(Holds("samdiary"));
  EXPECT_FALSE(Done("clk_vidgoforsam"));
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidgoforsam"));
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_reception3");
  EXPECT_EQ(play().Room(), "rm_reception3");
  Restart();
  EXPECT_EQ(play().Room(), "rm_reception3");
  GoTo(kBedroom);
  EXPECT_FALSE(CanClick("grm_samsbedroom3_reception3"));
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// The film on the way to the office has its captions, and the office shows the goal it sets once its own
// opening remark has been read and pressed away.
TEST_F(SamsBedroomTest, TheFilmToTheOfficeTellsWhereAndTheGoalFollows) {
  Enter("get_samdiary");
  Click(kTableGate);
  Click("spr_bedsidetable3_samdiary");
  const Obj caption = obj("txt_int_dialog_video_subtitle");
  std::set<std::string> said;
  play().WaitUntil(
      [&] {
        if (caption.Alpha() > 0) said.insert(caption.Text());
        return play().Room() == "rm_reception3";
      },
      "the office");
  EXPECT_THAT(said,
              testing::IsSupersetOf({"str_samsbedroom3_vidgoforsam_1", "str_samsbedroom3_vidgoforsam_2"}));
  const std::string goal = engine().strings.Get("str_dialog_task_leveltask_45");
  PressRemarkAway();
  play().WaitUntil([&] { return obj("txt_int_dialog_task_description").ShownText() == goal; }, "the goal");
  EXPECT_EQ(obj("int_blackbartext_impl").Alpha(), 0);
}

// Quitting before the video: the bedroom plays it again as it opens.
TEST_F(SamsBedroomTest, AGameLeftBeforeTheVideoPlaysItOnEntry) {
  Enter("clk_vidgoforsam");
  SkipVideo();
  EXPECT_TRUE(Done("clk_vidgoforsam"));
  EXPECT_EQ(play().Room(), "rm_reception3");
  EXPECT_FALSE(Done("clk_vidgoforsam") && obj("gfx_samsbedroom3_clk_vidgoforsam_zone").Input());
}

}  // namespace
}  // namespace sb
