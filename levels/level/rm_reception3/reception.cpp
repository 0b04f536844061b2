#include "levels/level/rm_reception3/reception.h"

#include <string>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"
#include "levels/level/small_search.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kFaxScene[] = "startfax3";
constexpr char kCupGame[] = "parrot3";
constexpr char kParrot[] = "anm_cage3_parrot";
constexpr char kTape[] = "anm_cage3_use_cassetterecord";
constexpr char kTapeClip[] = "use_cassetterecord";
constexpr char kFaxNote[] = "spr_fax3_note_mini";
constexpr char kFaxNoteAfter[] = "spr_fax3_note_mini_after";
constexpr char kFaxNoteBig[] = "spr_fax3_note_big";
constexpr char kPassPlace[] = "gfx_fax3_pass3_zone";
constexpr char kSam[] = "anm_reception3_az_sam";
constexpr char kHome[] = "rm_jacobshouse3";
// Once the office is reached, the story does not go back: the earlier rooms leave the map's jumps.
constexpr const char* kLockedOnMap[] = {"outsideentrance3", "mayusapartment3", "samsbedroom3"};

}  // namespace

void Reception::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitFirstVisit();
  InitSecretary();
  InitSam();
  InitTree();
  InitFax();
  InitCage();
  InitStand();
}

// The way out to the house leaves the room black; it is itself again when next entered.
void Reception::PreOpen() {
  Location::PreOpen();
  scene[kName].SetColor(Color::kWhite);
}

// The locks are set again at every load, since the map is built afresh.
void Reception::InitFirstVisit() {
  Room().React({.step = "opn_reception3", .logic = {[this] {
                                            for (const char* room_name : kLockedOnMap)
                                              interface.MapRoomLock(room_name, true);
                                          }}});
  CloseSearchWhenWon(kFaxScene);
}

// The secretary gives her glue for anything that needs mending at the office.
void Reception::InitSecretary() {
  const Section room = Room();
  room.Talk({.id = "secretary1",
             .count = 3,
             .character = {"anm_reception3_secretary"},
             .handovers = {{.items = {"glue3"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .hand = "anm_reception3_secretary1",
                            .clip = "get_glue",
                            .nodes = {"obj_reception3_secretary1_item"}}}});
  room.Take({.item = "glue3", .energy = Energy::kNone});
}

// Back from the office behind the fax, Sam is cross at being disturbed; his old diary changes his mind, and
// he sets off home, and is gone from here. The room switch saves, so the saved room must already be the
// house's.
void Reception::InitSam() {
  const Section room = Room();
  room.Video({.name = "vidangrysam",
              .video = "vid_reception3_vid_angrysam",
              .sound = "aud_vid_angrysam_reception3",
              .voice = "aud_vid_angrysam_reception3_voc",
              .follows = {"win_startfax3"},
              .end = {Show(kSam)},
              .enables = {"gfx_reception3_samdiary_reception3_zone"}});
  // Sam takes his diary whether or not its page has gone through the fax; the diary stays in the bar for
  // the fax then, which the way back from the house still reaches.
  room.Use({.item = "samdiary",
            .where = "reception3",
            .need = {.remark = "need_samdiary_reception3"},
            .clip = {"anm_reception3_use_samdiary", "use_samdiary", "aud_use_samdiary_reception3"},
            .leads_into_talk = "sam1"});
  room.Talk({.id = "sam1",
             .count = 4,
             .character = {kSam},
             .end = {Show(kSam)},
             .enables = {"gfx_reception3_clk_vidgohome_zone"},
             .then = {Run("clk_vidgohome")}});
  room.Video({.name = "vidgohome",
              .video = "vid_reception3_vid_gohome",
              .sound = "aud_vid_gohome_reception3",
              .end = {Hide(kSam)},
              .logic = {OpenPassage("grm_reception3_jacobshouse3")},
              .then = {[this] { MoveOnTo(kHome, Leaving::kBlackedOut); }}});
}

// The office fir: a stocking on a low branch, a fairy-light cable that has come apart, and the secretary's
// photo tied on with lace.
void Reception::InitTree() {
  const Section tree = Zone("officechristmastree3");
  const std::string lights = "anm_officechristmastree3_tape";
  const std::string photo = "anm_officechristmastree3_photo";
  tree.Take({.item = "amuletsock", .room_picture = RoomPicture("officechristmastree_amulet")});
  tree.Use(
      {.item = "insulatingtape3",
       .need = {lights, "hh_tape"},
       .clip = {lights, "use_tape"},
       .end = {Show(RoomPicture("officechristmastree_tape")), Show(RoomPicture("officechristmastree_lights")),
               Show(RoomPicture("officechristmastree_corkscrew"))},
       .enables = {"spr_officechristmastree3_corkscrew"}});
  tree.Take({.item = "corkscrew", .room_picture = RoomPicture("officechristmastree_corkscrew")});
  tree.Use({.item = "scissors",
            .need = {photo, "hh_photo"},
            .clip = {photo, "use_scissors"},
            .end = {Hide(RoomPicture("officechristmastree_lace"))},
            .enables = {"spr_officechristmastree3_secretaryphoto"}});
  tree.Take({.item = "secretaryphoto", .room_picture = RoomPicture("officechristmastree_photo")});
}

// The fax machine on its side table: a note about the pass, a small box shaped for the stocking, a table
// drawer stuck fast, and the pass reader with the slot where a diary's page is faxed through.
void Reception::InitFax() {
  const Section fax = Zone("fax3");
  const std::string box = "anm_fax3_box";
  const std::string table = "anm_fax3_table";
  const std::string diary = "anm_fax3_diary";
  const std::string pass = "anm_fax3_pass";
  const std::string opening = "anm_fax3_opn_ho";

  fax.Note({.paper = {.closed = kFaxNote, .opened = kFaxNoteBig, .released = true},
            .end = {Hide(RoomPicture("fax_note")), Show(RoomPicture("fax_note_after")),
                    Show(RoomPicture("fax_fishingline"))},
            .enables = {kFaxNoteAfter, "spr_fax3_fishingline", "gfx_fax3_fishingline",
                        "gfx_fax3_amuletsock_zone", "gfx_fax3_samdiary_fax3_zone", "gfx_fax3_corkscrew_zone"},
            .logic = {Disable(kFaxNote), Set(kPassPlace, {{Prop::kInput, true}, {Prop::kActive, true}})}});
  // Once read, the note is put back where it lay, and opens the same page again.
  fax.Readable({.closed = kFaxNoteAfter, .opened = kFaxNoteBig, .remark = "fax3_note", .released = true});
  fax.Take({.item = "fishingline", .room_picture = RoomPicture("fax_fishingline")});
  fax.Use({.item = "amuletsock",
           .need = {box, "hh_box"},
           .clip = {box, "use_amuletsock"},
           .end = {Hide(RoomPicture("fax_boxlid"))},
           .enables = {"spr_fax3_pencil", "spr_fax3_seal3"}});
  fax.Take({.item = "pencil"});
  fax.Take({.item = "seal3"});
  fax.Use({.item = "corkscrew",
           .need = {table, "hh_table"},
           .clip = {table, "opn_table"},
           .end = {Hide(RoomPicture("fax_box_closed")), Show(RoomPicture("fax_box_opened"))},
           .enables = {"spr_fax3_hook"}});
  fax.Take({.item = "hook"});

  // The diary's page and the pass go in either order; the second starts the fax, and the office door opens.
  const Group page_and_pass = {
      .steps = {"use_samdiary_fax3", "use_pass3"},
      .show = {Hide(diary), Hide(pass), Show(opening), Play(opening, "opn_ho", "aud_use_pass3_reception3")},
      .end = {Hide(diary), Hide(pass), Show(opening), Rest(opening, "opn_ho")}};
  fax.Use({.item = "samdiary",
           .where = "fax3",
           .need = {.animation = diary, .clip = "hh_fax", .remark = "need_samdiary_fax3"},
           .clip = {diary, "use_samdiary", "aud_use_samdiary_reception3"},
           .group = page_and_pass,
           .end = {Show(RoomPicture("fax_diary"))},
           .enables = {kPassPlace}});
  fax.Use({.item = "pass3",
           .need = {pass, "hh_pass"},
           .clip = {pass, "use_pass"},
           .group = page_and_pass,
           .end = {Show(RoomPicture("fax_pass"))},
           .enables = {SearchGate(kFaxScene)}});
}

// The parrot's cage: a card from its keeper, the blank pass under the perch, and a parrot that only answers a
// voice it knows.
void Reception::InitCage() {
  const Section cage = Zone("cage3");
  cage.Note({.end = {Show(RoomPicture("cage_pass"))},
             .enables = {"gfx_cage3_readycassetterecorder_zone", "spr_cage3_passbase3"}});
  cage.Take({.item = "passbase3", .compound = true, .room_picture = RoomPicture("cage_pass")});
  // Sam's wish plays from the tape, and the parrot takes it up as it starts, with its words on the bar until
  // the bird has repeated it; then the zone closes on its cup game. The bird's clip is the longer one, so its
  // end is the step's.
  cage.Use({.item = "readycassetterecorder",
            .need = {kParrot, "hh_parrot"},
            .before = {Remark("str_cage3_record_1"), SpokenLine("aud_cage3_record_1_voc")},
            .show = {Meanwhile({Play(kTape, kTapeClip, "aud_use_readycassetterecorder_reception3")}),
                     Play(kParrot, "reaction_parrot")},
            .end = {Rest(kTape, kTapeClip), Show(RoomPicture("cage_recorder"))},
            .enables = {MiniGameGate(kCupGame)},
            .then = {EndRemark(), CloseZone()}});
  // The bird itself answers every press, with a hop that a player who hears nothing can see: what it wants
  // until it has heard the tape, and then what it keeps saying.
  const Obj parrot = scene[kParrot];
  parrot.SetInputRect(parrot.BoundsIn(kParrot));
  const Act heard =
      NeedReaction(kParrot, "hh_parrot", "cage3_parrot_heard", "aud_xx_readycassetterecorder_reception3");
  BindCursor(ld, parrot, CURSOR_USE).On(Event::kPress, [this, heard] {
    if (!cmn.IsEventDone("use_readycassetterecorder")) {
      RunAction("need_readycassetterecorder");
    } else {
      Do({heard});
    }
  });
}

// The children's sweet stand by the door: its jar wants the whole lollipop back before it lets anyone at the
// odds and ends on its shelves, and its toy fishing rod has lost its line and hook.
void Reception::InitStand() {
  const Section stand = Zone("stand3", {.ambience = true});
  auto& search = Host<SmallSearch>(
      stand, SmallSearchSetup{.prerequisites = {"use_lollipop"}, .reward = "insulatingtape3"});
  const std::string jar = "anm_stand3_candy";
  const std::string rod = "anm_stand3_fishingrod";
  const std::string glint = "anm_stand3_hh_scissors";
  const std::string line = "anm_stand3_use_fishingline";
  const std::string hook = "anm_stand3_use_hook";

  stand.Use({.item = "lollipop",
             .need = {jar, "hh_candy"},
             .clip = {jar, "use_candy"},
             .end = {Delete(RoomPicture("stand_bank_start")), Show(RoomPicture("stand_bank_start_end")),
                     Show(RoomPicture("stand_ho"))},
             .logic = {search.Unlock()},
             .then = {search.Enter()}});
  // The children's thank-you card stands by the jar once everything on its shelves has been found.
  search.Define({.enables = {"spr_win_stand3"}});

  // The line and the hook go on in either order; with both, the rod fishes the scissors out from behind.
  const Group rigged = {
      .steps = {"use_fishingline", "use_hook"},
      .show = {Hide(glint), Hide(line), Hide(hook), Play(rod, "get_scissors", "aud_use_scissors_reception3")},
      .end = {Hide(glint), Hide(line), Hide(hook), Rest(rod, "get_scissors"),
              Delete(RoomPicture("stand_fishingrod_start")), Delete(RoomPicture("stand_scissors"))},
      .enables = {"spr_stand3_scissors"}};
  for (const auto& [item, animation] : {std::pair{"fishingline", line}, std::pair{"hook", hook}}) {
    const std::string word = item;
    stand.Use({.item = word,
               .need = {.instead = {Locked({Play(glint, "hh_scissors")}),
                                    NeedReaction(rod, "hh_fishingrod", "need_" + word,
                                                 "aud_xx_" + word + "_reception3")}},
               .clip = {animation, "use_" + word},
               .group = rigged});
  }
  stand.Take({.item = "scissors"});
}

}  // namespace sb
