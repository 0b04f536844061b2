#include "levels/levelext/rm_mayorsofficeext/mayors_office_ext.h"

#include <string>
#include <utility>

#include "game/hubs.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kRiddle[] = "ancientriddleext";
constexpr char kParkGate[] = "grm_mayorsofficeext_outsideparkext";
constexpr char kPark[] = "rm_outsideparkext";
constexpr char kPassage[] = "anm_mayorsofficeext_passage_opens";
constexpr char kLampInPlace[] = "anm_mayorsofficeext_use_lamp";

constexpr char kAstrolabe[] = "anm_astrolabeext_opn_astrolabe";
constexpr char kAstrolabeBox[] = "anm_astrolabeext_opn_box";
constexpr char kAstrolabeFilm[] = "vid_astrolabeext_astrolabe";
constexpr char kAstrolabeZone[] = "zz_astrolabeext";

// The riddle's prizes, and its win: all three done open the passage.
const Names kRiddlePrizes = {"get_pointerext", "get_ancientplateext1"};
const Names kRiddleDone = {"win_ancientriddleext", "get_pointerext", "get_ancientplateext1"};

}  // namespace

void MayorsOfficeExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitOffice();
  InitAstrolabe();
  InitMantelpiece();
  InitPortrait();
  InitDesk();
  InitRiddle();
}

// The mayor gives the oil for the traveller's lamp. Once the riddle's prizes are taken the passage behind
// the bookcase opens by itself, on the next entry; the lit lamp shows the way, and the film follows at once.
void MayorsOfficeExt::InitOffice() {
  const Section office = Room();
  office.Talk({.id = "mayorext1",
               .count = 4,
               .character = {"anm_mayorsofficeext_mayorext1"},
               .handovers = {{.items = {"oilext"}, .offered_at = 3, .collected_at = 4}}});
  office.Take({.item = "oilext", .energy = Energy::kNone});
  office.Click({.name = "passageopensext",
                .pressable = false,
                .energy = Energy::kNone,
                .follows = kRiddleDone,
                .clip = {kPassage, "anim_passageopens"},
                .enables = {"gfx_mayorsofficeext_travelerskitext_zone"},
                .logic = {Disable(MiniGameGate(kRiddle)), FollowLooks()}});
  // A press on the dark stair only says what it takes to go down, lamp in the bar or not: no clip, no sound.
  office.Use({.item = "travelerskitext",
              .need = {.sound = ""},
              .clip = {kLampInPlace, "use_travelerslamp"},
              .then = {Run("clk_secretpassageext")}});
  office.Video({.name = "secretpassageext",
                .video = "vid_mayorsofficeext_vid_secretpassage",
                .sound = "aud_vid_secretpassage_mayorsofficeext",
                .follows = {"use_travelerskitext"},
                .logic = {OpenPassage(kParkGate)},
                .then = {[this] { MoveOnTo(kPark); }}});
  RemarkOnPress(
      "obj_mayorsofficeext_mayor_bbt",
      {{.remark = "mayorsofficeext_mayor"}, {{"clk_secretpassageext"}, "mayorsofficeext_mayor_passage"}});
  RemarkOnPress(
      "obj_mayorsofficeext_riddle_bbt",
      {{.remark = "mayorsofficeext_riddle"}, {{"win_ancientriddleext"}, "mayorsofficeext_riddle_solved"}});
}

// The astrolabe on its stand: the spring lies at its foot, the riddle's pointer opens its dome on the wick
// and a paw-print stamp, and the gear from the park gates turns it to open the box in its base.
void MayorsOfficeExt::InitAstrolabe() {
  const Section astrolabe = Zone("astrolabeext");
  astrolabe.Take({.item = "springext"});
  astrolabe.Use({.item = "pointerext",
                 .need = {kAstrolabe, "hh_arrow"},
                 .clip = {kAstrolabe, "use_arrow"},
                 .show = {Play(kAstrolabe, "opn_astrolabe")},
                 .end = {Rest(kAstrolabe, "opn_astrolabe"), Show(RoomPicture("astrolabeext_arrow")),
                         Hide(RoomPicture("astrolabeext_astrolabe_close")),
                         Unless({"get_wickext"}, {Show(RoomPicture("astrolabeext_wickext"))}),
                         Unless({"get_pawprintext"}, {Show(RoomPicture("astrolabeext_pawprintext"))})},
                 .enables = {"spr_astrolabeext_wickext", "spr_astrolabeext_pawprintext",
                             "gfx_astrolabeext_gearext_zone"}});
  astrolabe.Take({.item = "wickext"});
  astrolabe.Take({.item = "pawprintext"});
  astrolabe.Use(
      {.item = "gearext",
       .need = {.instead = {Meanwhile({Play(kAstrolabeBox, "hh_box")}),
                            NeedReaction(kAstrolabe, "hh_gear", "need_gearext",
                                         "aud_xx_gearext_mayorsofficeext")}},
       .clip = {kAstrolabe, "use_gear"},
       // The gear turns the astrolabe's rings in a short film in the zone.
       .show = {Film(kAstrolabeFilm, kAstrolabeZone), Play(kAstrolabeBox, "opn_box")},
       .end = {Rest(kAstrolabe, "use_gear"), Rest(kAstrolabeBox, "opn_box"),
               Show(RoomPicture("astrolabeext_gear")), Hide(RoomPicture("astrolabeext_close_stand")),
               Unless({"get_moonfigureext"}, {Show(RoomPicture("astrolabeext_moonfigureext"))}),
               Unless({"get_ancientplateext2"}, {Show(RoomPicture("astrolabeext_ancientplateext2"))})},
       .enables = {"spr_astrolabeext_moonfigureext", "spr_astrolabeext_ancientplateext2"},
       .logic = {Unless({"get_moonfigureext"}, {Show(Shadow("astrolabeext", "moonfigureext"))}),
                 Unless({"get_ancientplateext2"}, {Show(Shadow("astrolabeext", "ancientplateext2"))})}});
  astrolabe.Take({.item = "moonfigureext"});
  astrolabe.Take({.item = "ancientplateext2", .set = "ancientplateext"});
}

// What the office shows of the riddle on the mantelpiece follows its win and each of its prizes, whenever
// the player comes back, so that prizes taken on separate visits leave the same look as both at once. The
// mantelpiece's close-up draws the riddle above its shelf, so each part is set there as in the room. Before
// the win the prizes lie shut in the maze's chamber, out of sight.
void MayorsOfficeExt::InitRiddle() {
  // Hides some parts and shows others, in the room and in the close-up alike.
  const auto both_views = [this](const Names& hidden, const Names& shown) {
    Effects effects;
    for (const auto& [parts, visible] : {std::pair{&hidden, false}, std::pair{&shown, true}}) {
      for (const std::string& part : *parts) {
        for (const std::string& name :
             {RoomPicture("mantelpieceext_" + part), "spr_mantelpieceext_riddle_" + part}) {
          effects.push_back(visible ? Show(name) : Hide(name));
        }
      }
    }
    return effects;
  };
  Effects opened = both_views({"maze"}, {"maze_use"});
  for (const std::string prize : {"pointerext", "ancientplateext1"}) {
    const Names taken = {"get_" + prize};
    opened.push_back(When(taken, both_views({prize}, {})));
    opened.push_back(Unless(taken, both_views({}, {prize})));
  }
  opened.push_back(When(kRiddlePrizes, both_views({"lever"}, {"lever_use"})));
  Room().React({.step = "win_ancientriddleext",
                .also_on = kRiddlePrizes,
                .end = opened,
                .logic = {When(kRiddleDone, {Disable(MiniGameGate(kRiddle))}), FollowLooks()}});
}

}  // namespace sb
