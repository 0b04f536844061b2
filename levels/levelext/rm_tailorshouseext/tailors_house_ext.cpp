#include "levels/levelext/rm_tailorshouseext/tailors_house_ext.h"

#include <string>

#include "game/hubs.h"
#include "levels/levelext/rm_tailorshouseext/fireflies.h"
#include "levels/levelext/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kFirstVisit[] = "opn_tailorshouseext";
constexpr char kArrival[] = "clk_tailorshousezoomext";
// The room is first seen this much enlarged about the middle of the field, and draws back to its size.
constexpr float kArrivalScale = 1.3f;
constexpr Vec2 kArrivalCentre{512, 384};
constexpr float kArrivalPause = 2.5f;
constexpr float kArrivalZoomSeconds = 0.5f;

constexpr char kEye[] = "anm_mannequinext_eye";
constexpr char kWing[] = "anm_mannequinext_fairywing";
constexpr char kPedal[] = "anm_sewingmachineext_sewingpedalext";
constexpr char kJar[] = "anm_sewingmachineext_use_bugs";
constexpr char kBee[] = "anm_sewingmachineext_bee";
constexpr char kPhotos[] = "anm_bedext_photo";
constexpr char kHeart[] = "anm_bedext_heart";

constexpr char kNoteClosed[] = "spr_bedext_notesmall1";
constexpr char kNoteCover[] = "spr_bedext_notesmallupperside";
constexpr float kNoteCoverFade = 0.3f;
// The net lies over the letter's pages once they are spread out.
constexpr float kNetOverLetter = 30;

}  // namespace

void TailorsHouseExt::Init() {
  EndStepsAs(kBonusPlaceEndings);
  InitArrival();
  InitBed();
  InitSewingMachine();
  InitMannequin();
}

void TailorsHouseExt::PreOpen() {
  StartAmbience();
  const Obj room = scene[kName];
  room.SetScale(1.f).SetPos({0, 0});
  if (!ld.CheckRequirements(kArrival)) {
    room.SetScale(kArrivalScale).SetPos(kArrivalCentre * (1 - kArrivalScale));
  }
}

// On the first visit the room shows close up while its remark is read, then draws back; quitting before
// that shows it close up again.
void TailorsHouseExt::InitArrival() {
  const Act draw_back = [this](const Callback& next) {
    ld.SoundSfx("aud_clk_tailorshousezoomext_tailorshouseext");
    const Obj room = scene[kName];
    room.Animate(kPos, Tween(room.Pos(), Vec2{0, 0}, kArrivalZoomSeconds, Ease::kInOut));
    room.Animate(kScale, Tween(room.Scale(), Vec2{1, 1}, kArrivalZoomSeconds, Ease::kInOut), next);
  };
  Room().Click({.name = "tailorshousezoomext",
                .pressable = false,
                .energy = Energy::kNone,
                .follows = {kFirstVisit},
                .show = {Wait(kArrivalPause), draw_back},
                .end = {[this] {
                  scene[kName].SetScale(1.f).SetPos({0, 0});
                }}});
}

// The dummy's missing eye is a button; with it the mouth drops open on a crystal and a gemstone. The lid in
// its chest is sealed with a fairy's charm, which the wing undoes.
void TailorsHouseExt::InitMannequin() {
  const Section dummy = Zone("mannequinext");
  dummy.Take({.item = "sewingpedalext", .room_picture = RoomPicture("manequin_sewingpedalext")});
  dummy.Use({.item = "buttonext",
             .need = {kEye, "hh_eye"},
             .clip = {kEye, "use_eye"},
             .end = {SetInput(kEye, true), Show(RoomPicture("manequin_eye")),
                     Show(RoomPicture("manequin_mouthopen")), Delete(RoomPicture("manequin_mouthclosed")),
                     Unless({"get_crystalext"}, {Show(RoomPicture("manequin_crystalext"))}),
                     Unless({"get_gemstoneext3"}, {Show(RoomPicture("manequin_gemstoneext3"))})},
             .enables = {"spr_mannequinext_crystalext", "spr_mannequinext_gemstoneext3"}});
  dummy.Take({.item = "crystalext", .room_picture = RoomPicture("manequin_crystalext")});
  dummy.Take(
      {.item = "gemstoneext3", .set = "gemstoneext", .room_picture = RoomPicture("manequin_gemstoneext3")});
  dummy.Use(
      {.item = "fairywingext",
       .need = {kWing, "hh_fairywing"},
       .clip = {kWing, "use_fairywing"},
       .end = {Delete(RoomPicture("manequin_lid")),
               Unless({"get_magicpowderext"}, {Show(RoomPicture("manequin_magicpowderext"))}),
               Unless({"get_residentsgiftsext1"}, {Show(RoomPicture("manequin_residentsgiftsext1"))})},
       .enables = {"spr_mannequinext_magicpowderext", "spr_mannequinext_residentsgiftsext1"},
       .logic = {Unless({"get_residentsgiftsext1"}, {Show(Shadow("mannequinext", "residentsgiftsext1"))})}});
  dummy.Take({.item = "magicpowderext", .room_picture = RoomPicture("manequin_magicpowderext")});
  dummy.Take({.item = "residentsgiftsext1",
              .set = "residentsgiftsext",
              .room_picture = RoomPicture("manequin_residentsgiftsext1")});
}

// The machine runs again with its pedal, and the drawer it drives slides out with Juscelina's photo. Let
// out on its plate, the winter fireflies make a puzzle of their own.
void TailorsHouseExt::InitSewingMachine() {
  const Section machine = Zone("sewingmachineext", {.ambience = true});
  auto& fireflies = Host<Fireflies>(machine);
  machine.Take({.item = "hammerext"});
  machine.Use(
      {.item = "sewingpedalext",
       .need = {kPedal, "hh_sewingpedalext"},
       .clip = {kPedal, "use_sewingpedalext"},
       .end = {Delete(RoomPicture("sewingmachineext_patch1")), Show(RoomPicture("sewingmachineext_patch2")),
               Show(RoomPicture("sewingmachineext_sewingpedalext")),
               Unless({"get_juscelinesphotoext"},
                      {Show(RoomPicture("sewingmachineext_juscelinesphotoext"))})},
       .enables = {"spr_sewingmachineext_juscelinesphotoext", "gfx_sewingmachineext_juscelinesphotoext"}});
  machine.Take({.item = "juscelinesphotoext"});
  // Without the fireflies the brass firefly on the lamp only flickers, and then keeps a faint glow.
  const Acts flicker = {Locked({Play(kBee, "hh_bug", "aud_xx_winterfirefliesext_tailorshouseext")}),
                        Loop(kBee, "static_yellow"), Remark("need_winterfirefliesext")};
  machine.Use({.item = "winterfirefliesext",
               .need = {.instead = flicker},
               .clip = {kJar, "use_bugs"},
               .logic = {fireflies.Unlock()},
               .then = {fireflies.Enter()}});
  fireflies.Define(
      {.begin = {Delete(kJar)},
       .show = {Sound("reserved/aud_mmg_win"), Wait(1)},
       .end = {Show("spr_sewingmachineext_lamplit"), Show(RoomPicture("sewingmachineext_lamplit"))},
       .enables = {"spr_sewingmachineext_fairywingext", "spr_sewingmachineext_gemstoneext4"},
       .logic = {Disable("gfx_sewingmachineext_win_sewingmachineext_zone")},
       .then = {Run("get_fairywingext"), Run("get_gemstoneext4")}});
  machine.OnOpen({fireflies.Reopen()});
  // A zone that closes over the open puzzle leaves it faded out; it is put away altogether.
  machine.OnClose({Hide("obj_sewingmachineext_win_sewingmachineext_zoom")});
  machine.Take({.item = "fairywingext"});
  machine.Take({.item = "gemstoneext4", .set = "gemstoneext"});
}

// The tailor's photo and Juscelina's go side by side on the headboard, which then opens its niche. The
// crystal heart is the key of the tailor's diary; the letter in it is read, and kept, and read again.
void TailorsHouseExt::InitBed() {
  const Section bed = Zone("bedext");
  bed.Readable({.closed = kNoteClosed, .opened = "spr_bedext_notebig1", .remark = "bedext_note"});

  const Names photos = {"use_tailorphotoext", "use_juscelinesphotoext"};
  const Group pair = {
      .steps = photos,
      .show = {Play(kPhotos, "opn_photo", "aud_see_open_photoext_tailorshouseext")},
      .end = {Delete(RoomPicture("bed_photo_gr")), Delete(RoomPicture("bed_photo_j")),
              Delete(RoomPicture("bed_frame1")), Show(RoomPicture("bed_frame2")), Rest(kPhotos, "opn_photo")},
      .enables = {"spr_bedext_moulinetext3", "spr_bedext_specialcompassext"},
      .logic = {Unless({"get_moulinetext3"}, {Show(Shadow("bedext", "moulinetext3"))}),
                Unless({"get_specialcompassext"}, {Show(Shadow("bedext", "specialcompassext"))})}};
  bed.Use({.item = "tailorphotoext",
           .need = {kPhotos, "hh_photo"},
           .clip = {kPhotos, "use_photo_2", "aud_use_tailorphotoext_tailorshouseext", false},
           .group = pair,
           .end = {Show(RoomPicture("bed_photo_gr")), Show("spr_bedext_photo2")}});
  bed.Use({.item = "juscelinesphotoext",
           .need = {kPhotos, "hh_photo"},
           .clip = {kPhotos, "use_photo_1", "aud_use_juscelinesphotoext_tailorshouseext", false},
           .group = pair,
           .end = {Show(RoomPicture("bed_photo_j")), Show("spr_bedext_photo1")}});
  bed.Take({.item = "moulinetext3", .set = "moulinetext", .room_picture = RoomPicture("bed_moulinetext3")});
  bed.Take(
      {.item = "specialcompassext", .compound = true, .room_picture = RoomPicture("bed_specialcompassext")});
  bed.Use({.item = "crystalheartext",
           .need = {kHeart, "hh_heart"},
           .clip = {kHeart, "use_heart"},
           .end = {Delete(RoomPicture("bed_diary_closed")), Show(RoomPicture("bed_diary_open"))},
           .enables = {"gfx_bedext_clk_bednoteext_zone"}});

  // The letter opens the first time from the diary's cover; from then on it lies open on the pages.
  const Act open_letter = [this] { scene[kNoteClosed].Call(Event::kPress); };
  bed.Click(
      {.name = "bednoteext",
       .show = {Wait(0), open_letter, Fade(kNoteCover, 0, kNoteCoverFade)},
       .end = {Delete(kNoteCover), Delete(std::string(kNoteCover) + "_sh"), Show(kNoteClosed),
               SetInput(kNoteClosed, true), Show("spr_bedext_notesmall2"), Show("spr_bedext_notesmall_sh"),
               Set("spr_bedext_foldingnetext", {{Prop::kPosZ, kNetOverLetter}})},
       .enables = {"spr_bedext_foldingnetext", "spr_bedext_whitekeyext"}});
  bed.Take({.item = "foldingnetext", .room_picture = RoomPicture("bed_foldingnetext")});
  bed.Take({.item = "whitekeyext", .room_picture = RoomPicture("bed_whitekeyext")});
}

}  // namespace sb
