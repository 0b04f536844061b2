#include <string>
#include <tuple>
#include <utility>

#include "game/hubs.h"
#include "levels/levelext/rm_mayorsofficeext/mayors_office_ext.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kRiddle[] = "ancientriddleext";
constexpr char kRiddleGame[] = "mg_ancientriddleext";
// The second figure set down waits this long before the riddle comes up, while the zone closes.
constexpr float kRiddleDelay = 0.5f;

constexpr char kNote[] = "spr_mantelpieceext_note";
constexpr char kSpring[] = "anm_mantelpieceext_spring";
constexpr char kFigures[] = "anm_mantelpieceext_use_figures";
constexpr char kFigureStand[] = "anm_mantelpieceext_hh_mg";
constexpr char kMusicBoxInside[] = "spr_mantelpieceext_musicbox_inside";

constexpr char kSafe[] = "anm_mayorsportraitext_safe";
constexpr char kPortrait[] = "anm_mayorsportraitext_portrait";
constexpr char kPortraitOpens[] = "opn_portrait";
// The figures set in the frame's hollows; they swing away with it.
const Names kFrameFigures = {"moonfigure", "sunfigure"};
std::string FrameFigure(const std::string& figure) { return "anm_mayorsportraitext_use_" + figure; }

constexpr char kDeskBox[] = "anm_deskext_box";
constexpr char kDrawer[] = "anm_deskext_drawer";
constexpr char kCompass[] = "anm_deskext_use_drawingcompass";
constexpr char kInk[] = "anm_deskext_use_emptyinkext";
// The compass and the ink together, as the opened box leaves them: its first frame holds both in the lid's
// sockets, its last lays them on the pad.
constexpr char kCompassAndInk[] = "anm_deskext_use_ink_drawingcompass";
constexpr char kSetDown[] = "set_down";
// The compass and the ink go into their sockets over everything on the desk, and stay drawn over it.
constexpr float kGoingInDepth = 21;
constexpr float kInPlaceDepth = 20;

const Names kFigureSteps = {"use_cityfounderext", "use_architectext"};

}  // namespace

// The mantelpiece: a note propped by the clock, the traveller's lamp, and a box whose broken mainspring
// wants the astrolabe's spring. Its matches and lock roller lead on to the portrait; the two figures set on
// its plinths wake the cats' riddle above the fire.
void MayorsOfficeExt::InitMantelpiece() {
  const Section mantel = Zone("mantelpieceext");
  // The note can always be read; it never holds the zone back, nor closes it as the last thing done.
  mantel.Readable({.closed = kNote, .released = true});
  mantel.Click({.name = "mantelpiecenoteext",
                .energy = Energy::kNone,
                .finishes_place = false,
                .then = {[this] { scene[kNote].Call(Event::kPress); }}});
  mantel.Take({.item = "travelerslampext", .compound = true});
  mantel.Click({.name = "oldspringext",
                .clip = {kSpring, "clk_spring", "aud_see_springext_mayorsofficeext"},
                .finishes_place = false,
                .end = {Rest(kSpring, "hh_mainspring", 0)},
                .enables = {"gfx_mantelpieceext_springext_zone"}});
  mantel.Use({.item = "springext",
              .need = {kSpring, "hh_mainspring"},
              .clip = {kSpring, "use_mainspring"},
              .end = {Hide(RoomPicture("mantelpieceext_close_box")),
                      Show(RoomPicture("mantelpieceext_open_box")), Show(kMusicBoxInside)},
              .enables = {"spr_mantelpieceext_matchesext", "spr_mantelpieceext_lockrollerext"},
              .logic = {Unless({"get_lockrollerext"}, {Show(Shadow("mantelpieceext", "lockrollerext"))})}});
  mantel.Take({.item = "matchesext"});
  mantel.Take({.item = "lockrollerext"});
  // The box, its hook and the riddle above the shelf answer a press with what the story has made of them.
  RemarkOnPress("obj_mantelpieceext_musicbox_bbt",
                {{.remark = "mantelpieceext_musicbox"}, {{"use_springext"}, "mantelpieceext_musicbox_open"}});
  // The hook is the old spring's click place, and then the new one's drop place, until the box is wound.
  RemarkOnPress("obj_mantelpieceext_windinghook_bbt", "mantelpieceext_windinghook");
  RemarkOnPress("obj_mantelpieceext_riddle_bbt",
                {{.remark = "mantelpieceext_riddle"},
                 {kFigureSteps, "mantelpieceext_riddle_awake"},
                 {{"win_ancientriddleext"}, "mantelpieceext_riddle_solved"}});

  // The figures go on in either order; the second wakes the riddle, which a rebuilt game only shows.
  const Group figures = {.steps = kFigureSteps, .enables = {MiniGameGate(kRiddle)}};
  const Acts to_the_riddle = {If(kFigureSteps, {Wait(kRiddleDelay), [this] { cmn.GotoRoom(kRiddleGame); }})};
  const Need need_figure = {kFigureStand, "hh_mg"};
  for (const auto& [item, figure, picture] :
       {std::tuple{"cityfounderext", "spr_mantelpieceext_cityfounder", "mantelpieceext_figure1"},
        std::tuple{"architectext", "spr_mantelpieceext_architect", "mantelpieceext_figure2"}}) {
    const std::string figure_name = figure;
    mantel.Use({.item = item,
                .need = need_figure,
                .clip = {kFigures, std::string("use_") + item, std::nullopt, false},
                .group = figures,
                .end = {Rest(kFigures, std::string("use_") + item, 0), Enable(figure_name),
                        Show(figure_name + "_sh"), Show(RoomPicture(picture))},
                .then = to_the_riddle});
  }
}

// The mayor's portrait hides a safe that the lock roller opens, with the city founder and a drawing
// compass in it; the sun and moon figures in its frame swing it open on the pump and a candle.
void MayorsOfficeExt::InitPortrait() {
  const Section portrait = Zone("mayorsportraitext");
  portrait.Use(
      {.item = "lockrollerext",
       .need = {kSafe, "hh_safe"},
       .clip = {kSafe, "use_lockroller"},
       .show = {Play(kSafe, "opn_safe")},
       .end = {Rest(kSafe, "opn_safe"), Hide(RoomPicture("mayorsportraitext_safe_closed")),
               Show(RoomPicture("mayorsportraitext_safe_open")),
               Unless({"get_cityfounderext"}, {Show(RoomPicture("mayorsportraitext_cityfounderext"))}),
               Unless({"get_drawingcompassext"}, {Show(RoomPicture("mayorsportraitext_drawingcompassext"))})},
       .enables = {"spr_mayorsportraitext_cityfounderext", "spr_mayorsportraitext_drawingcompassext"},
       .logic = {
           Unless({"get_drawingcompassext"}, {Show(Shadow("mayorsportraitext", "drawingcompassext"))})}});
  portrait.Take({.item = "cityfounderext"});
  portrait.Take({.item = "drawingcompassext"});

  Acts figures_swing;
  Effects swung_open = {Rest(kPortrait, kPortraitOpens), Hide(RoomPicture("mayorsportraitext_portrait")),
                        Show(RoomPicture("mayorsportraitext_portrait_use")),
                        Unless({"get_pumpext"}, {Show(RoomPicture("mayorsportraitext_pumpext"))}),
                        Unless({"get_candleext"}, {Show(RoomPicture("mayorsportraitext_candleext"))})};
  for (const std::string& figure : kFrameFigures) {
    figures_swing.push_back(Play(FrameFigure(figure), kPortraitOpens));
    swung_open.push_back(Rest(FrameFigure(figure), kPortraitOpens));
    swung_open.push_back(Hide(RoomPicture("mayorsportraitext_" + figure + "ext")));
  }
  const Group figures = {
      .steps = {"use_moonfigureext", "use_sunfigureext"},
      .show = {Meanwhile(figures_swing),
               Play(kPortrait, kPortraitOpens, "aud_see_open_portraitext_mayorsofficeext")},
      .end = swung_open,
      .enables = {"spr_mayorsportraitext_pumpext", "spr_mayorsportraitext_candleext"},
      .logic = {Unless({"get_pumpext"}, {Show(Shadow("mayorsportraitext", "pumpext"))}),
                Unless({"get_candleext"}, {Show(Shadow("mayorsportraitext", "candleext"))})}};
  for (const std::string& figure : kFrameFigures) {
    const std::string item = figure + "ext";
    portrait.Use({.item = item,
                  .need = {kPortrait, "hh_portrait"},
                  .clip = {FrameFigure(figure), "use_" + figure},
                  .group = figures,
                  .end = {Show(RoomPicture("mayorsportraitext_" + item))}});
  }
  portrait.Take({.item = "pumpext"});
  portrait.Take({.item = "candleext"});
}

// The desk: a box with two sockets, for a compass and an inkwell, holds the architect; a drawer with a
// paw-shaped lock holds the dungeon map and the sun figure. The sockets are in the lid, so once it lifts
// away the compass and the ink are set down on the pad beside the box, and lie there from then on.
void MayorsOfficeExt::InitDesk() {
  const Section desk = Zone("deskext");
  const Group box = {
      .steps = {"use_drawingcompassext", "use_emptyinkext"},
      .show = {Rest(kCompassAndInk, kSetDown, 0),
               Play(kDeskBox, "opn_box", "aud_see_open_box_mayorsofficeext"), Play(kCompassAndInk, kSetDown)},
      .end = {Rest(kDeskBox, "opn_box"), Rest(kCompassAndInk, kSetDown),
              Hide(RoomPicture("deskext_close_box1")), Show(RoomPicture("deskext_open_box1")),
              Hide(RoomPicture("deskext_drawingcompassext")), Hide(RoomPicture("deskext_emptyinkext")),
              Show(RoomPicture("deskext_drawingcompassext_setdown")),
              Show(RoomPicture("deskext_emptyinkext_setdown")),
              Unless({"get_architectext"}, {Show(RoomPicture("deskext_architectext"))})},
      .enables = {"spr_deskext_architectext"}};
  for (const auto& [item, animation] :
       {std::pair{"drawingcompassext", kCompass}, std::pair{"emptyinkext", kInk}}) {
    const std::string item_name = item;
    desk.Use(
        {.item = item_name,
         .need = {kDeskBox, "hh_box"},
         .before = {Set(animation, {{Prop::kPosZ, kGoingInDepth}})},
         .clip = {animation, "use_" + item_name},
         .group = box,
         // In its socket until the box opens; then the room shows it set down, whatever the order of replay.
         .end = {Set(animation, {{Prop::kPosZ, kInPlaceDepth}}),
                 Unless(box.steps, {Show(RoomPicture("deskext_" + item_name))})}});
  }
  desk.Take({.item = "architectext"});
  desk.Use({.item = "pawprintext",
            .need = {kDrawer, "hh_drawer"},
            .clip = {kDrawer, "use_footprints"},
            .end = {Rest(kDrawer, "use_footprints"), Show(RoomPicture("deskext_open_box2")),
                    Unless({"get_dungeonmapext"}, {Show(RoomPicture("deskext_dungeonmapext"))})},
            .enables = {"spr_deskext_dungeonmapext", "spr_deskext_sunfigureext"}});
  // Taking the map asks the energy gate as a use does.
  desk.Take({.item = "dungeonmapext", .energy = Energy::kUse});
  desk.Take({.item = "sunfigureext"});
}

}  // namespace sb
