/*
 * Declares the steps of the yard's five close-ups: the gates, the children's town, the decorated
 * tree, the lamppost and the showcase. Each method opens a section for its zone and adds the steps
 * to it, with `enables` leading from one step to those it makes possible. The effects in `end`
 * also change the matching pictures in the yard, so that the yard and the close-up agree. Where a
 * zone has a puzzle or a search, it is hosted first, because the steps that unlock it need the
 * object, and Define then gives the effects of winning. Items found in one close-up are often
 * needed in another.
 */
#include <string>

#include "game/hubs.h"
#include "levels/level/rm_toystoreyard1/chalk_puzzle.h"
#include "levels/level/rm_toystoreyard1/painting_puzzle.h"
#include "levels/level/rm_toystoreyard1/toy_store_yard.h"
#include "levels/level/rm_toystoreyard1/tree_scene.h"

namespace sb {
namespace {

using namespace steps;

}  // namespace

// The chalk found here is for the board in the children's town. The boltpart is the reward of the
// search on the tree, and using it opens the way to the warehouse.
void ToyStoreYard::InitForgedGates() {
  constexpr char kGates[] = "anm_forgedgates1_anm";
  const Section gates = Zone("forgedgates1", {.round = true});
  gates.Take({.item = "chalk", .end = {Hide(RoomPicture("forgedgates_chalk"))}});
  gates.Use({.item = "boltpart",
             .need = {kGates, "hh_door"},
             .clip = {kGates, "use_boltpart"},
             .end = {Show(RoomPicture("forgedgates_open")), Hide(RoomPicture("forgedgates_latch_closed")),
                     Hide(RoomPicture("forgedgates_closed"))},
             .enables = {"grm_toystoreyard1_warehousedeadend1"}});
}

void ToyStoreYard::InitChildrensTown() {
  const Section town = Zone("childrenstown1");
  // Hosted before the chalk's step is declared, since that step takes its Unlock from the puzzle.
  auto& puzzle = Host<ChalkPuzzle>(town);
  town.Click({.name = "childrenstown1note",
              .before = {Remark("childrenstown1_note")},
              .enables = {"gfx_childrenstown1_chalk_zone", "gfx_childrenstown1_yellowstep_zone",
                          "gfx_childrenstown1_pinkstep_zone"}});
  // Opening the zone catches up with the note's click. In this section that click alone enables
  // the zones of the chalk and of both rungs, so without it none of the three could be used.
  town.OnOpen({CatchUp({}, "clk_childrenstown1note")});

  // The animation and clip names come from ChalkPuzzle because it poses the last frame of this
  // same clip whenever the zone is about to open or close while the board is playable.
  town.Use({.item = "chalk",
            .need = {ChalkPuzzle::kAnimation, "hh_chalk"},
            .clip = {ChalkPuzzle::kAnimation, ChalkPuzzle::kStartClip},
            .end = {Show(RoomPicture("childrenstown_chalk"))},
            .logic = {puzzle.Unlock()}});
  // No clip is given here because ChalkPuzzle plays kFinishClip itself before it calls Win. The
  // end only leaves that clip at rest and changes the yard's pictures.
  puzzle.Define({.energy = Energy::kClick,
                 .end = {Rest(ChalkPuzzle::kAnimation, ChalkPuzzle::kFinishClip),
                         Show(RoomPicture("childrenstown_button")), Show(RoomPicture("childrenstown_board2")),
                         Hide(RoomPicture("childrenstown_man"))},
                 .enables = {"spr_childrenstown1_cassettebutton"}});
  town.Take({.item = "cassettebutton", .end = {Hide(RoomPicture("childrenstown_button"))}});

  // The mended ladder shows the music box and the valve, in the yard's view of the playhouse too.
  const Group ladder = {
      .steps = {"use_yellowstep", "use_pinkstep"},
      .end = {Show(RoomPicture("childrenstown_box")), Show(RoomPicture("childrenstown_valve3"))},
      .enables = {"spr_childrenstown1_musicbox1", "spr_childrenstown1_valve3"}};
  // The rung's name builds all the others: "yellowstep" gives the animation
  // anm_childrenstown1_yellowstep with the clips hh_yellowstep and use_yellowstep. Both rungs
  // carry the same group, so the ladder counts as mended once both are in place, in either order.
  const auto mend_ladder = [&](const std::string& rung, Energy energy) {
    town.Use({.item = rung,
              .energy = energy,
              .need = {"anm_childrenstown1_" + rung, "hh_" + rung},
              .clip = {"anm_childrenstown1_" + rung, "use_" + rung},
              .group = ladder,
              .end = {Show(RoomPicture("childrenstown_" + rung))}});
  };
  mend_ladder("yellowstep", Energy::kGet);
  mend_ladder("pinkstep", Energy::kUse);
  town.Take({.item = "musicbox1", .compound = true, .end = {Hide(RoomPicture("childrenstown_box"))}});
  // Goes into the same set as valve2, which lies under the snow at the tire tracks in the
  // warehouse yard.
  town.Take({.item = "valve3", .set = "valve", .end = {Hide(RoomPicture("childrenstown_valve3"))}});
}

void ToyStoreYard::InitDecoratedTree() {
  constexpr char kIcicle[] = "anm_decorativechristmastree1_icicle";
  const Section tree = Zone("decoratedchristmastree1");
  auto& search = Host<TreeScene>(tree);
  // The rung is for the ladder in the children's town and does not depend on the search.
  tree.Take({.item = "pinkstep", .end = {Hide(RoomPicture("decoratedchristmastree1_get_pinkstep"))}});
  // This step's name, use_icicle, is the prerequisite given in TreeScene's constructor. The search
  // is unlocked first and then entered straight away, without another press.
  tree.Use({.item = "icicle",
            .need = {kIcicle, "hh_icicle"},
            .clip = {kIcicle, "use_icicle"},
            .end = {Show(RoomPicture("decoratedchristmastree1_light_garland1_add")),
                    Show(RoomPicture("decoratedchristmastree1_use_icicle")),
                    Hide(RoomPicture("decoratedchristmastree1_mho_start")),
                    Show(RoomPicture("decoratedchristmastree1_mho_midle"))},
            .logic = {search.Unlock()},
            .then = {search.Enter()}});
  // The yard shows one of three pictures of the tree: start before the icicle, midle until the
  // search is won, and end afterwards. Each step hides the picture that the one before it left.
  search.Define({.end = {Hide(RoomPicture("decoratedchristmastree1_mho_midle")),
                         Show(RoomPicture("decoratedchristmastree1_mho_end"))}});
}

// The note brings the pipe into view and enables two separate chains: the stained glass uncovers
// the yellow rung, and the gas spray uncovers the paints. Neither waits for the other.
void ToyStoreYard::InitLamppost() {
  constexpr char kGlass[] = "anm_lamppost1_stainedglass";
  constexpr char kGas[] = "anm_lamppost1_gasspray";
  const Section lamp = Zone("lamppost1");
  lamp.Note({.end = {Show(RoomPicture("lamppost_pipecut"))},
             .enables = {"spr_lamppost1_pipecut", "gfx_lamppost1_stainedglass_zone",
                         "gfx_lamppost1_gasspray_zone"}});
  lamp.Take({.item = "pipecut", .end = {Hide(RoomPicture("lamppost_pipecut"))}});
  // The glass comes from the tire tracks in the warehouse yard, and the rung behind it goes to the
  // ladder in the children's town.
  lamp.Use({.item = "stainedglass",
            .need = {kGlass, "hh_stainedglass"},
            .clip = {kGlass, "use_stainedglass"},
            .end = {Show(RoomPicture("lamppost_stainedglass")), Hide(RoomPicture("lamppost_door")),
                    Show(RoomPicture("lamppost_yellowstep"))},
            .enables = {"spr_lamppost1_yellowstep"}});
  lamp.Take({.item = "yellowstep", .end = {Hide(RoomPicture("lamppost_yellowstep"))}});
  // Two pairs of pictures change over here, the regulator's and the lamp's, and the paints then
  // appear for use at the showcase.
  lamp.Use({.item = "gasspray",
            .need = {kGas, "hh_gasspray"},
            .clip = {kGas, "use_gasspray"},
            .end = {Show(RoomPicture("lamppost_regulator_on")), Show(RoomPicture("lamppost_add_lamp")),
                    Hide(RoomPicture("lamppost_regulator_off")), Hide(RoomPicture("lamppost_door_lamp")),
                    Show(RoomPicture("lamppost_paints"))},
            .enables = {"spr_lamppost1_paints"}});
  lamp.Take({.item = "paints", .end = {Hide(RoomPicture("lamppost_paints"))}});
}

void ToyStoreYard::InitShowcase() {
  constexpr char kFist[] = "anm_showcase1_coin";
  constexpr char kRattle[] = "aud_xx_gnomeimage_toystoreyard1";
  const Section window = Zone("showcase1");
  auto& puzzle = Host<PaintingPuzzle>(window);
  window.Readable({.closed = "obj_showcase1_note",
                   .opened = "spr_showcase1_gnomenote",
                   .remark = "showcase1_gnomenote",
                   .released = true});
  // The names are captured by copy, as kFist and kRattle are locals of this method and the action
  // can run after it has returned.
  AddAction("need_coin", [=, this] { ld.Anim.Need(kFist, "hh_coin", "need_gnomecoin", kRattle); });

  // Serves the three things that the easel needs. PaintingPuzzle's constructor names the same
  // three steps, use_paints, use_softbrush and use_gnomeimage, so each item passes on Unlock and
  // the order in which they are laid out does not matter. A missing item gets the fist's coin clip
  // as its answer.
  const auto set_out = [&](const std::string& item, const Clip& clip, Effects end = {}) {
    window.Use({.item = item,
                .need = {kFist, "hh_coin", kRattle},
                .clip = clip,
                .end = std::move(end),
                .logic = {puzzle.Unlock()}});
  };
  set_out("paints", {"anm_showcase1_paints", "use_paints"});
  // Laid on its rack, the brush stands posed for its first dip, whose first frame is the brush at rest.
  constexpr char kBrush[] = "anm_showcase1_brush";
  // The clip is told not to rest on its own last frame, because the end poses another clip of the
  // same animation.
  set_out("softbrush", {.animation = kBrush, .name = "use_brush", .rests = false},
          {Rest(kBrush, "use_brush_mg", 0)});
  set_out("gnomeimage", {"anm_showcase1_art", "use_art"});

  // The coin's hint zone is deleted before the fist opens to give up the coin. Unlike the chalk
  // puzzle, this one has its closing clip played from here, since PaintingPuzzle only puts the
  // brush away and calls Win.
  puzzle.Define({.begin = {Delete("gfx_showcase1_hh_coin_zone")},
                 .clip = {kFist, "get_coin", "aud_get_coin_toystoreyard1"},
                 .end = {Show(RoomPicture("showcase_arm_open")), Hide(RoomPicture("showcase_colorpatch")),
                         Hide(RoomPicture("showcase_arm")), Enable("gfx_showcase1_goldcoin")},
                 .enables = {"spr_showcase1_goldcoin"}});
  window.Take({.item = "goldcoin"});
}

}  // namespace sb
