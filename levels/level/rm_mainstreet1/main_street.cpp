/*
 * Sets up the street's steps and zones and the paths between them. The scarf, taken in the street
 * itself, goes to the drain grating, whose rope puzzle yields the mitten for the toy car and the
 * combination for the door. The snowman's dance opens up the frozen rug and the locked door, and
 * the rug gives the wheel that the door's lock needs. The dark road is a path of its own, from a
 * search through a video to the bus stop. Steps name each other by string: `get_` for a Take,
 * `use_` for a Use, `clk_` for a Click or a Video.
 */
#include "levels/level/rm_mainstreet1/main_street.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/rm_mainstreet1/rope_puzzle.h"
#include "levels/level/rm_mainstreet1/toy_car_scene.h"
#include "levels/level/rm_mainstreet1/wheel_lock.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kDarkRoad[] = "anm_mainstreet1_az_darkroad";
constexpr char kRouteScene[] = "route1";
constexpr char kSnowman[] = "anm_mainstreet1_az_snowman";
constexpr char kDanceVideo[] = "vid_mainstreet1_vid_snowmendance";
constexpr char kDoorstepSnow[] = "spr_mainstreet1_doorstep_snow";  // Hides the door until the dance.
constexpr float kDanceFade = 1;
constexpr float kSnowBlownFrom = 4.5f;
constexpr float kSnowBlownBy = 7;

}  // namespace

void MainStreet::Init() {
  Room().Take({.item = "scarf"});
  InitDarkRoad();
  InitSnowman();
  InitDrainGrating();
  InitToyCar();
  InitFrozenRug();
  InitLockedDoor();
  CloseSearchWhenWon(kRouteScene);
}

// `win_route1` is the winning of the search that InitDarkRoad opens, and `clk_afterhoroute1` is
// the video it hangs on that win. A change to either name has to be made here as well.
void MainStreet::PreOpen() {
  // The route ends far from here, so the street stays black behind the video that follows it.
  BlackOutUntilVideo("win_route1", "clk_afterhoroute1");
  Location::PreOpen();
}

void MainStreet::InitDarkRoad() {
  const Section street = Room();
  // The road plays in two parts on one animation. The first clip is marked as not resting because
  // `az_darkroad_finish` follows it, and the end leaves the road resting in that second clip.
  street.Use({.item = "routecontinuation",
              .clip = {.animation = kDarkRoad, .name = "az_darkroad_start", .rests = false},
              .show = {Play(kDarkRoad, "az_darkroad_finish")},
              .end = {Rest(kDarkRoad, "az_darkroad_finish")},
              .enables = {SearchGate(kRouteScene)}});
  // `logic` opens the passage to the bus stop as part of the step, and `then` carries the player
  // there.
  street.Video({.name = "afterhoroute1",
                .video = "vid_mainstreet1_vid_unexpectedstop",
                .sound = "aud_vid_unexpectedstop",
                .follows = {"win_route1"},
                .logic = {OpenPassage("grm_mainstreet1_busstop1")},
                .then = {[this] { cmn.GotoRoom("rm_busstop1"); }}});
}

void MainStreet::InitSnowman() {
  const Section street = Room();
  street.Use({.item = "littlesnowman",
              .need = {kSnowman, "az_hh_big_snowman"},
              .clip = {kSnowman, "az_use_small_snowman"},
              .enables = {"spr_mainstreet1_medallioncylinder"}});
  // Taking the cylinder runs the dance by its step name, and the dance lists this take as the step
  // it follows. The rug and the door depend on the dance, so both paths wait for this cylinder.
  street.Take({.item = "medallioncylinder", .then = {Run("clk_vidsnowmandance")}});
  // The end sets the scene after the dance without leaning on what the animation left: a
  // last-frame sprite stands in for the deleted snowman, and the doorstep snow is hidden outright.
  street.Click({.name = "vidsnowmandance",
                .energy = Energy::kNone,
                .follows = {"get_medallioncylinder"},
                .show = {[this](const Callback& next) { Dance(next); }},
                .end = {Show("spr_mainstreet1_az_snowman_last_frame"), Delete(kSnowman), Hide(kDoorstepSnow)},
                .enables = {"gzz_mainstreet1_lockeddoor1", "gzz_mainstreet1_frozenrug1"}});
}

// Plays the film over the snowman and reports back through `on_end` once the film is over and
// detached. The step waits for that call, so a path that leaves it out would hold the step up.
// `on_end` is captured by value, because the film outlasts this call and the reference might not.
void MainStreet::Dance(const Callback& on_end) {
  ld.Anim.PlayVid(kDanceVideo, kName, [this, on_end] {
    scene[kDanceVideo].Detach();
    on_end();
  });
  scene[kSnowman].AnimateTo(Prop::kAlpha, 0, kDanceFade);
  // Set to zero first, so that the film can fade in over the same time as the snowman fades out.
  scene[kDanceVideo].SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kDanceFade);
  // The first key keeps the snow at alpha 1 and the second takes it down to 0, so the doorstep
  // clears in the course of the dance and not at its start.
  scene[kDoorstepSnow].Animate(Prop::kAlpha,
                               {{kSnowBlownFrom, Ease::kLinear, 1}, {kSnowBlownBy, Ease::kInOut, 0}});
  ld.SoundVid("aud_vid_snowmandance_mainstreet1");
}

void MainStreet::InitDrainGrating() {
  const std::string pipe = "anm_draingrating1_pipe";
  const std::string scarf = "anm_draingrating1_scarf";
  const std::string rods = "anm_draingrating1_static_items";
  const Section drain = Zone("draingrating1");
  auto& ropes = Host<RopePuzzle>(drain);

  // Both Use steps below carry this group, so the rods open once the pipe and the scarf are in
  // place, in either order. The two loose animations are hidden before `open_rod` plays, and the
  // end also removes the room picture that the scarf's step shows. RopePuzzle's constructor lists
  // the same two steps as prerequisites; keep the lists alike.
  const Group lever = {
      .steps = {"use_pipecut", "use_scarf"},
      .show = {Hide(scarf), Hide(pipe), Play(rods, "open_rod", "aud_open_rod_mainstreet1")},
      .end = {Rest(rods, "open_rod"), Hide(scarf), Hide(pipe), Hide(RoomPicture("draingrating_rods1")),
              Hide(RoomPicture("draingrating_scarf1")), Show(RoomPicture("draingrating_rods2"))},
      .logic = {ropes.Unlock()}};
  // The half of the lever that is in place stirs when the other is asked for.
  const auto missing = [this](const std::string& item, const std::string& other_step,
                              const std::string& animation, const std::string& clip) {
    // Both acts copy the strings, since they run after the references passed to `missing` may be
    // gone.
    const Act stir = [=, this] {
      ld.Anim.Need(animation, clip, "need_" + item, "aud_xx_" + item + "_mainstreet1");
    };
    const Act remark = [=, this] { ld.Anim.Need("", "", "need_" + item); };
    // For the pipe: once `use_scarf` is done, the scarf plays `idle_scarf` with the remark
    // `need_pipecut` and the sound `aud_xx_pipecut_mainstreet1`. Before that there is only the
    // remark, as no half is there to move.
    return Need{.instead = {If({other_step}, {stir}, {remark})}};
  };

  drain.Take({.item = "coalpieces", .end = {Hide(RoomPicture("draingrating_coal"))}});
  drain.Use({.item = "pipecut",
             .need = missing("pipecut", "use_scarf", scarf, "idle_scarf"),
             .clip = {pipe, "use_pipe"},
             .group = lever,
             .then = {ropes.Enter()}});
  drain.Use({.item = "scarf",
             .need = missing("scarf", "use_pipecut", pipe, "idle_pipe"),
             .clip = {scarf, "use_scarf"},
             .group = lever,
             .end = {Show(RoomPicture("draingrating_scarf1"))},
             .then = {ropes.Enter()}});
  // Winning is what frees the mitten and the combination: their sprites are enabled and their room
  // pictures shown here, and each Take below hides its own picture again.
  ropes.Define({.end = {Hide("spr_draingrating1_tangle"), Show(RoomPicture("draingrating_mitten")),
                        Show(RoomPicture("draingrating_combination"))},
                .enables = {"spr_draingrating1_mitten", "spr_draingrating1_combination"},
                .logic = {SetInput("obj_draingrating1_win_draingrating1_zoom", false)}});
  drain.Take({.item = "mitten", .end = {Hide(RoomPicture("draingrating_mitten"))}});
  drain.Take({.item = "combination", .end = {Hide(RoomPicture("draingrating_combination"))}});
}

void MainStreet::InitToyCar() {
  const Section car = Zone("toycar1");
  auto& toys = Host<ToyCarScene>(car);

  car.Take({.item = "brokensnowman1", .compound = true, .end = {Hide(RoomPicture("toycar_brokensnowman1"))}});
  // The bone has two room pictures. This step swaps `toycar_bone` for `toycar_bone2`, which is why
  // taking the bone hides the second.
  car.Use({.item = "mitten",
           .need = {"anm_toycar1_mitten", "hh_mitten"},
           .clip = {"anm_toycar1_mitten", "use_mitten"},
           .end = {Hide(RoomPicture("toycar_snow")), Hide(RoomPicture("toycar_bone")),
                   Show(RoomPicture("toycar_bone2"))},
           .enables = {"spr_toycar1_bone"}});
  car.Take({.item = "bone", .end = {Hide(RoomPicture("toycar_bone2"))}});
  // The key does not depend on the mitten. It unlocks the scene in `logic`, ahead of `then`, which
  // enters it.
  car.Use({.item = "windingkey",
           .need = {"anm_toycar1_key", "hh_key"},
           .clip = {"anm_toycar1_key", "use_key"},
           .end = {Hide(RoomPicture("toycar_carclosed")), Show(RoomPicture("toycar_caropen"))},
           .logic = {toys.Unlock()},
           .then = {toys.Enter()}});
  toys.Define({.end = {Hide(RoomPicture("toycar_mho")), Hide(RoomPicture("toycar_mho2")),
                       Hide(RoomPicture("toycar_capclosed2")), Hide(RoomPicture("toycar_capclosed")),
                       Show(RoomPicture("toycar_capopen"))}});
}

void MainStreet::InitFrozenRug() {
  const std::string animation = "anm_frozenrug1_anm";
  const Section rug = Zone("frozenrug1");
  // Carried by both takes, so the tweezers' zone is enabled by the second of them: with the wheel
  // gone and the button still there it stays shut, and the other way round.
  const Group clears_the_crack = {.steps = {"get_lockwheel", "get_button3"},
                                  .enables = {"gfx_frozenrug1_tweezers_zone"}};

  rug.Use({.item = "salt",
           .need = {animation, "idle_salt"},
           .clip = {animation, "use_salt"},
           .end = {Hide(RoomPicture("frozenrug_ice")), Hide(RoomPicture("frozenrug_rug")),
                   Show(RoomPicture("frozenrug_rug2")), Show(RoomPicture("frozenrug_lockwheel")),
                   Show(RoomPicture("frozenrug_button3"))},
           .enables = {"spr_frozenrug1_lockwheel", "spr_frozenrug1_button3"}});
  rug.Take(
      {.item = "lockwheel", .group = clears_the_crack, .end = {Hide(RoomPicture("frozenrug_lockwheel"))}});
  rug.Take({.item = "button3",
            .set = "button",
            .group = clears_the_crack,
            .end = {Hide(RoomPicture("frozenrug_button3"))}});
  rug.Use({.item = "tweezers",
           .need = {animation, "idle_tweezers"},
           .clip = {animation, "use_tweezers"},
           .end = {Show("spr_frozenrug1_awl_sh"), Show("spr_frozenrug1_deerleg_sh")},
           .enables = {"spr_frozenrug1_awl", "spr_frozenrug1_deerleg"}});
  rug.Take({.item = "awl", .energy = Energy::kNone});
  rug.Take({.item = "deerleg", .before = {CatchUp({}, "get_awl")}});
}

void MainStreet::InitLockedDoor() {
  const std::string handle = "anm_lockeddoor1_lockweel";
  const Section door = Zone("lockeddoor1");
  auto& lock = Host<WheelLock>(door);

  // The fourth wheel's pictures hang under its drum, so that only the lock decides which of them shows.
  door.Use({.item = "lockwheel",
            .need = {handle, "hh_lock"},
            .clip = {.animation = handle, .name = "use_lockwheel", .rests = false},
            .end = {Show("spr_lockeddoor1_lockwheel4"), Rest(handle, "hh_lock", 0),
                    Show(RoomPicture("lockeddoor_lockwheel"))},
            .logic = {lock.Unlock()}});
  // Neither this step nor the wheel's enables the other, and no Group joins them; each calls the
  // lock's Unlock itself.
  door.Use({.item = "combination",
            .need = {handle, "hh_lock", "aud_xx_lockwheel_mainstreet1"},
            .clip = {"anm_lockeddoor1_combination", "use_combination"},
            .logic = {lock.Unlock()}});
  // The street's pictures of the door and the passage to the store change with the same win, so
  // the door looks open just when it can be used.
  lock.Define({.energy = Energy::kClick,
               .end = {Show(RoomPicture("lockeddoor_open")), Hide(RoomPicture("lockeddoor_lock")),
                       Hide(RoomPicture("lockeddoor_closed"))},
               .enables = {"grm_mainstreet1_autopartsstore1"}});
}

}  // namespace sb
