/*
 * Scripts the salt box and the stop sign of the bus stop, which are declared from BusStop::Init
 * with the room's other steps. The box opens in stages: a note, a powder box, a chain to cut and
 * then the hosted line puzzle, whose solution reveals the contents. The two zones are linked, as
 * the scoop that digs through the salt comes out of the stop sign's cabinet.
 */
#include <string>

#include "levels/level/rm_busstop1/bus_stop.h"
#include "levels/level/rm_busstop1/salt_box_puzzle.h"

namespace sb {

using namespace steps;

namespace {

// One node carries the box through all its stages, from the chain to the lid and the scoop,
// although it is named after the first.
constexpr char kBox[] = "anm_saltbox1_idle_boltcatter";

}  // namespace

void BusStop::InitSaltBoxLock() {
  const Section box = Zone("saltbox1");
  // The lambda given to Define keeps a reference to this puzzle after the function returns, so
  // `auto&` matters: a local copy would be gone when it runs.
  auto& puzzle = Host<SaltBoxPuzzle>(box);
  const std::string board = "obj_saltbox1_win_saltbox1_root";

  box.Note({.paper = {.released = true},
            .energy = Energy::kUse,
            .end = {Show(RoomPicture("saltbox1_powderbox"))},
            .enables = {"spr_saltbox1_powderbox"}});
  box.Take({.item = "powderbox", .energy = Energy::kUse, .enables = {"gfx_saltbox1_boltcutter_zone"}});

  // The lock's painted studs and marker give way to the live ones.
  Effects unchained = {Enable(board), Hide("spr_saltbox1_mmg_button"), Delete(RoomPicture("saltbox1_chain")),
                       Show(RoomPicture("saltbox1_chain1_open")), Show(RoomPicture("saltbox1_chain2_open"))};
  // The second stud is spelt "_2" in the scene, which gives button_2 where the others have button1
  // or button3.
  for (const std::string stud : {"1", "_2", "3", "4", "5", "6", "7", "8"}) {
    unchained.push_back(Hide("spr_saltbox1_idle_boltcatter_button" + stud));
  }
  // Cutting the chain unlocks the puzzle and then enters it, so the player goes on to the lock at
  // once.
  box.Use({.item = "boltcutter",
           .need = {kBox, "idle_boltcatter"},
           .clip = {kBox, "use_boltcatter"},
           .end = unchained,
           .logic = {puzzle.Unlock()},
           .then = {puzzle.Enter()}});

  puzzle.Define(
      // What lies in the box comes into view as its lid swings open.
      {.before = {Delete("gfx_saltbox1_win_saltbox1_zone"), Hide(board), Show("spr_saltbox1_cylinderhat"),
                  Show("spr_saltbox1_button2")},
       .clip = {kBox, "open_box", "reserved//aud_mmg_win"},
       .end = {Disable(board), Delete("spr_saltbox1_note"), Delete(RoomPicture("saltbox1_cap_closed")),
               Show(RoomPicture("saltbox1_cap_open")), Delete(RoomPicture("saltbox1_chain1_open")),
               Show(RoomPicture("saltbox1_cylinderhat")), Show(RoomPicture("saltbox1_button2"))},
       .enables = {"spr_saltbox1_cylinderhat", "spr_saltbox1_button2"},
       .then = {[&puzzle] { puzzle.Save(); }}});
}

void BusStop::InitSaltBoxContents() {
  const Section box = Zone("saltbox1");
  // The hat and the button may be taken in either order; the spot for the scoop opens when both
  // are gone.
  const Group lying_on_top = {.steps = {"get_cylinderhat", "get_button2"},
                              .enables = {"gfx_saltbox1_scoop_zone"}};
  box.Take({.item = "cylinderhat", .energy = Energy::kUse, .group = lying_on_top});
  box.Take({.item = "button2", .set = "button", .group = lying_on_top});
  box.Use({.item = "scoop",
           .need = {kBox, "idle_scoop"},
           .clip = {kBox, "use_scoop"},
           .end = {Hide(RoomPicture("saltbox1_salt")), Show(RoomPicture("saltbox1_salt_scoop")),
                   Show(RoomPicture("saltbox1_suctioncup"))},
           .enables = {"spr_saltbox1_salt", "spr_saltbox1_suctioncup"}});
  // The scoop has already put the salt_scoop picture in place of the salt, so that is the one to
  // delete.
  box.Take({.item = "salt", .end = {Delete(RoomPicture("saltbox1_salt_scoop"))}});
  box.Take({.item = "suctioncup"});
}

void BusStop::InitStopSign() {
  const Section sign = Zone("stopsign1");
  const std::string cabinet = "anm_stopsign1_idle_medalionecylinder";
  // Until the cylinder is used here there is no scoop, and the salt box cannot be finished.
  sign.Use({.item = "medallioncylinder",
            .need = {cabinet, "idle_medalionecylinder"},
            .clip = {cabinet, "use_medalionecylinder"},
            .end = {Delete(RoomPicture("stopsign1_closed")), Show(RoomPicture("stopsign1_open")),
                    Show(RoomPicture("stopsign1_scoop")), Show(RoomPicture("stopsign1_gnomeimage"))},
            .enables = {"spr_stopsign1_scoop", "spr_stopsign1_gnomeimage"}});
  sign.Take({.item = "scoop"});
  sign.Take({.item = "gnomeimage"});
}

}  // namespace sb
