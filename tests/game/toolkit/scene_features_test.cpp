/*
 * Plays a small study, and one cellar, through clicks, drags and waits, and checks the features
 * that places share: notes, zone puzzles, looping videos, gate masks, click puffs, flashbacks and
 * marked tasks. Each place is registered with a callback before Start, and the tests then act on
 * its objects by name. They read back what the player would see, along with shared state such as
 * UseItemLock, NoteOpened and current_mg, which has to be free again once a note or puzzle is
 * gone.
 */
#include <gmock/gmock.h>

#include "tests/support/game_fixture.h"

namespace sb {
namespace {

constexpr char kNote[] = "spr_desk_note";
constexpr char kCloseUp[] = "spr_desk_note_big";
constexpr char kPuzzle[] = "obj_desk_win_desk_zoom";

// A study with a desk zone, a note and a close-up, for the features that places share.
class Study : public GameFixture {
 protected:
  // The step names and the place have to be in position before Start, which therefore comes last.
  void SetUp() override {
    steps = {"win_desk", "win_attic"};
    AddPlace("rm_study", [this](ScriptedPlace&) {
      subroom().Define("zz_desk");
      cmn().hint["win_desk"] = {
          .type = HintType::kWin, .room = "rm_study", .zz = "zz_desk", .zz_gate = "gzz_study_desk"};
      ld().mmgZoomInit("win_desk");
      ld().NoteInit(kNote, kCloseUp,
                    {.func_open = [this] { story += "open "; }, .func_close = [this] { story += "close "; }});
    });
    Start();
  }

  // Grows by a word for each callback of the note, so one comparison checks both how often they
  // ran and in which order.
  std::string story;
};

TEST_F(Study, ANoteOpensOverItsBackAndAPressBesideItClosesIt) {
  Click("gzz_study_desk");
  // Read before the note opens, so that the last check can prove the close-up has returned to
  // where it lay.
  const Vec2 home = obj(kCloseUp).Pos();
  Click(kNote);
  EXPECT_EQ(ld().NoteOpened, kCloseUp);
  EXPECT_EQ(obj(kCloseUp).Alpha(), 1);
  EXPECT_TRUE(ld().UseItemLock);

  // The press lands on the zone that would open the puzzle. It may only close the note: the puzzle
  // must stay without input and the lock must be free.
  Click(obj("gfx_desk_win_desk_zone").PosIn());
  EXPECT_EQ(story, "open close ");
  EXPECT_FALSE(obj(kPuzzle).Input() || ld().UseItemLock);
  EXPECT_EQ(obj(kNote).Alpha(), 1);
  EXPECT_EQ(obj(kCloseUp).Pos(), home);
}

TEST_F(Study, ANoteHoldsItsPlaceOnceHoweverOftenItIsRegistered) {
  // SetUp has registered the same note already. One release is enough afterwards, so a second
  // registration must not count as a second note.
  ld().NoteInit(kNote, kCloseUp);
  EXPECT_TRUE(ld().HasUnreleasedNote("zz_desk"));
  ld().NoteRelaseLock(kNote);
  EXPECT_FALSE(ld().HasUnreleasedNote("zz_desk"));
}

TEST_F(Study, AResetDuringTheOpeningLeavesAClosedNoteThatOpensAgain) {
  Click("gzz_study_desk");
  const Vec2 home = obj(kCloseUp).Pos();
  play().Click(kNote);
  // A fifth of a second falls inside the opening, so the reset meets a note that is neither closed
  // nor open.
  play().Wait(0.2);
  // Runs the hooks of a closed zone without closing it, which is why the note can be pressed again
  // below without reopening the desk.
  ld().ZRMeventRun(PlaceEvent::kCloseAfter, "zz_desk");
  play().Wait(0.5);
  EXPECT_FALSE(obj(kCloseUp).Input());
  EXPECT_EQ(obj(kCloseUp).Alpha(), 0);
  // The longer wait would have let the opening finish; an empty story shows that the reset also
  // dropped the pending func_open.
  EXPECT_EQ(story, "");

  Click(kNote);
  EXPECT_EQ(story, "open ");
  EXPECT_EQ(obj(kCloseUp).Pos(), home);
}

// A note that lies open when its zone closes is put down as a press on it would put it down.
TEST_F(Study, AZoneThatClosesUnderAnOpenNotePutsItDown) {
  Click("gzz_study_desk");
  Click(kNote);
  play().Settle();
  ASSERT_EQ(story, "open ");
  ld().CloseSubRoom();
  play().Settle();
  // Nobody pressed the note, yet func_close has run exactly once, so its script can rely on being
  // told.
  EXPECT_EQ(story, "open close ");
  EXPECT_EQ(ld().NoteOpened, "");
  EXPECT_FALSE(obj(kCloseUp).Input() || ld().UseItemLock);
}

TEST_F(Study, AZonePuzzleTogglesAndIsResetWithItsZone) {
  Click("gzz_study_desk");
  Click("gfx_desk_win_desk_zone");
  EXPECT_EQ(obj(kPuzzle).Alpha(), 1);
  EXPECT_EQ(cmn().current_mg, "desk");
  Click(kPuzzle);
  EXPECT_FALSE(obj(kPuzzle).Visible() || ld().UseItemLock);
  EXPECT_EQ(cmn().current_mg, "");

  // The second round leaves the puzzle open and closes the zone over it. Puzzle, lock and the
  // opening zone must all be back in their first state.
  Click("gfx_desk_win_desk_zone");
  cmn().CloseSubRoom();
  play().Settle();
  EXPECT_FALSE(obj(kPuzzle).Input() || ld().UseItemLock);
  EXPECT_TRUE(obj("gfx_desk_win_desk_zone").Input());
}

TEST_F(Study, ALoopingVideoYieldsToAZoneEvenBetweenTwoPlays) {
  const Obj flag = obj("vid_study_flag");
  // Equal limits make the pause exactly one second, so the moments checked below do not depend on
  // chance.
  ld().VidStaticInit(flag.Name(), {.owners = {"rm_study"}, .min_delay = 1, .max_delay = 1});
  ld().VidStaticInitAll();
  ld().VidStaticContinue(flag.Name());
  // The times fit a film of about a second: it plays, pauses from 1 to 2, plays again at 2.2 and
  // pauses at 3.2. The zone is thus opened during a pause.
  play().Wait(2.2);
  EXPECT_TRUE(flag.Playing());
  play().Wait(1);
  EXPECT_FALSE(flag.Playing());

  Click("gzz_study_desk");
  // Longer than the pause, so a next play that was still pending would show here.
  play().Wait(2);
  EXPECT_FALSE(flag.Playing());
  cmn().CloseSubRoom();
  play().Settle();
  play().Wait(2.2);
  EXPECT_TRUE(flag.Playing());
}

TEST_F(Study, AGateMaskCoversTheGatesLowerPart) {
  // The attic gets its room name and its gate here, before SetGHOMask is called by hand. The
  // mask's name follows from the gate: gho_study_attic gives spr_study_attic_ghomask.
  level().game.room_names.emplace_back("ho_attic");
  cmn().hint["win_attic"] = {.zz_gate = "gho_study_attic"};
  ld().SetGHOMask();
  EXPECT_EQ(obj("spr_study_attic_ghomask").Scale(), Vec2(2.5, 2.5));
  EXPECT_EQ(obj("spr_study_attic_ghomask").Pos(), Vec2(0, 50));
}

TEST_F(Study, ClickPuffsAreSpacedAndCapped) {
  const std::size_t before = obj("rm_study").Children().size();
  // Ninety calls, one per frame, must leave three puffs, and two seconds later none. They are
  // counted as the growth of the room's children.
  for (int frame = 0; frame < 90; ++frame) {
    ld().MicroClick("dust_small_wall", {.cap = 3});
    play().Step();
  }
  EXPECT_EQ(obj("rm_study").Children().size(), before + 3);
  play().Wait(2);
  EXPECT_EQ(obj("rm_study").Children().size(), before);
}

TEST_F(Study, ASkippedFlashbackGivesTheRoomBackAndDeletesOnlyWhatItShowed) {
  scene().Create("obj_past");
  // Two films match the prefix, but only number 1 is shown. Deleting by prefix alone would take
  // vid_past_2 as well and fail the last check.
  for (const char* name : {"vid_past_1", "vid_past_2"})
    scene().Clone("vid_study_flag", [name](const std::string&) { return name; });
  ld().FlashbackInit({.obj_root = "obj_past", .vid_prefix = "vid_past_", .str_prefix = "str_past_"});
  ld().FlashbackShow(1, {});
  play().Settle();
  EXPECT_FALSE(obj("rm_study").Visible());
  ld().FlashbackHide();
  play().Settle();
  EXPECT_TRUE(obj("rm_study").IsInputEnabled());
  EXPECT_FALSE(obj("vid_past_1").Exists());
  EXPECT_TRUE(obj("vid_past_2").Exists());
}

TEST_F(GameFixture, MarkedTasksAreFreedByAPressOrADrop) {
  steps = {"win_cellar"};
  int loads = 0;
  AddPlace("ho_cellar", [&](ScriptedPlace&) {
    // Task aaa keeps the default way of being freed, a press on its zone; bbb needs its part
    // dropped on the zone.
    const MarkedTaskTable tasks{{"aaa", {.obj_anim = "", .animfunc = ""}},
                                {"bbb", {.type_unmark = Unmark::kDragDrop, .func_load = [&] { ++loads; }}}};
    ld().MarkedTaskHoInit("cellar", tasks);
    for (const auto& [task, record] : tasks) {
      cmn().AddSubscriber("cellar_unmark_" + task, ld().MarkedTaskHo_unmark_func(task, record, "cellar"),
                          "ho_cellar");
    }
  });
  Start();

  play().Click("gfx_cellar_unmark_aaa_zone");
  // A drop away from the zone frees nothing: bbb stays without input and its part returns to Z 0,
  // ready for the second drag.
  play().Drag("spr_cellar_bbb_part_1", Vec2(800, 500));
  play().Settle();
  EXPECT_TRUE(obj("spr_cellar_aaa").Input());
  EXPECT_FALSE(obj("spr_cellar_bbb").Input());
  EXPECT_EQ(obj("spr_cellar_bbb_part_1").Z(), 0);

  play().Drag("spr_cellar_bbb_part_1", "gfx_cellar_unmark_bbb_zone");
  play().Settle();
  EXPECT_TRUE(obj("spr_cellar_bbb").Input());
  EXPECT_FALSE(obj("spr_cellar_bbb_part_1").Exists());
  EXPECT_TRUE(cmn().IsUnmarkedTask("cellar", "bbb"));
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace sb
