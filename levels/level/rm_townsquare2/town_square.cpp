/*
 * Registers the square's own steps as records tied together by step and node names, so the story's
 * order lies in those names and not in the order of the calls. Control passes along the chain of
 * Bob's talks: a film or item use leads into a talk, and the talk enables what the next stretch
 * needs. Items handed over here are spent in the zones, whose steps are registered from the same
 * Init.
 */
#include "levels/level/rm_townsquare2/town_square.h"

#include <string>

#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

// This one node is both the idle loop and the speaker in all four talks.
constexpr char kBob[] = "anm_townsquare2_static_bob";
constexpr char kReactions[] = "anm_townsquare2_az";
constexpr char kLadder[] = "anm_townsquare2_az_ladder";
constexpr char kNextChapterRoom[] = "rm_outsideentrance3";

}  // namespace

void TownSquare::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitArrival();
  InitCollection();
  InitRoof();
  InitChapterEnd();
  InitParkGate();
  InitDonationStand();
  InitDarkArchway();
  InitParkingColumn();
}

// The dark is tied to the arrival film by its step name, the film's own name behind "clk_", and
// Daylight() at that film's end lifts it. Renaming vidbob means changing the name here and in
// OpenFirstVisitWith too.
void TownSquare::PreOpen() {
  DarkUntilArrivalFilm("clk_vidbob");
  Location::PreOpen();
  scene[kBob].SetPlaying(true);
}

void TownSquare::InitArrival() {
  const Section square = Room();
  RemarkOnPress("obj_townsquare2_atm_bbt", "townsquare2_atm");
  RemarkOnPress("obj_townsquare2_az_bbt", "townsquare2_bob_cold");
  RemarkOnPress("obj_townsquare2_bankdoor_bbt", "townsquare2_bankdoor");
  RemarkOnPress("obj_townsquare2_fir_bbt", "townsquare2_fir");
  // Bob in the snow is the square's first sight, and the first visit is over once he has been seen.
  OpenFirstVisitWith("clk_vidbob");
  square.Video({.name = "vidbob",
                .video = "vid_townsquare2_vid_bob",
                .sound = "aud_vid_bob_1",
                .voice = "aud_vid_bob_1_voc",
                .repeatable = true,
                .closing = {FirstVisitComplete()},
                .end = {Daylight()},
                .enables = {"gfx_townsquare2_dlg_townsquare2_bob1_zone"}});
  // The talk starts the next film itself, with no press in between; that film in turn names this
  // talk in follows as dlg_townsquare2_bob1.
  square.Talk({.id = "bob1", .count = 2, .character = {kBob}, .then = {Run("clk_vidnomoney")}});
  // The film's end turns on input for the cash machine, whose remark was registered above, and
  // opens the second talk.
  square.Video({.name = "vidnomoney",
                .video = "vid_townsquare2_vid_nomoney",
                .sound = "aud_vid_nomoney_townsquare2",
                .follows = {"dlg_townsquare2_bob1"},
                .end = {SetInput("obj_townsquare2_atm_bbt", true)},
                .enables = {"gfx_townsquare2_dlg_townsquare2_bob2_zone"}});
}

void TownSquare::InitCollection() {
  const Section square = Room();
  square.Talk({.id = "bob2",
               .count = 5,
               .character = {kBob},
               .handovers = {{.items = {"amuletumbrella"}, .offered_at = 4, .collected_at = 5}},
               .enables = {"spr_townsquare2_amuletumbrella", "gfx_townsquare2_santacostume_zone"}});
  square.Take({.item = "amuletumbrella", .energy = Energy::kNone});

  // The loop set at the end is the costumed Bob, matching the look "2" that kFacts ties to
  // use_santacostume.
  square.Use({.item = "santacostume",
              .clip = {kReactions, "use_santacostume"},
              .leads_into_talk = "bob3",
              .end = {Loop(kBob, "static_bob_2")},
              .logic = {FollowLooks()}});
  // Once this talk ends, the remark about Bob being cold is deleted, as he now wears the costume.
  // The ladder's and the cauldron's zones are enabled together, so neither waits for the other
  // here.
  square.Talk({.id = "bob3",
               .count = 5,
               .character = {kBob},
               .handovers = {{.items = {"magnet"}, .offered_at = 4, .collected_at = 5}},
               .end = {Delete("obj_townsquare2_az_bbt")},
               .enables = {"spr_townsquare2_magnet", "gfx_townsquare2_stepladder_zone",
                           "gfx_townsquare2_cauldron_zone"},
               // The talk's end marks the costume's use done.
               .logic = {FollowLooks()}});
  square.Take({.item = "magnet", .energy = Energy::kNone});
}

// The ladder uncovers the keychain that the park gate needs, while the cauldron leads into the
// fourth talk, which enables the bell's zone for the chapter's end.
void TownSquare::InitRoof() {
  const Section square = Room();
  square.Use({.item = "stepladder",
              .clip = {kLadder, "az_houseroof"},
              .enables = {"spr_townsquare2_dirtycauldron2", "spr_townsquare2_keychain"}});
  square.Take({.item = "dirtycauldron2", .compound = true, .energy = Energy::kNone});
  square.Take({.item = "keychain", .energy = Energy::kNone});

  square.Use({.item = "cauldron",
              .clip = {kReactions, "use_cauldron"},
              .leads_into_talk = "bob4",
              .end = {Show("spr_townsquare2_kettle_cauldron"), Hide("spr_townsquare2_kettle_empty")}});
  square.Talk({.id = "bob4",
               .count = 5,
               .character = {kBob},
               .handovers = {{.items = {"oldbell", "nailscissors"},
                              .offered_at = 2,
                              .collected_at = 5,
                              .nodes = {"obj_townsquare2_bob4_item", "obj_townsquare2_bob4_item_2"}}},
               .enables = {"spr_townsquare2_oldbell", "spr_townsquare2_nailscissors",
                           "gfx_townsquare2_ringingbell_zone"}});
  square.Take({.item = "oldbell", .energy = Energy::kNone});
  square.Take({.item = "nailscissors", .energy = Energy::kNone});
}

void TownSquare::InitChapterEnd() {
  const Section square = Room();
  // No clip is given; the bell simply appears in the kettle, and the closing film is run straight
  // after.
  square.Use({.item = "ringingbell",
              .show = {Wait(0)},
              .end = {Show("spr_townsquare2_kettle_bell")},
              .enables = {"gfx_townsquare2_clk_outro2_zone"},
              .then = {Run("clk_outro2")}});
  // The move to the next chapter stands in then, so that it comes after the film.
  square.Video({.name = "outro2",
                .video = "vid_townsquare2_vid_outro2lvl",
                .sound = "aud_vid_outro2",
                .voice = "aud_vid_outro2_voc",
                .follows = {"use_ringingbell"},
                .then = {[this] { MoveOnTo(kNextChapterRoom, Leaving::kBlackedOut); }}});
}

}  // namespace sb
