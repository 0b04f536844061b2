#include "levels/level/rm_sewingstreet2/sewing_street.h"

#include <string>
#include <utility>

#include "game/script/mini_scene.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kOpenDoor[] = "anm_sewingstreet2_open_door";
constexpr char kDefrost[] = "defrost2";

}  // namespace

void SewingStreet::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitFrozenDoor();
  InitTailorShopDoor();
  InitMailbox();
  InitBasementWindow();
}

// A first try at the door shows it frozen shut; the thawing game frees it, and then it swings open.
void SewingStreet::InitFrozenDoor() {
  const Section street = Room();
  // The street's first look is the frozen door's film, whose end says what the room's first visit would.
  HoldOpeningRemark();
  street.Video({.name = "animclosed",
                .video = "vid_sewingstreet2_vid_locked",
                .sound = "aud_vid_locked",
                .enables = {"gzz_sewingstreet2_tailorshopdoor2", "gzz_sewingstreet2_mailbox2",
                            "gzz_sewingstreet2_basementwindow2"},
                .then = {OpeningRemark()}});
  street.React(
      {.step = "win_defrost2",
       .end = {Delete("spr_sewingstreet2_zz_tailorshop2_mg"),
               Delete("spr_sewingstreet2_zz_tailorshop2_closed"), Set(kOpenDoor, {{Prop::kAlpha, 1.0f}})}});
  street.Click({.name = "aftermgdefrost2",
                .energy = Energy::kNone,
                .follows = {"win_defrost2"},
                .clip = {kOpenDoor, "zz_open_door", "aud_see_zz_open_door_sewingstreet2"},
                .logic = {OpenPassage("grm_sewingstreet2_tailorshop2"), Disable(MiniGameGate(kDefrost))}});
}

void SewingStreet::InitTailorShopDoor() {
  const Section door = Zone("tailorshopdoor2");
  RemarkOnPress("obj_tailorshopdoor2_plate_bbt", "tailorshopdoor2_plate");
  const std::string gun = "anm_tailorshopdoor2_hotairgun";
  door.Take({.item = "threads", .room_picture = RoomPicture("tailorshop2_threads")});
  door.Use({.item = "hotairgun",
            .need = {gun, "hh_hotairgun"},
            .clip = {gun, "use_hotairgun"},
            .end = {Hide(RoomPicture("tailorshop2_ice"))},
            .enables = {MiniGameGate(kDefrost)}});
}

// The mailbox's flag arm has lost its cord; tied on again with the threads, it lifts the lid.
void SewingStreet::InitMailbox() {
  const Section mailbox = Zone("mailbox2");
  const std::string box = "anm_mailbox2_box";
  mailbox.Take({.item = "brokenhotairgun2",
                .compound = true,
                .room_picture = RoomPicture("mailbox2_drill"),
                .enables = {"gfx_mailbox2_threads_zone"}});
  mailbox.Use({.item = "threads",
               .need = {box, "hh_box"},
               .clip = {box, "use_threads"},
               .end = {Hide(RoomPicture("mailbox2_closed")), Hide(RoomPicture("mailbox2_arm1")),
                       Show(RoomPicture("mailbox2_opened")), Show(RoomPicture("mailbox2_arm2"))},
               .enables = {"spr_mailbox2_greenball", "spr_mailbox2_goldenangel"}});
  mailbox.Take({.item = "greenball", .room_picture = RoomPicture("mailbox2_ball")});
  mailbox.Take({.item = "goldenangel", .room_picture = RoomPicture("mailbox2_angel")});
}

// Behind the basement window an old sack is tied over three cups. With a ball in each the rope slips and the
// sack spills its sewing things for a small search; a ruler then levers up the stuck sash.
void SewingStreet::InitBasementWindow() {
  const Section window = Zone("basementwindow2");
  const std::string balls = "anm_basementwindow2_balls";
  const std::string bag = "anm_basementwindow2_bag";
  const std::string ruler = "anm_basementwindow2_ruler";
  const std::string ruler_place = "gfx_basementwindow2_ruler_zone";
  auto& search = Host<MiniScene>(
      window, MiniSceneTraits{.prerequisites = {"use_blueball", "use_redball", "use_greenball"},
                              .pictures = "assets/levels/level/rm_sewingstreet2/zz_basementwindow2/layers/",
                              .reward = "sieve",
                              .fades_in = true});

  Effects spilled = {Hide(balls),
                     Show(bag),
                     Hide(RoomPicture("basementwindow2_rope")),
                     Hide(RoomPicture("basementwindow2_bag_closed")),
                     Show(RoomPicture("basementwindow2_bag_open")),
                     Show(RoomPicture("basementwindow2_mho"))};
  // The cups go with the tied sack, so the balls set in them go too rather than hang over the opened one.
  for (const char* color : {"blue", "red", "green"}) {
    const std::string ball = std::string(color) + "ball";
    const std::string placed = std::string("spr_basementwindow2_ball_") + color;
    spilled.push_back(Hide(RoomPicture("basementwindow2_" + ball)));
    spilled.push_back(Hide(placed));
    spilled.push_back(Hide(placed + "_sh"));
  }
  const Group all_balls = {.steps = {"use_blueball", "use_redball", "use_greenball"},
                           .show = {Play(bag, "opn_bag", "aud_see_open_bag_sewingstreet2")},
                           .end = spilled,
                           .logic = {SetInput(ruler_place, false), search.Unlock()}};
  // The green ball's clip is spelt with three e's in the scene.
  for (const auto& [color, clip] : {std::pair{"blue", "use_blueball"}, std::pair{"red", "use_redball"},
                                    std::pair{"green", "use_greeenball"}}) {
    const std::string ball = std::string(color) + "ball";
    const std::string placed = std::string("spr_basementwindow2_ball_") + color;
    window.Use({.item = ball,
                .need = {balls, "hh_balls"},
                .clip = {.animation = "anm_basementwindow2_use_ball", .name = clip, .rests = false},
                .group = all_balls,
                .end = {Rest("anm_basementwindow2_use_ball", clip, 0), Show(placed), Show(placed + "_sh"),
                        Show(RoomPicture("basementwindow2_" + ball))},
                .then = {search.Enter()}});
  }
  Effects searched = {Hide(RoomPicture("basementwindow2_mho")), Rest(bag, "opn_bag")};
  for (const char* key : {"aaa", "bbb", "ccc", "ddd", "eee", "fff"}) {
    searched.push_back(Hide(std::string("spr_basementwindow2_") + key + "_dop"));
  }
  search.Define({.end = searched, .logic = {SetInput(ruler_place, true)}});
  window.Use(
      {.item = "ruler",
       .need = {ruler, "hh_ruler"},
       .clip = {ruler, "use_ruler"},
       .end = {Hide(RoomPicture("basementwindow2_window_closed")),
               Show(RoomPicture("basementwindow2_window_open")), Show(RoomPicture("basementwindow2_battery")),
               Show(RoomPicture("basementwindow2_glue"))},
       .enables = {"spr_basementwindow2_battery", "spr_basementwindow2_glue"}});
  window.Take({.item = "battery"});
  window.Take({.item = "glue"});
}

}  // namespace sb
