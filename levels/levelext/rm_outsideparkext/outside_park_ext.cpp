#include "levels/levelext/rm_outsideparkext/outside_park_ext.h"

#include <string>
#include <tuple>

#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/panels/int_taskpanel_impl.h"
#include "levels/levelext/rm_outsideparkext/keypad.h"
#include "levels/levelext/rm_outsideparkext/wall_picture_search.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kBox[] = "anm_gatestoparkext_box";
constexpr char kGate[] = "anm_gatestoparkext_gate";
constexpr char kLock[] = "sophisticatedlockext";
constexpr char kWall[] = "anm_brickwallext_wall";
constexpr char kSafe[] = "anm_brickwallext_safe";
constexpr char kBag[] = "anm_wallpictureext_bag";
constexpr char kIvy[] = "anm_strangeivyext_ivy";
constexpr char kToTheHouses[] = "grm_outsideparkext_outsidehouseext";
// The lock on the park gates leaves this timer behind when it hands the player back here.
constexpr char kLockHandBack[] = "tmr_sophisticatedlockext_close_ho";
// The find label names all but the last find; the win dialog follows the last one.
constexpr std::size_t kSearchFinds = 6;
constexpr int kTaskNamePart = 3;
constexpr int kLabelText = 3;
// The box fades as the gear and the mould are lifted out of it.
constexpr float kBoxFade = 0.5f;
// The wrench on the box's nut, filmed close in the zone before the box opens.
constexpr char kKeyFilm[] = "vid_gatestoparkext_gatespark_key_use";
constexpr char kGatesZone[] = "zz_gatestoparkext";
constexpr char kWrenchPlace[] = "gfx_gatestoparkext_wrenchext_zone";
// Once the hairpin is gone, the wrench's drop place lies over everything that the zone shows there.
constexpr float kWrenchPlaceDepth = 30;

// The film hides as it ends, and the step's final look removes it, so that a rebuilt game shows the open
// box and no film.
Act KeyFilm() {
  return Act(
      [](const Stage& stage, const Callback& next) {
        stage.ld.Anim.PlayVid(kKeyFilm, kGatesZone, [stage, next] {
          stage.scene[kKeyFilm].SetVisible(false);
          next();
        });
      },
      {{Ref::kVideo, kKeyFilm}});
}

// A take that a use brings along runs as its own step, with its own energy; a refusal leaves the thing
// where it lies, and the use goes on.
Effect TakeFirst(const std::string& take) {
  return Effect([take](const Stage& stage) {
    if (!stage.ld.CheckRequirements(take)) stage.owner.RunAction(take);
  });
}

// The pump's reach past the flag asks a take's energy whether or not the flag still lies there, and brings
// the flag along when it passes; the use's own energy is asked after it, whatever it answered.
Effect FlagAlong() {
  return Effect([](const Stage& stage) {
    const std::string take = "get_flagext";
    if (stage.port_common.CheckEnergy("get") && !stage.ld.CheckRequirements(take)) {
      stage.cmn.SetEventDone(take);
      stage.cmn.CallEventHandler(take);
    }
  });
}

}  // namespace

void OutsideParkExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitStreet();
  InitGatesToPark();
  InitBrickWall();
  InitWallPicture();
  InitStrangeIvy();
  ItemFound = [this](const std::string& sprite) { ShowFindLabel(sprite); };
}

// A find in the satchel rises from the pointer with the thing's name.
void OutsideParkExt::ShowFindLabel(const std::string& sprite) const {
  auto* panel = modules.Find<IntTaskpanelImpl>();
  if (mini_ho != WallPictureSearch::kWord || panel == nullptr) return;
  // The label is the task panel's rising text; a picture search has no line on the panel to copy it from.
  const std::string label_name = "txt_int_taskpanel_task_" + sprite + "_anmobj";
  if (!scene[label_name].Exists()) scene.Create(label_name, ObjectKind::kText, InterfaceWidget_Top_Name);
  const Obj label = panel->TaskAnimTextAppear(sprite);
  const ProgressEntry* win = cmn.FindEntry(std::string("win_") + WallPictureSearch::kWord);
  if (win == nullptr || win->found.size() >= kSearchFinds) return;
  const std::string word =
      std::string("tsk_") + WallPictureSearch::kWord + "_" + NamePart(sprite, kTaskNamePart);
  label.SetParam(kLabelText, engine.strings.Get(word));
}

void OutsideParkExt::Open() {
  Location::Open();
  HandBackFromTheLock();
}

// The lock scene holds the input while its gates swing; coming back here in that time lets go of it.
void OutsideParkExt::HandBackFromTheLock() {
  const Obj timer = scene[kLockHandBack];
  if (!timer.Exists()) return;
  ld.Lock(false);
  timer.Delete();
}

void OutsideParkExt::InitStreet() {
  const Section street = Room();
  // Back from the park after Juscelina has been accused, the player has a thought about her path.
  street.Click({.name = "open_after_dlg_juscelina1",
                .energy = Energy::kNone,
                .follows = {"dlg_catstownparkext_juscelinaext1"},
                .then = {Remark("opn_after_dlg_catstownparkext_jusceline1")}});
}

// A box is chained to the gates; the wrench opens it. The old lock needs its ancient plate, and then the
// lock's own puzzles can be tried.
void OutsideParkExt::InitGatesToPark() {
  const Section gates = Zone("gatestoparkext");
  gates.Take({.item = "hairpinext",
              .room_picture = RoomPicture("gatestoparkext_hairpin"),
              .end = {Set(kWrenchPlace, {{Prop::kPosZ, kWrenchPlaceDepth}})}});
  gates.Use({.item = "wrenchext",
             .need = {kBox, "hh_box"},
             .ahead = {TakeFirst("get_hairpinext")},
             .show = {Sound("aud_use_wrenchext_outsideparkext"), KeyFilm(), Play(kBox, "opn_box")},
             .end = {Rest(kBox, "opn_box"), Delete(kKeyFilm), Hide(RoomPicture("gatestoparkext_box_closed")),
                     Unless({"get_gearext"}, {Show(RoomPicture("gatestoparkext_box_open")),
                                              Show(RoomPicture("gatestoparkext_gearext")),
                                              Show(RoomPicture("gatestoparkext_mouldext"))})},
             .enables = {"spr_gatestoparkext_gearext", "spr_gatestoparkext_mouldext"}});
  // One reach into the box brings out both the gear and the mould, for one payment: a take's when the
  // gear is pressed, a use's when the mould is. The street's box, shut or opened, goes with the last of them.
  const Names box_things = {"get_gearext", "get_mouldext"};
  for (const auto& [item, other, energy] :
       {std::tuple{"gearext", "mouldext", Energy::kGet}, std::tuple{"mouldext", "gearext", Energy::kUse}}) {
    gates.Take({.item = item,
                .energy = energy,
                .takes_along = {other},
                .show = {Fade(kBox, 0, kBoxFade)},
                .end = {When(box_things, {Delete(kBox), Hide(RoomPicture("gatestoparkext_box_zz"))})}});
  }
  gates.Use(
      {.item = "ancientplateext",
       .need = {kGate, "hh_gate"},
       .clip = {kGate, "use_oldpattern"},
       .end = {Hide(RoomPicture("gatestoparkext_patch_ho1")), Show(RoomPicture("gatestoparkext_patch_ho2"))},
       .enables = {SearchGate(kLock)}});
  // The lock's search swings the gates open as it is won.
  Room().React({.step = WinStepOf(kLock), .logic = {FollowLooks()}});
}

// A sagging balloon is tied in front of a hole in the wall; pumped up, it lifts a loose brick away and lets
// the safe be seen. The park's note gives its code.
void OutsideParkExt::InitBrickWall() {
  const Section wall = Zone("brickwallext");
  auto& keypad = Host<Keypad>(wall);
  wall.Take({.item = "flagext", .room_picture = RoomPicture("brickwallext_flag")});
  wall.Use({.item = "pumpext",
            .need = {kWall, "hh_wall"},
            .ahead = {FlagAlong()},
            .clip = {kWall, "use_pump"},
            .end = {Hide(RoomPicture("brickwallext_balloon")), Hide(RoomPicture("brickwallext_patch_back")),
                    Show(RoomPicture("brickwallext_bricks_after")),
                    Unless({"get_ancientplateext3"}, {Show(RoomPicture("brickwallext_oldpattern3"))}),
                    Unless({"get_seashellext"}, {Show(RoomPicture("brickwallext_seashellext"))})},
            .enables = {"spr_brickwallext_ancientplateext3", "spr_brickwallext_seashellext",
                        "gfx_brickwallext_lockcodeext_zone"},
            .logic = {Unless({"get_ancientplateext3"}, {Show(Shadow("brickwallext", "ancientplateext3"))}),
                      Unless({"get_seashellext"}, {Show(Shadow("brickwallext", "seashellext"))})}});
  wall.Take({.item = "ancientplateext3",
             .set = "ancientplateext",
             .room_picture = RoomPicture("brickwallext_oldpattern3")});
  wall.Take({.item = "seashellext"});
  wall.Use({.item = "lockcodeext",
            .need = {kSafe, "hh_safe"},
            .clip = {kSafe, "use_code"},
            .end = {Show(RoomPicture("brickwallext_note"))},
            .logic = {keypad.Unlock()}});
  keypad.Define(
      {.clip = {kSafe, "opn_door", "aud_see_open_mmg_lockext"},
       .end = {Disable("obj_brickwallext_interactive_root"), Hide(RoomPicture("brickwallext_door_closed2")),
               Show(RoomPicture("brickwallext_door_open"))},
       .enables = {"spr_brickwallext_insecticideext", "spr_brickwallext_glovesext"},
       .logic = {Unless({"get_insecticideext"}, {Show(Shadow("brickwallext", "insecticideext"))}),
                 Unless({"get_glovesext"}, {Show(Shadow("brickwallext", "glovesext"))})}});
  wall.Take({.item = "insecticideext", .room_picture = RoomPicture("brickwallext_insecticideext")});
  wall.Take({.item = "glovesext", .room_picture = RoomPicture("brickwallext_gloves")});
}

// The picture on the wall is a painted bag with a real clasp; the hairpin picks it, and its spilled
// contents are a little search that gives up the wrench.
void OutsideParkExt::InitWallPicture() {
  const Section picture = Zone("wallpictureext");
  auto& search = Host<WallPictureSearch>(picture);
  picture.Use({.item = "hairpinext",
               .need = {kBag, "hh_bag"},
               .clip = {kBag, "use_hairpin"},
               .end = {Hide(RoomPicture("wallpictureext_flap")), Show(RoomPicture("wallpictureext_bag_open")),
                       Enable(RoomPicture("wallpictureext_mho"))},
               .logic = {search.Unlock()},
               .then = {search.Enter()}});
  search.Define({.end = {Disable(RoomPicture("wallpictureext_mho"))}});
}

// Bugs swarm on the ivy until the insecticide drives them off; then the loupe and a piece of evidence can be
// picked out of it. The pruner cuts the ivy back and Juscelina's path leads on to the houses.
void OutsideParkExt::InitStrangeIvy() {
  const Section ivy = Zone("strangeivyext");
  const Names both = {"use_prunerext_strangeivyext", "use_juscelinespathext"};
  ivy.Use({.item = "insecticideext",
           .need = {kIvy, "hh_items"},
           .clip = {kIvy, "use_insecticide"},
           .end = {Delete(RoomPicture("strangeivyext_ladybug")),
                   Unless({"get_loupeext"}, {Show(RoomPicture("strangeivyext_loupeext"))}),
                   Unless({"get_evidenceext2"}, {Show(RoomPicture("strangeivyext_evidenceext2"))})},
           .enables = {"spr_strangeivyext_loupeext", "spr_strangeivyext_evidenceext2",
                       "gfx_strangeivyext_prunerext_strangeivyext_zone"}});
  ivy.Take({.item = "loupeext"});
  ivy.Take({.item = "evidenceext2", .set = "evidenceext"});
  ivy.Use({.item = "prunerext",
           .where = "strangeivyext",
           // The ivy only shudders: there is nothing to say about it.
           .need = {.instead = {Locked({Play(kIvy, "hh_ivy", "aud_xx_pruner1ext_outsideparkext")})}},
           .clip = {kIvy, "use_pruner", "aud_use_pruner1ext_outsideparkext"},
           .end = {Hide(RoomPicture("strangeivyext_ivy")), Show(RoomPicture("strangeivy_ivy_after"))},
           .enables = {"gfx_strangeivyext_juscelinespathext_zone"},
           .logic = {When(both, {OpenPassage(kToTheHouses)})}});
  ivy.Use({.item = "juscelinespathext",
           .need = {kIvy, "hh_juscelinespath"},
           .clip = {kIvy, "use_juscelinespath"},
           .end = {Show(RoomPicture("strangeivyext_path"))},
           .logic = {When(both, {Enable(kToTheHouses)})}});
}

}  // namespace sb
