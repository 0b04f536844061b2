#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "game/toolkit/sound_effects.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_game_fixture.h"
#include "tests/support/purse.h"
#include "tests/support/restart_along.h"
#include "tests/support/seen_on_screen.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr char kOffice[] = "rm_mayorsofficeext";
constexpr char kMayor[] = "gfx_mayorsofficeext_dlg_mayorsofficeext_mayorext1_zone";
constexpr char kRiddle[] = "mg_ancientriddleext";
constexpr char kRiddleGate[] = "gmg_mayorsofficeext_ancientriddleext";
constexpr char kMantel[] = "gzz_mayorsofficeext_mantelpieceext";
constexpr char kPortrait[] = "gzz_mayorsofficeext_mayorsportraitext";
constexpr char kDesk[] = "gzz_mayorsofficeext_deskext";
constexpr char kAstrolabe[] = "gzz_mayorsofficeext_astrolabeext";
constexpr char kKitPlace[] = "gfx_mayorsofficeext_travelerskitext_zone";
constexpr char kParkGate[] = "grm_mayorsofficeext_outsideparkext";
constexpr char kStreetGates[] = "gzz_outsideparkext_gatestoparkext";

std::string Picture(const std::string& part) { return "spr_mayorsofficeext_zz_" + part; }

// The mayor's office, in a saved game taken up at one step of the chapter.
class MayorsOfficeExtTest : public BonusGameTest {
 protected:
  void SetUp() override { Begin(); }
  // A saved game in the office with every step before `step` done.
  void ResumeAt(const std::string& step) {
    StartAt(step, kOffice);
    ASSERT_EQ(play().Room(), kOffice);
  }
  bool Shown(const std::string& object) const { return obj(object).Exists() && obj(object).IsShown(); }
  bool Says(const std::string& remark) const {
    return modules().Find<IntBlackbartext>()->isalreadyshow && obj("txt_int_blackbartext").Text() == remark;
  }
  // Uses `item` on its drop place in the open zone behind `gate`, and looks at what the step left there with
  // `look`, then again after a restart has laid the zone out anew from the saved game.
  void UseThenLookTwice(const char* gate, const std::string& item, const std::function<void()>& look) {
    const std::string zone = std::string(gate).substr(std::string("gzz_mayorsofficeext_").size());
    Use(item, "gfx_" + zone + "_" + item + "_zone");
    play().Settle();
    ASSERT_TRUE(Done("use_" + item));
    for (const bool restarted : {false, true}) {
      SCOPED_TRACE(restarted ? "after a restart" : "as it opens");
      if (restarted) {
        Restart();
        Click(gate);
      }
      look();
    }
  }
  // The mantelpiece's close-up draws the riddle above its shelf part for part as the room does.
  void ExpectRiddleAlikeInRoomAndCloseUp() const {
    for (const std::string part :
         {"maze", "maze_use", "pointerext", "ancientplateext1", "lever", "lever_use"}) {
      ASSERT_TRUE(obj("spr_mantelpieceext_riddle_" + part).Exists()) << part;
      EXPECT_EQ(obj("spr_mantelpieceext_riddle_" + part).Visible(),
                obj(Picture("mantelpieceext_" + part)).Visible())
          << part;
    }
  }
};

TEST_F(MayorsOfficeExtTest, TheMayorHandsOverTheOilOnceWhetherHeIsHeardOutOrSkipped) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "heard out");
    ResumeAt("opn_mayorsofficeext");
    EXPECT_TRUE(Done("opn_mayorsofficeext"));
    EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_mayorsofficeext_env")));
    WaitFor(kMayor);
    Click(kMayor);
    skip ? SkipTalk() : TalkThrough();
    play().Settle();
    EXPECT_TRUE(Done("dlg_mayorsofficeext_mayorext1") && Done("get_oilext"));
    EXPECT_TRUE(Holds("oilext"));
    EXPECT_FALSE(CanClick(kMayor));
    Restart();
    EXPECT_TRUE(Holds("oilext"));
    EXPECT_FALSE(CanClick(kMayor));
  }
}

// The spring from the astrolabe opens the music box; its roller opens the safe; the compass and the ink
// open the desk's box; and the two figures on the mantelpiece wake the riddle. The ink comes from the square.
TEST_F(MayorsOfficeExtTest, TheFiguresFromTheSafeAndTheDeskWakeTheRiddleOnTheSecondPlacement) {
  ResumeAt("get_springext");
  Click(kAstrolabe);
  Click("spr_astrolabeext_springext");
  EXPECT_TRUE(Holds("springext"));
  EXPECT_FALSE(Shown(Picture("astrolabeext_springext")));
  CloseZone();

  Click(kMantel);
  Click("gfx_mantelpieceext_clk_mantelpiecenoteext_zone");
  EXPECT_TRUE(Done("clk_mantelpiecenoteext"));
  play().Settle();
  Click("spr_mantelpieceext_note_big");
  Click("spr_mantelpieceext_travelerslampext");
  EXPECT_TRUE(Holds("travelerslampext"));
  // The spring has nowhere to go until the broken one is out.
  EXPECT_FALSE(CanClick("gfx_mantelpieceext_springext_zone"));
  Click("gfx_mantelpieceext_clk_oldspringext_zone");
  Use("springext", "gfx_mantelpieceext_springext_zone");
  EXPECT_TRUE(Shown(Picture("mantelpieceext_open_box")) && !Shown(Picture("mantelpieceext_close_box")));
  Click("spr_mantelpieceext_matchesext");
  Click("spr_mantelpieceext_lockrollerext");
  CloseZone();

  Click(kPortrait);
  Use("lockrollerext", "gfx_mayorsportraitext_lockrollerext_zone");
  Click("spr_mayorsportraitext_cityfounderext");
  Click("spr_mayorsportraitext_drawingcompassext");
  CloseZone();

  // A save with only one of the box's two in: it stays shut, the architect out of reach.
  Click(kDesk);
  Use("drawingcompassext", "gfx_deskext_drawingcompassext_zone");
  EXPECT_FALSE(CanClick("spr_deskext_architectext"));
  Restart();
  Click(kDesk);
  EXPECT_FALSE(CanClick("spr_deskext_architectext"));
  EXPECT_TRUE(Shown(Picture("deskext_drawingcompassext")));
  ASSERT_TRUE(Holds("emptyinkext"));
  Use("emptyinkext", "gfx_deskext_emptyinkext_zone");
  EXPECT_TRUE(Shown(Picture("deskext_open_box1")));
  Click("spr_deskext_architectext");
  CloseZone();

  // The architect first: he stands there, and nothing else happens.
  Click(kMantel);
  Use("architectext", "gfx_mantelpieceext_architectext_zone");
  play().Wait(1);
  EXPECT_EQ(play().Room(), kOffice);
  EXPECT_FALSE(CanClick(kRiddleGate));
  EXPECT_TRUE(Shown("spr_mantelpieceext_architect") && Shown(Picture("mantelpieceext_figure2")));
  Use("cityfounderext", "gfx_mantelpieceext_cityfounderext_zone");
  // The second completes the mantelpiece, which closes, and the riddle comes up.
  play().WaitUntil([&] { return play().Room() == kRiddle; }, "the riddle");
  EXPECT_FALSE(obj(kMantel).IsShown());

  // Taken up again in the office, the riddle's gate is open and nothing switches by itself.
  ResumeAt("win_ancientriddleext");
  play().Wait(1);
  EXPECT_EQ(play().Room(), kOffice);
  EXPECT_TRUE(CanClick(kRiddleGate));
  EXPECT_TRUE(Shown(Picture("mantelpieceext_figure1")) && Shown(Picture("mantelpieceext_figure2")));
}

// Read last of all the mantelpiece's rows, the note opens over the zone, which stays open with its gate.
// The compass and the ink sit in the lid's sockets; once the lid has lifted away they lie on the pad beside
// the open box, on every later visit too, rather than hanging where the lid was.
TEST_F(MayorsOfficeExtTest, TheOpenedBoxLeavesTheCompassAndTheInkLyingBesideIt) {
  ResumeAt("use_emptyinkext");
  Click(kDesk);
  const Rect lid = obj("anm_deskext_box").BoundsIn();
  Use("emptyinkext", "gfx_deskext_emptyinkext_zone");
  play().Settle();
  ASSERT_TRUE(Done("use_emptyinkext"));
  const auto over_the_lid = [&](const char* thing) {
    const Rect at = obj(thing).BoundsIn();
    const Rect shared = at.Intersection(lid);
    return shared.w * shared.h > 0.1f * at.w * at.h;
  };
  // The room's desk agrees: its box has lost its lid as the close-up's has, and the two lie beside it, not in
  // the sockets of a lifted lid.
  const auto room_shows_them_set_down = [&] {
    const Rect shut = obj("spr_mayorsofficeext_zz_deskext_close_box1").BoundsIn();
    const Rect open = obj("spr_mayorsofficeext_zz_deskext_open_box1").BoundsIn();
    return !Shown("spr_mayorsofficeext_zz_deskext_close_box1") && open.h < 0.8f * shut.h &&
           Part("anm_deskext_box", "lid").Alpha() == 0 &&
           Shown("spr_mayorsofficeext_zz_deskext_drawingcompassext_setdown") &&
           Shown("spr_mayorsofficeext_zz_deskext_emptyinkext_setdown") &&
           !Shown("spr_mayorsofficeext_zz_deskext_drawingcompassext") &&
           !Shown("spr_mayorsofficeext_zz_deskext_emptyinkext");
  };
  for (int visit = 0; visit < 2; ++visit) {
    for (const char* thing : {"anm_deskext_use_drawingcompass", "anm_deskext_use_emptyinkext"})
      EXPECT_FALSE(over_the_lid(thing)) << thing << " on visit " << visit;
    EXPECT_TRUE(CanClick("spr_deskext_architectext"));
    EXPECT_TRUE(room_shows_them_set_down()) << "on visit " << visit;
    Restart();
    EXPECT_TRUE(room_shows_them_set_down()) << "after restart " << visit;
    Click(kDesk);
  }
  EXPECT_TRUE(TakeProblems().empty());
}

// The box opens with the compass and the ink gathered in its sockets, and the two are set down together once
// the lid has gone, whichever of them went in last.
TEST_F(MayorsOfficeExtTest, TheOpeningBoxSetsTheCompassAndTheInkDownTogether) {
  constexpr char kCompassAndInk[] = "anm_deskext_use_ink_drawingcompass";
  const auto clip_of = [this](const char* animation) {
    return obj(animation).Get(Prop::kAnimFunc).value_or("").Text();
  };
  for (const auto& [first, last] :
       {std::pair{"drawingcompassext", "emptyinkext"}, std::pair{"emptyinkext", "drawingcompassext"}}) {
    SCOPED_TRACE(last);
    not_done = {std::string("use_") + first, std::string("use_") + last};
    StartAt("use_drawingcompassext", kOffice);
    Click(kDesk);
    Use(first, std::string("gfx_deskext_") + first + "_zone");
    BringIntoReach(std::string("inv_") + last);
    play().Drag(std::string("inv_") + last, std::string("gfx_deskext_") + last + "_zone");
    play().WaitUntil([&] { return clip_of("anm_deskext_box") == "opn_box"; }, "the box opening");
    EXPECT_EQ(clip_of(kCompassAndInk), "set_down");
    EXPECT_EQ(obj(kCompassAndInk).Number(Prop::kFrame), 0) << "both in the lid's sockets";
    play().Settle();
    EXPECT_EQ(obj(kCompassAndInk).Number(Prop::kFrame), obj(kCompassAndInk).ClipFrames("set_down"));
  }
}

// The compass and the ink each go into their socket over everything else on the desk, and stay drawn over
// it, as the desk's steps lay out their depths; a rebuilt game draws them so too.
TEST_F(MayorsOfficeExtTest, TheCompassAndTheInkGoInOverTheDeskAndStayOverIt) {
  constexpr float kWhilePlaying = 21;
  constexpr float kAfterwards = 20;
  ResumeAt("use_drawingcompassext");
  Click(kDesk);
  for (const auto& [item, animation] : {std::pair{"drawingcompassext", "anm_deskext_use_drawingcompass"},
                                        std::pair{"emptyinkext", "anm_deskext_use_emptyinkext"}}) {
    SCOPED_TRACE(item);
    BringIntoReach(std::string("inv_") + item);
    play().Drag(std::string("inv_") + item, std::string("gfx_deskext_") + item + "_zone");
    play().Wait(0.2f);
    EXPECT_EQ(obj(animation).Number(Prop::kPosZ), kWhilePlaying);
    play().Settle();
    EXPECT_EQ(obj(animation).Number(Prop::kPosZ), kAfterwards);
  }
  Restart();
  for (const char* animation : {"anm_deskext_use_drawingcompass", "anm_deskext_use_emptyinkext"})
    EXPECT_EQ(obj(animation).Number(Prop::kPosZ), kAfterwards) << animation;
}

TEST_F(MayorsOfficeExtTest, TheNoteReadLastLeavesTheMantelpieceOpen) {
  not_done = {"clk_mantelpiecenoteext"};
  StartAt("win_ancientriddleext", kOffice);
  Click(kMantel);
  Click("gfx_mantelpieceext_clk_mantelpiecenoteext_zone");
  play().Settle();
  EXPECT_TRUE(Done("clk_mantelpiecenoteext"));
  EXPECT_TRUE(obj("spr_mantelpieceext_note_big").IsShown());
  EXPECT_EQ(common().current_zz, "zz_mantelpieceext");
  Click("spr_mantelpieceext_note_big");
  play().Settle();
  EXPECT_EQ(common().current_zz, "zz_mantelpieceext");
  CloseZone();
  EXPECT_TRUE(CanClick(kMantel));
}

// The riddle's prizes taken on two visits leave the mantelpiece as both at once would; the passage opens on
// the visit after the second.
TEST_F(MayorsOfficeExtTest, PrizesTakenOnSeparateVisitsKeepTheMantelpieceUpToDateAndThenOpenThePassage) {
  ResumeAt("win_ancientriddleext");
  // Until the riddle is solved its prizes lie shut inside it.
  EXPECT_FALSE(Shown(Picture("mantelpieceext_pointerext")) ||
               Shown(Picture("mantelpieceext_ancientplateext1")));
  ExpectRiddleAlikeInRoomAndCloseUp();
  GoInto(kOffice, kRiddleGate);
  Click(kGameSkip);
  WaitForStep("win_ancientriddleext");
  Click("spr_ancientriddleext_pointerext");
  Click("grm_ancientriddleext_mayorsofficeext");
  play().WaitUntil([&] { return play().Room() == kOffice; }, "the office");
  play().Settle();
  EXPECT_TRUE(Shown(Picture("mantelpieceext_maze_use")) && !Shown(Picture("mantelpieceext_maze")));
  EXPECT_FALSE(Shown(Picture("mantelpieceext_pointerext")));
  EXPECT_TRUE(Shown(Picture("mantelpieceext_ancientplateext1")) && Shown(Picture("mantelpieceext_lever")));
  ExpectRiddleAlikeInRoomAndCloseUp();
  EXPECT_TRUE(CanClick(kRiddleGate));
  EXPECT_FALSE(Done("clk_passageopensext"));

  Click(kRiddleGate);
  WaitFor("spr_ancientriddleext_ancientplateext1");
  Click("spr_ancientriddleext_ancientplateext1");
  play().WaitUntil([&] { return play().Room() == kOffice; }, "the office");
  WaitForStep("clk_passageopensext");
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "live");
    EXPECT_TRUE(Shown(Picture("mantelpieceext_lever_use")) && !Shown(Picture("mantelpieceext_lever")));
    EXPECT_FALSE(Shown(Picture("mantelpieceext_ancientplateext1")));
    ExpectRiddleAlikeInRoomAndCloseUp();
    EXPECT_FALSE(CanClick(kRiddleGate));
    EXPECT_TRUE(CanClick(kKitPlace));
    Restart();
  }
}

// A game saved after the prizes plays the passage's opening on entry; one saved during its film plays the
// film again, and the film, watched or skipped, leads out to the park once.
TEST_F(MayorsOfficeExtTest, TheLitLampShowsTheWayAndTheFilmLeadsOutToThePark) {
  ResumeAt("clk_passageopensext");
  WaitForStep("clk_passageopensext");
  EXPECT_FALSE(CanClick(kRiddleGate));
  EXPECT_TRUE(CanClick(kKitPlace));
  Click(kKitPlace);
  EXPECT_FALSE(Done("use_travelerskitext"));

  ResumeAt("use_travelerskitext");
  Give("travelerskitext");
  Use("travelerskitext", kKitPlace);
  SkipVideo();
  play().WaitUntil([&] { return play().Room() == "rm_outsideparkext"; }, "outside the park");
  EXPECT_TRUE(Done("clk_secretpassageext") && !Holds("travelerskitext"));
  // The street takes a press once its fade-in ends, also while the new goal's banner is up, which comes once
  // the street's remark has been pressed away.
  play().WaitUntil([&] { return !interface().IsInputLocked(); }, "the street's fade-in");
  PressRemarkAway();
  play().WaitUntil([&] { return obj("obj_int_dialog_task").Alpha() == 1; }, "the new goal's banner");
  Click(kStreetGates);
  EXPECT_EQ(common().current_zz, "zz_gatestoparkext");
  CloseZone();

  ResumeAt("clk_secretpassageext");
  play().WaitUntil([&] { return play().Room() == "rm_outsideparkext"; }, "the film again, then the park");
  EXPECT_TRUE(Done("clk_secretpassageext"));
  GoTo(kOffice);
  EXPECT_TRUE(CanClick(kParkGate));
}

// The pointer opens the astrolabe's dome, the paw print opens the desk's drawer and the sun goes into the
// portrait's frame; on a later visit the gear turns the astrolabe, and its moon opens the portrait. The gear
// comes from the park gates.
TEST_F(MayorsOfficeExtTest, TheAstrolabeAndThePortraitOpenOnTheirSecondVisits) {
  ResumeAt("use_pointerext");
  ASSERT_TRUE(Holds("pointerext"));
  Click(kAstrolabe);
  EXPECT_FALSE(CanClick("gfx_astrolabeext_gearext_zone"));
  Use("pointerext", "gfx_astrolabeext_pointerext_zone");
  Click("spr_astrolabeext_wickext");
  Click("spr_astrolabeext_pawprintext");
  EXPECT_TRUE(Holds("wickext") && Holds("pawprintext"));
  EXPECT_EQ(common().current_zz, "zz_astrolabeext");
  CloseZone();
  Click(kDesk);
  Use("pawprintext", "gfx_deskext_pawprintext_zone");
  Click("spr_deskext_sunfigureext");
  Click("spr_deskext_dungeonmapext");
  // The desk is done with.
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kDesk));
  Click(kPortrait);
  Use("sunfigureext", "gfx_mayorsportraitext_sunfigureext_zone");
  EXPECT_FALSE(CanClick("spr_mayorsportraitext_pumpext"));

  ResumeAt("use_gearext");
  Give("gearext");
  Click(kAstrolabe);
  Use("gearext", "gfx_astrolabeext_gearext_zone");
  Click("spr_astrolabeext_moonfigureext");
  Click("spr_astrolabeext_ancientplateext2");
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kAstrolabe));
  EXPECT_TRUE(Shown(Picture("astrolabeext_gear")) && !Shown(Picture("astrolabeext_close_stand")));

  // The sun went in on the first visit; the portrait waits for the moon.
  Click(kPortrait);
  EXPECT_TRUE(Shown(Picture("mayorsportraitext_sunfigureext")));
  EXPECT_FALSE(CanClick("spr_mayorsportraitext_pumpext"));
  Use("moonfigureext", "gfx_mayorsportraitext_moonfigureext_zone");
  EXPECT_TRUE(Shown(Picture("mayorsportraitext_portrait_use")));
  Click("spr_mayorsportraitext_pumpext");
  Click("spr_mayorsportraitext_candleext");
  EXPECT_TRUE(Holds("pumpext") && Holds("candleext"));
  EXPECT_FALSE(CanClick(kPortrait));
  Restart();
  EXPECT_FALSE(CanClick(kPortrait) || CanClick(kAstrolabe) || CanClick(kDesk));
  EXPECT_TRUE(Shown(Picture("mayorsportraitext_portrait_use")) && Shown(Picture("astrolabeext_gear")));
}

// The stamp undoes the drawer's lock and the drawer stays drawn pulled out, its front below what it holds.
TEST_F(MayorsOfficeExtTest, TheDeskDrawerStaysPulledOutBelowWhatItHolds) {
  ResumeAt("use_pawprintext");
  ASSERT_TRUE(Holds("pawprintext"));
  Click(kDesk);
  UseThenLookTwice(kDesk, "pawprintext", [this] {
    std::vector<Rect> drawn;
    for (const std::string& part : obj("anm_deskext_drawer").Children())
      if (obj(part).Alpha() > 0) drawn.push_back(obj(part).BoundsIn());
    EXPECT_FALSE(drawn.empty()) << "the drawer's front is drawn";
    for (const char* find : {"spr_deskext_dungeonmapext", "spr_deskext_sunfigureext"}) {
      const Rect at = obj(find).BoundsIn();
      for (const Rect& part : drawn) {
        const Rect shared = part.Intersection(at);
        EXPECT_LT(shared.w * shared.h, 0.1f * at.w * at.h) << find;
      }
    }
  });
}

// The door of the box in the astrolabe's stand swings on its hinges and stays beside the box.
TEST_F(MayorsOfficeExtTest, TheAstrolabesBoxDoorHangsOnItsHinges) {
  ResumeAt("use_gearext");
  Give("gearext");
  Click(kAstrolabe);
  const Rect shut = obj("anm_astrolabeext_opn_box").BoundsIn();
  UseThenLookTwice(kAstrolabe, "gearext", [&] {
    const Rect open = obj("anm_astrolabeext_opn_box").BoundsIn();
    EXPECT_NEAR(open.y, shut.y, 4);
    EXPECT_NEAR(open.y + open.h, shut.y + shut.h, 4);
    EXPECT_LT(open.w, 1.6f * shut.w);
  });
}

// The sun and the moon sit in the portrait's frame, and leave with it when it swings open: nothing of them is
// left hanging on the wall, in the close-up or in the room, then or after a restart.
TEST_F(MayorsOfficeExtTest, TheFiguresInThePortraitsFrameSwingAwayWithIt) {
  ResumeAt("use_moonfigureext");
  Click(kPortrait);
  Use("moonfigureext", "gfx_mayorsportraitext_moonfigureext_zone");
  ASSERT_TRUE(Shown(Picture("mayorsportraitext_portrait_use")));
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "as it swings");
    if (restarted) {
      Restart();
      Click(kPortrait);
    }
    for (const std::string figure : {"moonfigure", "sunfigure"}) {
      EXPECT_FALSE(Shown(Picture("mayorsportraitext_" + figure + "ext"))) << figure;
      for (const std::string& part : obj("anm_mayorsportraitext_use_" + figure).Children())
        EXPECT_EQ(obj(part).Alpha(), 0) << figure;
    }
  }
}

// What the drawing invites a press on answers with what the story has made of it: the music box, its winding
// hook and the cats' riddle above the shelf, in the close-up and in the room, and the mayor once he has
// talked.
TEST_F(MayorsOfficeExtTest, WhatTheOfficeDrawsAnswersAPressWithWhatItIsNow) {
  constexpr char kShelf[] = "zz_mantelpieceext";
  const struct Case {
    const char* step;               // Taken up just before it ...
    std::vector<std::string> left;  // ... with these still to do.
    const char* in;                 // The zone, or the room.
    Vec2 at;                        // In its frame.
    const char* remark;
  } cases[] = {
      {"clk_oldspringext", {}, kShelf, {-30, 100}, "bbt_mantelpieceext_musicbox"},
      {"get_matchesext", {}, kShelf, {0, 112}, "bbt_mantelpieceext_musicbox_open"},
      {"get_matchesext", {}, kShelf, {82, 100}, "bbt_mantelpieceext_windinghook"},
      {"clk_oldspringext", {}, kShelf, {40, -126}, "bbt_mantelpieceext_riddle"},
      {"win_ancientriddleext",
       {"clk_mantelpiecenoteext"},
       kShelf,
       {40, -126},
       "bbt_mantelpieceext_riddle_awake"},
      {"use_travelerskitext",
       {"clk_mantelpiecenoteext"},
       kShelf,
       {40, -126},
       "bbt_mantelpieceext_riddle_solved"},
      {"use_travelerskitext", {}, kOffice, {430, 200}, "bbt_mayorsofficeext_riddle_solved"},
      {"get_springext", {}, kOffice, {600, 540}, "bbt_mayorsofficeext_mayor"},
      {"use_gearext", {}, kOffice, {600, 460}, "bbt_mayorsofficeext_mayor_passage"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.remark) + " before " + each.step);
    not_done = each.left;
    ResumeAt(each.step);
    play().Settle();
    if (each.in == std::string(kShelf)) Click(kMantel);
    Click(obj(each.in).ToField(each.at));
    play().Settle();
    EXPECT_TRUE(Says(each.remark)) << obj("txt_int_blackbartext").Text();
    EXPECT_FALSE(Done(each.step));
  }
  // Until the mantelpiece is done with, a press on the riddle in the room opens the close-up that draws it.
  not_done.clear();
  ResumeAt("clk_oldspringext");
  Click(obj(kOffice).ToField({430, 170}));
  EXPECT_EQ(common().current_zz, kShelf);
}

// Pressed with or without the lit lamp in hand, the dark passage has the one remark, true either way.
TEST_F(MayorsOfficeExtTest, TheDarkPassageHasOneRemarkWithOrWithoutTheLamp) {
  for (const auto& [step, lamp_held] :
       {std::pair{"clk_passageopensext", false}, std::pair{"use_travelerskitext", true}}) {
    SCOPED_TRACE(step);
    ResumeAt(step);
    WaitForStep("clk_passageopensext");
    ASSERT_EQ(Holds("travelerskitext"), lamp_held);
    Click(kKitPlace);
    play().Settle();
    EXPECT_TRUE(Says("bbt_need_travelerskitext")) << obj("txt_int_blackbartext").Text();
    EXPECT_FALSE(Done("use_travelerskitext"));
  }
}

// Wound, the music box opens its lid back on its hinge; the room's small box shows it the same, and what the
// box keeps stands inside it, above its rim and behind its front.
TEST_F(MayorsOfficeExtTest, TheWoundMusicBoxStandsOpenInTheRoomAsInItsCloseUp) {
  ResumeAt("use_springext");
  Click(kMantel);
  const auto upright = [](const Rect& at) { return at.h / at.w; };
  UseThenLookTwice(kMantel, "springext", [&] {
    const float close_up = upright(Part("anm_mantelpieceext_spring", "open_lid").BoundsIn());
    const float room = upright(obj(Picture("mantelpieceext_open_box_lid")).BoundsIn());
    EXPECT_NEAR(room / close_up, 1, 0.25f) << room << " against " << close_up;
    const Rect front = obj("spr_mantelpieceext_musicbox_front").BoundsIn();
    for (const char* thing : {"spr_mantelpieceext_matchesext", "spr_mantelpieceext_lockrollerext"}) {
      const Rect at = obj(thing).BoundsIn();
      EXPECT_LT(at.Centre().y, front.y) << thing << " stands out of the box";
      EXPECT_GT(at.y + at.h, front.y) << thing << " stands in it";
    }
  });
}

// The gear that turns the astrolabe is seen in place in the room, not behind its rings' hub.
TEST_F(MayorsOfficeExtTest, TheFittedGearIsSeenOnTheRoomsAstrolabe) {
  ResumeAt("use_moonfigureext");
  ASSERT_TRUE(Shown(Picture("astrolabeext_gear")));
  EXPECT_GT(ShareSeen(play(), Picture("astrolabeext_gear")), 0.95);
}

// The office on a screen as wide as the field, or wider.
class MayorsOfficeExtScreenTest : public MayorsOfficeExtTest, public testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    options.screen_size = {GetParam(), kFieldSize.y};
    MayorsOfficeExtTest::SetUp();
  }
};

// The door to the square stands where every screen shows it, behind the desk's right end: a press on its
// upper panels or on the arrow over it takes the player back out to the square.
TEST_P(MayorsOfficeExtScreenTest, APressOnTheDoorLeadsBackToTheSquare) {
  const Rect screen = Rect::Around(kFieldCentre, {GetParam(), kFieldSize.y});
  for (const Vec2 door : {Vec2{950, 330}, Vec2{950, 420}}) {
    SCOPED_TRACE(std::to_string(door.x) + "," + std::to_string(door.y));
    ResumeAt("get_springext");
    play().Settle();
    ASSERT_TRUE(screen.Contains(door));
    Click(door);
    play().Settle();
    EXPECT_EQ(play().Room(), "rm_entrypointext");
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, MayorsOfficeExtScreenTest, testing::Values(1024.f, 1366.f));

// The office on a phone whose purse can be emptied.
class MayorsOfficeExtEnergyTest : public MayorsOfficeExtTest {
 protected:
  void SetUp() override {
    options.bridge = &purse;
    MayorsOfficeExtTest::SetUp();
  }
  Purse purse;
};

// The dungeon map is paid for as a use, the other takes as takes; the mantelpiece's note costs nothing.
TEST_F(MayorsOfficeExtEnergyTest, TheMapCostsAUseAndTheNoteNothing) {
  ResumeAt("get_dungeonmapext");
  Click(kDesk);
  purse.refuses = "use";
  Click("spr_deskext_dungeonmapext");
  EXPECT_FALSE(Done("get_dungeonmapext") || Holds("dungeonmapext"));
  Click("spr_deskext_sunfigureext");
  EXPECT_TRUE(Holds("sunfigureext"));
  purse.refuses = "get";
  Click("spr_deskext_dungeonmapext");
  EXPECT_TRUE(Done("get_dungeonmapext") && Holds("dungeonmapext"));

  purse.refuses.clear();
  ResumeAt("clk_mantelpiecenoteext");
  Click(kMantel);
  purse.full = false;
  Click("gfx_mantelpieceext_clk_mantelpiecenoteext_zone");
  EXPECT_TRUE(Done("clk_mantelpiecenoteext"));
  EXPECT_TRUE(obj("spr_mantelpieceext_note_big").IsShown());
}

// The office's first visit, from its arrival to the passage's film, in the chapter's play order: the test bot
// plays it through the pointer, the riddle included, and a restart after every step brings back the same
// steps, items and places to press.
using MayorsOfficeExtRestartTest = RestartAlong<MayorsOfficeExtTest>;

TEST_F(MayorsOfficeExtRestartTest, ChangesNothingAfterAnyStepOfTheFirstVisit) {
  ResumeAt("opn_mayorsofficeext");
  std::vector<std::string> stretch = BonusWalkthrough();
  stretch.erase(stretch.begin(), std::ranges::find(stretch, "dlg_mayorsofficeext_mayorext1"));
  stretch.erase(std::ranges::find(stretch, "clk_travelerslampextopn"), stretch.end());
  ExpectEveryRestartToChangeNothing(
      {.steps = stretch,
       .walkthrough = BonusWalkthrough(),
       .places = {kMayor, kMantel, kPortrait, kDesk, kAstrolabe, kRiddleGate, kKitPlace, kParkGate,
                  "grm_mayorsofficeext_entrypointext"},
       .play_to = [this](const std::string& step) { return sb::PlayTo(play(), step); },
       // The riddle's own restarts are its tests'.
       .home = [this] { return play().Room() == kOffice ? std::string(kOffice) : std::string(); },
       .restart =
           [this] {
             Restart();
             return play().Room() == kOffice;
           }});
}

}  // namespace
}  // namespace sb
