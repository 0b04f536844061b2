/*
 * Declares the place's steps section by section: what each one needs, shows and enables. The
 * sections are chained by the objects they enable and by items found in one and used in another,
 * so a name changed in one method may have to change elsewhere too. The first conversation opens
 * three zones; the gripsack's clip goes to the visor's zipper, the visor gives the lighter for the
 * dashboard, and the dashboard gives a photo for the visor's frame. The snowball leads through the
 * second conversation to the film that opens the passage.
 */
#include "levels/level/rm_entrypoint/entry_point.h"

namespace sb {

using namespace steps;

void EntryPoint::Init() {
  InitCab();
  InitGripsack();
  InitVisorPocket();
  InitVisorFrame();
  InitDashboard();
}

void EntryPoint::InitCab() {
  constexpr char kNick[] = "anm_entrypoint_static_nik";
  // The film's step ends with the shine at full alpha. Its follow-up then drops it to 0 and fades
  // it in over half a second, so the live show arrives at the same state as the finished step.
  constexpr char kShine[] = "anm_entrypoint_func_static_shine";
  constexpr float kShineFade = 0.5f;

  const Section cab = Room();
  // The taxi shape is offered at the fourth of five lines and collected at the fifth. The gates of
  // the dashboard, the visor and the gripsack are enabled together here.
  cab.Talk({.id = "nick1",
            .count = 5,
            .character = {kNick},
            .handovers = {{.items = {"taxishape1"}, .offered_at = 4, .collected_at = 5}},
            .enables = {"spr_entrypoint_taxishape1", "gfx_entrypoint_snowball_zone",
                        "gzz_entrypoint_dashboard1", "gzz_entrypoint_sunscreen1", "gzz_entrypoint_gripsack1"},
            .then = {Tutorial("zz")}});
  cab.Take({.item = "taxishape1", .compound = true});

  // Quitting during the conversation must give the snowball back, or nothing would start it again.
  cab.Use({.item = "snowball",
           .clip = {"anm_entrypoint_use_snowball", "use_snowball"},
           .leads_into_talk = "nick2"});
  // Using the snowball leads into this talk by its id, and the talk in turn runs the film's step
  // by name, so the three names must stay in agreement.
  cab.Talk({.id = "nick2",
            .count = 6,
            .character = {kNick},
            .handovers = {{.items = {"valve1", "hotcocoa"}, .offered_at = 5, .collected_at = 6}},
            .enables = {"spr_entrypoint_valve1", "gfx_entrypoint_clk_vidgrivvel_zone"},
            .then = {Run("clk_vidgrivvel")}});
  cab.Take({.item = "valve1", .set = "valve", .energy = Energy::kNone});
  cab.Take({.item = "hotcocoa", .energy = Energy::kNone});

  // It plays before the place offers its tutorials, as it does when the conversation leads into it.
  cab.Video({.name = "vidgrivvel",
             .follows = {"dlg_entrypoint_nick2"},
             .catches_up_first = true,
             .end = {Set(kShine, {{Prop::kAlpha, 1.f}})},
             .logic = {OpenPassage("grm_entrypoint_toystoreyard1")},
             .then = {Set(kShine, {{Prop::kAlpha, 0.f}}), Meanwhile({Fade(kShine, 1, kShineFade)}),
                      Tutorial("navigation")}});

  // The picture deleted here is the one that the taxi's step in InitGripsack shows when it enables
  // the gate of this search.
  CloseSearchWhenWon("nicksstuff1", {.end = {Delete("spr_entrypoint_ho_nicksstuff")}});
}

void EntryPoint::InitGripsack() {
  constexpr char kLock[] = "anm_gripsack1_fubc_hh_lock";

  const Section bag = Zone("gripsack1");
  bag.OnOpen({Tutorial("get1")});
  bag.Take({.item = "goldenclip", .room_picture = RoomPicture("gripsack_goldenclip")});
  // The golden clip lies in the same bag and goes along with this step, so opening the bag does
  // not leave behind what the visor's zipper needs.
  bag.Use({.item = "taxi",
           .need = {kLock, "fubc_hh_lock"},
           .takes_along = {"goldenclip"},
           .clip = {kLock, "func_use_car"},
           .end = {Delete(RoomPicture("gripsack_cl")), Show(RoomPicture("gripsack_op")),
                   Show("spr_entrypoint_ho_nicksstuff")},
           .enables = {SearchGate("nicksstuff1")},
           .then = {Tutorial("hosparkles")}});
}

// Its note is never released, so the visor can be looked at to the end of the game.
void EntryPoint::InitVisorPocket() {
  constexpr char kZip[] = "anm_sunscreen1_clk_broken_zipper";

  const Section visor = Zone("sunscreen1");
  visor.OnOpen({Tutorial("use")});
  // The note opens two separate paths: the zipper's chain, which starts with sunscreen11, and the
  // places for the two photos, whose steps are declared in InitVisorFrame.
  visor.Note({.enables = {"gfx_sunscreen1_clk_sunscreen11_zone", "gfx_sunscreen1_elfboyphoto_zone",
                          "gfx_sunscreen1_elfgirlphoto_zone"}});
  // The zipper's steps share one animation, and each leaves it at the start of a clip the next one
  // names: this step at "hh_zipper", the golden clip's at "open_zip". A changed clip name has to
  // be changed in both steps.
  visor.Click({.name = "sunscreen11",
               .clip = {kZip, "clk_broken_zipper", "aud_xx_goldenclip_entrypoint"},
               .end = {Rest(kZip, "hh_zipper", 0), Delete(RoomPicture("sunscreen_zipper_broken"))},
               .enables = {"gfx_sunscreen1_goldenclip_zone"},
               .then = {Tutorial("use")}});
  visor.Use({.item = "goldenclip",
             .need = {kZip, "hh_zipper"},
             .clip = {kZip, "use_goldenclip"},
             .end = {Rest(kZip, "open_zip", 0), Show(RoomPicture("sunscreen_goldenclip_2"))},
             .enables = {"gfx_sunscreen1_clk_sunscreen12_zone"},
             .then = {Tutorial("hint")}});
  // The picture with the golden clip on the closed visor lasts only from the previous step to this
  // one, which swaps it for the open visor and the two things in it.
  visor.Click(
      {.name = "sunscreen12",
       .clip = {kZip, "open_zip", "aud_clk_open_zip_entrypoint"},
       .end = {Delete(RoomPicture("sunscreen_goldenclip_2")), Delete(RoomPicture("sunscreen_closed")),
               Show(RoomPicture("sunscreen_goldenclip")), Show(RoomPicture("sunscreen_cigarettelighter")),
               Show(RoomPicture("sunscreen_waxstick"))},
       .enables = {"spr_sunscreen1_waxstick", "spr_sunscreen1_cigarettelighter"}});
  visor.Take(
      {.item = "waxstick", .room_picture = RoomPicture("sunscreen_waxstick"), .then = {Tutorial("deploy")}});
  // This lighter is the item that InitDashboard uses on the console.
  visor.Take({.item = "cigarettelighter", .room_picture = RoomPicture("sunscreen_cigarettelighter")});
}

// With both photos in the frame, two ornaments drop from behind the visor on their ribbons.
void EntryPoint::InitVisorFrame() {
  constexpr char kFrame[] = "anm_sunscreen1_hh_glass";
  // Both ornaments end at this height in the room's picture.
  constexpr float kHangingY = 192;

  const Section visor = Zone("sunscreen1");
  // The photos may go in either order. With the girl's first, only her own clip plays; the boy's
  // then completes the group, and the ornaments come down and can be taken.
  const Group photos = {
      .steps = {"use_elfboyphoto", "use_elfgirlphoto"},
      // The ornaments wait out of sight behind the visor until the frame lets them down.
      .show = {Show("spr_sunscreen1_icicle"), Show("spr_sunscreen1_roundsnowflake"),
               Play(kFrame, "get_objects", "aud_get_objects_entrypoint")},
      .end = {Rest(kFrame, "get_objects"), Set(RoomPicture("sunscreen_icicle"), {{Prop::kPosY, kHangingY}}),
              Set(RoomPicture("sunscreen_roundsnowflake"), {{Prop::kPosY, kHangingY}})},
      .enables = {"spr_sunscreen1_icicle", "spr_sunscreen1_roundsnowflake"}};
  // The loop variable is a std::string so that the names can be joined with +, which two plain
  // literals would not allow. The "use_" names built from it must match the group's steps.
  for (const std::string photo : {"elfboyphoto", "elfgirlphoto"}) {
    visor.Use({.item = photo,
               .need = {kFrame, "hh_glass"},
               .begin = {Show("spr_sunscreen1_" + photo), Show("spr_sunscreen1_" + photo + "_sh")},
               .clip = {kFrame, "use_" + photo},
               .group = photos,
               .end = {Show(RoomPicture("sunscreen_" + photo))}});
  }
  for (const std::string ornament : {"icicle", "roundsnowflake"}) {
    visor.Take({.item = ornament, .room_picture = RoomPicture("sunscreen_" + ornament)});
  }
}

// Like the visor, it never completes.
void EntryPoint::InitDashboard() {
  constexpr char kConsole[] = "anm_dashboard1_hh_button";

  const Section dash = Zone("dashboard1");
  dash.OnOpen({Tutorial("puzzle2")});
  // Both the lighter's and the cassette button's places open with the note, as do the two photos
  // on it, which take no press until their input is turned on here.
  dash.Note(
      {.paper = {"obj_dashboard1_note", "anm_dashboard1_note_big"},
       .end = {SetInput("spr_dashboard1_note_photo1", true), SetInput("spr_dashboard1_note_photo2", true)},
       .enables = {"gfx_dashboard1_cigarettelighter_zone", "gfx_dashboard1_cassettebutton_zone"},
       .then = {Tutorial("puzzle2")}});
  dash.Readable({"spr_dashboard1_note_photo1", "anm_dashboard1_note_big1"});
  dash.Readable({"spr_dashboard1_note_photo2", "anm_dashboard1_note_big2"});

  // The lighter goes in as one item and comes out as another. The hot one is shown as the step
  // begins but is enabled only by the finished step. The console is then set to the start of
  // "hh_button", the clip that the cassette button's step needs.
  dash.Use({.item = "cigarettelighter",
            .need = {"anm_dashboard1_hh_cigarettelighter", "hh_cigarettelighter"},
            .begin = {Show("spr_dashboard1_hotcigarettelighter"), Show("spr_dashboard1_cigarettelighter_sh")},
            .clip = {kConsole, "use_cigarettelighter"},
            .end = {Rest(kConsole, "hh_button", 0), Show(RoomPicture("dashboard_lighter"))},
            .enables = {"spr_dashboard1_hotcigarettelighter"},
            .then = {Tutorial("task")}});
  // The shadow is a sprite of its own, shown by the step above, so it is named here to go with the
  // lighter.
  dash.Take({.item = "hotcigarettelighter",
             .room_picture = RoomPicture("dashboard_lighter"),
             .shadow = "spr_dashboard1_cigarettelighter_sh"});

  dash.Use({.item = "cassettebutton",
            .need = {kConsole, "hh_button"},
            .clip = {kConsole, "use_button"},
            .end = {Show(RoomPicture("dashboard_photo")), Show(RoomPicture("dashboard_button"))},
            .enables = {"spr_dashboard1_elfboyphoto"}});
  // This is one of the two photos that the group in InitVisorFrame waits for.
  dash.Take({.item = "elfboyphoto", .room_picture = RoomPicture("dashboard_photo")});
}

}  // namespace sb
