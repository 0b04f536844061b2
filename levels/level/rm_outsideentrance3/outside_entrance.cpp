#include "levels/level/rm_outsideentrance3/outside_entrance.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/rm_outsideentrance3/pen_rubbing.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kDoor[] = "anm_outsideentrance3_opn_door";
constexpr char kIntercom[] = "intercomlock3";
constexpr char kPassage[] = "grm_outsideentrance3_mayusapartment3";
// How long the sheet is put aside while the pen shows where it wants to go, whatever the clip's length.
constexpr float kPaperAside = 0.3f;

}  // namespace

void OutsideEntrance::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitArrival();
  InitIntercom();
  InitBench();
  InitLamp();
  InitFlowerbed();
  InitDoor();
}

void OutsideEntrance::PreOpen() {
  // The street's first sight is the chapter's opening film.
  if (DarkUntilArrivalFilm("clk_vidintro3lvl")) Location::PreOpen();
  if (ld.CheckRequirements("win_intercomlock3")) Rest(kDoor, "opn_door")(Room().GetStage());
}

void OutsideEntrance::InitArrival() {
  const Section street = Room();
  // The chapter's opening film is the first visit, over once it has been seen or skipped.
  OpenFirstVisitWith("clk_vidintro3lvl");
  street.Video({.name = "vidintro3lvl",
                .video = "vid_outsideentrance3_vid_intro",
                .sound = "aud_vid_intro3",
                .voice = "aud_vid_intro3_voc",
                .repeatable = true,
                .closing = {FirstVisitComplete()},
                .end = {Daylight()}});
}

// The intercom by the front door: its turntable dial is loose, and its three name sockets are empty.
void OutsideEntrance::InitIntercom() {
  const Section intercom = Zone("intercom3");
  const std::string plates = "anm_intercom3_nameplate";
  intercom.Take({.item = "turntable"});
  intercom.Use({.item = "nameplate",
                .need = {plates, "hh_nameplate"},
                .clip = {plates, "use_nameplate"},
                .end = {Show(RoomPicture("intercom3_nameplates"))},
                .enables = {MiniGameGate(kIntercom)}});
}

// The cast-iron bench: a note tucked in its slats, a locked box under the seat whose dial wants a code, and a
// pocket in its back that a turntable winds open.
void OutsideEntrance::InitBench() {
  const Section bench = Zone("castironbench3");
  const std::string pocket = "anm_castironbench3_turnable";
  const std::string lock = "anm_castironbench3_code";
  bench.Note({.paper = {.closed = "spr_castironbench3_note", .opened = "spr_castironbench3_note_big"},
              .enables = {"gfx_castironbench3_turntable_zone", "gfx_castironbench3_lockcode_zone"}});
  bench.Use(
      {.item = "turntable",
       .need = {pocket, "hh_turntable"},
       .clip = {pocket, "use_turntable"},
       .end = {Show(RoomPicture("castironbench_stencil")), Show(RoomPicture("castironbench_l_pocket_op")),
               Hide(RoomPicture("castironbench_l_pocket_cl")), Show(RoomPicture("castironbench_dial"))},
       .enables = {"spr_castironbench3_stencil"}});
  bench.Take({.item = "stencil", .room_picture = RoomPicture("castironbench_stencil")});
  // The code is dialled first, and then the lock springs. Once the rubbing has shown the code, a press on the
  // lock says where it is.
  const auto lock_need = [&](const std::string& remark) {
    return NeedReaction(lock, "hh_code", remark, "aud_xx_lockcode_outsideentrance3");
  };
  bench.Use(
      {.item = "lockcode",
       .need = {.instead = {If({"clk_flowerbed3int"}, {lock_need("need_lockcode_rubbed")},
                               {lock_need("need_lockcode")})}},
       .clip = {lock, "use_code", "aud_use_lockcode_outsideentrance3"},
       .show = {Play(lock, "open_lock", "aud_use_lockcode_outsideentrance3")},
       .end = {Rest(lock, "open_lock"), Hide(RoomPicture("castironbench_r_pocket_cl")),
               Hide(RoomPicture("castironbench_lock1")), Show(RoomPicture("castironbench_lock2")),
               Show(RoomPicture("castironbench_code")), Show(RoomPicture("castironbench_nameplate3")),
               Show(RoomPicture("castironbench_tornfish3")), Show(RoomPicture("castironbench_r_pocket_op"))},
       .enables = {"spr_castironbench3_nameplate3", "spr_castironbench3_tornfish3"}});
  bench.Take(
      {.item = "nameplate3", .set = "nameplate", .room_picture = RoomPicture("castironbench_nameplate3")});
  bench.Take({.item = "tornfish3", .compound = true, .room_picture = RoomPicture("castironbench_tornfish3")});
}

// The tall street lamp: its glass is a snowflake stencil waiting for fake snow, and high up in its crown
// something has been thrown and caught.
void OutsideEntrance::InitLamp() {
  const Section lamp = Zone("highlamp3");
  const std::string glass = "anm_highlamp3_lamp";
  const std::string cane = "anm_highlamp3_use_cane";
  lamp.Use({.item = "stencil",
            .need = {glass, "hh_stencil"},
            .clip = {glass, "use_stencil"},
            .end = {Show(RoomPicture("highlamp_stencil1"))},
            .enables = {"gfx_highlamp3_fakesnow_zone"}});
  lamp.Use({.item = "fakesnow",
            .need = {glass, "hh_spraycan"},
            .clip = {glass, "use_spraycan"},
            .end = {Hide(RoomPicture("highlamp_stencil1")), Hide(RoomPicture("highlamp_lamp_cl")),
                    Show(RoomPicture("highlamp_ornament")), Show(RoomPicture("highlamp_lamp_op")),
                    Show(RoomPicture("highlamp_blanksheet")), Show(RoomPicture("highlamp_nameplate1"))},
            .enables = {"spr_highlamp3_nameplate1", "spr_highlamp3_blanksheet"}});
  lamp.Take({.item = "nameplate1", .set = "nameplate", .room_picture = RoomPicture("highlamp_nameplate1")});
  lamp.Take({.item = "blanksheet", .room_picture = RoomPicture("highlamp_blanksheet")});
  lamp.Use({.item = "cane",
            .need = {cane, "hh_cane"},
            .clip = {cane, "use_cane"},
            .end = {Show(RoomPicture("highlamp_pump")), Show(RoomPicture("highlamp_lollipop1"))},
            .enables = {"spr_highlamp3_pump", "spr_highlamp3_lollipop1"}});
  // The lollipop piece comes along with the pump: the way back here closes once the office is reached.
  lamp.Take({.item = "pump", .room_picture = RoomPicture("highlamp_pump"), .takes_along = {"lollipop1"}});
  lamp.Take({.item = "lollipop1", .set = "lollipop", .room_picture = RoomPicture("highlamp_lollipop1")});
}

// The flowerbed under the window: a nameplate in the snow, a flat stone where a sheet can be laid and
// rubbed, and an old garden pump beside a bottle that can be filled.
void OutsideEntrance::InitFlowerbed() {
  const Section bed = Zone("flowerbed3");
  auto& rubbing = Host<PenRubbing>(bed);
  const std::string paper = "anm_flowerbed3_paper";
  const std::string pen = "anm_flowerbed3_pen";
  const std::string pump = "anm_flowerbed3_waterpump";
  const std::string bottle = "anm_flowerbed3_bottle";
  bed.Take({.item = "nameplate2", .set = "nameplate", .room_picture = RoomPicture("flowerbed_nameplate2")});
  bed.Use({.item = "blanksheet",
           .need = {paper, "hh_paper"},
           .clip = {paper, "use_paper"},
           .end = {Show(RoomPicture("flowerbed_lockcode"))},
           .enables = {"gfx_flowerbed3_fountainpen_zone"}});
  // The pen's hint clip sweeps across the sheet, so the sheet steps aside for as long as the pen is up.
  bed.Use({.item = "fountainpen",
           .need = {.instead = {Hide(paper), Meanwhile({Wait(kPaperAside), Show(paper)}),
                                NeedReaction(pen, "hh_pen", "need_fountainpen",
                                             "aud_xx_fountainpen_outsideentrance3")}},
           .clip = {pen, "use_pen"},
           .end = {Hide(pen), Show(RoomPicture("flowerbed_pen"))},
           .enables = {"obj_flowerbed3_interactive_root"},
           .logic = {rubbing.Unlock()}});
  rubbing.Define({.end = {Hide(RoomPicture("flowerbed_lockcode")), Show(RoomPicture("flowerbed_lockcode2"))},
                  .enables = {"spr_flowerbed3_lockcode"}});
  bed.Take({.item = "lockcode",
            .show = {Fade(paper, 0, 0.3f)},
            .end = {Hide(paper), Hide("obj_flowerbed3_interactive_root"),
                    Hide(RoomPicture("flowerbed_lockcode2")), Hide(RoomPicture("flowerbed_pen"))}});
  bed.Use({.item = "pump",
           .need = {pump, "hh_waterpump"},
           .clip = {pump, "use_waterpump"},
           // The plunger stays seated in the pump, pushed down, as the room shows it.
           .end = {Rest(pump, "use_waterpump"), Show(bottle), Show(RoomPicture("flowerbed_waterpump"))},
           .enables = {"gfx_flowerbed3_emptybottle_zone"}});
  bed.Use({.item = "emptybottle",
           .need = {bottle, "hh_bottle"},
           .clip = {bottle, "use_bottle"},
           .end = {Show(RoomPicture("flowerbed_lubricant"))},
           .enables = {"spr_flowerbed3_lubricant"}});
  bed.Take({.item = "lubricant", .room_picture = RoomPicture("flowerbed_lubricant")});
}

// Once the intercom's lock is solved the front door stands open, and stays open.
void OutsideEntrance::InitDoor() {
  const Section street = Room();
  // Until the intercom lets it go, a press on the shut door points to the intercom, in the street and beside
  // the intercom in its close-up; there, once the names are back, it sends the player to the door in the
  // street.
  RemarkOnPress("obj_outsideentrance3_frontdoor_bbt", "outsideentrance3_frontdoor");
  RemarkOnPress("obj_intercom3_door_bbt", {{.remark = "outsideentrance3_frontdoor"},
                                           {.after = {"use_nameplate"}, .remark = "intercom3_namesback"}});
  street.Click({.name = "aftermgintercomlock3",
                .energy = Energy::kNone,
                .follows = {"win_intercomlock3"},
                .show = {Wait(0)},
                .logic = {OpenPassage(kPassage), Disable(MiniGameGate(kIntercom))}});
  street.React({.step = "win_intercomlock3",
                .end = {Show(RoomPicture("intercom3_add_green")), Show(RoomPicture("intercom3_mg_true")),
                        Hide(RoomPicture("intercom3_add_red")), Hide(RoomPicture("intercom3_mg_false")),
                        Rest(kDoor, "opn_door")}});
}

}  // namespace sb
