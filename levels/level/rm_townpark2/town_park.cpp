/*
 * Declares the park's steps in four zones: the Christmas tree, the kiosk door, the feeder and the
 * railing. The zones depend on one another through items: the tree's green eye goes into the kiosk
 * door, the corn from the door feeds the bird, the bird's crank handle works the railing, and the
 * railing's box holds a lock roller for the door. The railing also gives the ballerina for the
 * tree, whose search rewards the skate amulet that the feeder's drawer takes. Steps that complete
 * something together share a Group, which plays its part when the last of them is done.
 */
#include "levels/level/rm_townpark2/town_park.h"

#include <string>

#include "game/hubs.h"
#include "levels/level/rm_townpark2/christmas_tree_search.h"
#include "levels/level/rm_townpark2/kiosk_door_lock.h"
#include "levels/level/rm_townpark2/sliding_picture.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kStar[] = "anm_christmastree2_goldenstar";
constexpr char kSpring[] = "anm_christmastree2_static_mho";
// Stands in for kSpring until the ballerina is in; the two are swapped, not shown together.
constexpr char kSpringStill[] = "anm_christmastree2_static_mho_clone";
constexpr char kBallerinaNeed[] = "anm_christmastree2_hh_ballerina";
constexpr char kBallerinaVideo[] = "vid_christmastree2_balerine";

constexpr char kCat[] = "anm_kioskdoor2_cat";
// One animation serves the lock from start to finish: the sign of what is needed, the rollers
// going in, the resting pose and the opening door.
constexpr char kDoorLock[] = "anm_kioskdoor2_lockwheel";
constexpr char kWheels[] = "obj_kioskdoor2_wheels_root";

constexpr char kBird[] = "anm_feeder2_bird";
constexpr char kBirdIdle[] = "anm_feeder2_bird_static";
constexpr char kDrawer[] = "anm_feeder2_drawer";
constexpr char kFeederAmbience[] = "aud_zz_feeder2_env";
constexpr float kFeederAmbienceFade = 0.25f;
constexpr float kBirdWakes = 0.8f;
constexpr float kBirdPeeks = 0.3f;
constexpr float kBirdWaits = 0.55f;

constexpr char kHandle[] = "anm_forgedrailing2_handle";
constexpr char kMechanism[] = "vid_forgedrailing2_mechanism";
constexpr float kMechanismFade = 0.5f;

}  // namespace

void TownPark::Init() {
  EndStepsAs(kTownAndHomeEndings);
  InitChristmasTree();
  InitKioskDoor();
  InitFeeder();
  InitForgedRailing();
}

void TownPark::InitChristmasTree() {
  const Section tree = Zone("christmastree2");
  auto& search = Host<ChristmasTreeSearch>(tree);

  // Whichever of the four comes last lets the casket's spring go. Both takes among them run under the lock
  // too, so that nobody can close the zone while the spring plays and leave the search open outside it.
  const Group casket = {.steps = {"use_ballerina", "use_goldenstar", "get_fakesnow", "get_cleaner"},
                        .show = {[this](const Callback& next) {
                                   // This repeats the swap in the ballerina's own ending, so the
                                   // spring's clip finds the moving spring visible whichever of
                                   // the two runs first.
                                   scene[kSpring].SetVisible(true);
                                   scene[kSpringStill].SetVisible(false);
                                   // The chain goes on when next is called; a step that never
                                   // called it would hold up the spring's clip.
                                   next();
                                 },
                                 Play(kSpring, "static_mho", "aud_see_ballerina_spring_townpark2")},
                        .end = {Rest(kStar, "use_goldstar_empty"), Rest(kSpring, "static_mho")},
                        .logic = {search.Unlock()}};

  // The note comes first in this zone: it enables the green eye and the places for both the star
  // and the ballerina. The eye's room picture is shown unless the eye has already been taken.
  tree.Note({.paper = {.released = true},
             .end = {Unless({"get_greeneye"}, {Show(RoomPicture("christmastree2_greeneye"))})},
             .enables = {"spr_christmastree2_greeneye", "gfx_christmastree2_goldenstar_zone",
                         "gfx_christmastree2_ballerina_zone"}});
  tree.Take({.item = "greeneye"});
  // The star opens the way to the fake snow and the cleaner. Their room pictures depend on whether
  // each has been taken, so applying this ending again does not bring a taken item back.
  tree.Use({.item = "goldenstar",
            .need = {kStar, "hh_goldstar"},
            .clip = {kStar, "use_goldstar"},
            .group = casket,
            .end = {Show(RoomPicture("christmastree2_star")), Hide(RoomPicture("christmastree2_closed")),
                    Show(RoomPicture("christmastree2_open")),
                    Unless({"get_fakesnow"}, {Show(RoomPicture("christmastree2_fakesnow"))}),
                    Unless({"get_cleaner"}, {Show(RoomPicture("christmastree2_cleaner"))})},
            .enables = {"spr_christmastree2_fakesnow", "spr_christmastree2_cleaner"},
            .then = {search.Enter()}});
  // All four steps of the casket group ask to enter the search, since any of them may be the one
  // that completes it.
  tree.Take({.item = "fakesnow", .group = casket, .then = {search.Enter()}});
  tree.Take({.item = "cleaner", .group = casket, .then = {search.Enter()}});
  // A film takes the place of the usual clip. The animation that showed the need is deleted before
  // it starts, and the ending sets up the open casket and the moving spring.
  tree.Use(
      {.item = "ballerina",
       .need = {kBallerinaNeed, "hh_ballerina"},
       .begin = {Delete(kBallerinaNeed)},
       .show = {Sound("aud_use_ballerina_townpark2"),
                [this](const Callback& next) { PlayFilm(kBallerinaVideo, "zz_christmastree2", next); }},
       .group = casket,
       .end = {Hide(RoomPicture("christmastree2_casket_closed")), Show(RoomPicture("christmastree2_casket")),
               Show("spr_christmastree2_casket_patch"), Hide("spr_christmastree2_eee_clone"), Show(kSpring),
               Hide(kSpringStill), Hide(kBallerinaVideo)},
       .then = {search.Enter()}});
  // The zone closes after the win even while the green eye keeps its gate open.
  search.Define({.end = {Hide("spr_christmastree2_aaa"), Hide("spr_christmastree2_bbb"),
                         Hide("spr_christmastree2_ccc"), Hide("spr_christmastree2_ddd"),
                         Hide("spr_christmastree2_eee"), Hide("spr_christmastree2_fff")},
                 .then = {CloseZone()}});
}

// A film played once in its zone, and taken away after it, so that a rebuilt game never shows it.
void TownPark::PlayFilm(const std::string& video, const std::string& zone, const Callback& on_end) {
  // The callback is copied into the closure because the film ends after this call has returned.
  // The film is detached first, so the next act starts without it on the screen.
  ld.Anim.PlayVid(video, zone, [this, video, on_end] {
    scene[video].Detach();
    on_end();
  });
}

// Two puzzles share this zone. The eyes lead to the sliding picture, which gives the corn and the
// right bunny; the rollers lead to the number lock, which opens the passage into the kiosk.
void TownPark::InitKioskDoor() {
  const Section door = Zone("kioskdoor2");
  auto& picture = Host<SlidingPicture>(door);
  auto& lock = Host<KioskDoorLock>(door);

  // The second eye opens the cat's little door, and the picture behind it comes up at once.
  const Group eyes = {.steps = {"use_blueeye", "use_greeneye"},
                      .show = {Play(kCat, "open_catdoor", "aud_use_rightbunny_kiosk2")},
                      .end = {Rest(kCat, "open_catdoor"), Hide(RoomPicture("kioskdoor2_door_cat"))},
                      .logic = {picture.Unlock()}};
  // The eyes may go in either order. Each has its own clip and room picture, while the shared
  // group opens the cat's door and unlocks the picture after the second.
  door.Use({.item = "greeneye",
            .need = {kCat, "hh_eyes"},
            .clip = {"anm_kioskdoor2_green_eye", "use_green_eye"},
            .group = eyes,
            .end = {Show(RoomPicture("kioskdoor2_greeneye"))},
            .then = {picture.Enter()}});
  door.Use({.item = "blueeye",
            .need = {kCat, "hh_eyes"},
            .clip = {"anm_kioskdoor2_blue_eye", "use_blue_eye"},
            .group = eyes,
            .end = {Show(RoomPicture("kioskdoor2_blueeye"))},
            .then = {picture.Enter()}});
  // The small pause lets the solved picture settle before the cat's door animation goes on to open
  // it.
  picture.Define({.show = {Wait(0.1f), Play(kCat, "open_pazzle", "aud_see_open_puzzle_townpark2")},
                  .end = {Rest(kCat, "open_pazzle"), Show(RoomPicture("kioskdoor2_corn")),
                          Show(RoomPicture("kioskdoor2_rightbunny"))},
                  .enables = {"spr_kioskdoor2_corn", "spr_kioskdoor2_rightbunny"},
                  .logic = {Hide(RoomPicture("kioskdoor2_mmg"))}});
  door.Take({.item = "corn"});
  door.Take({.item = "rightbunny"});

  // The clip is marked as not resting, so the ending names the pose to hold, mg_lock, and shows
  // the wheels. Unlocking here matches the use_lockroller prerequisite given in KioskDoorLock.
  door.Use({.item = "lockroller",
            .need = {kDoorLock, "hh_lockrollers"},
            .clip = {.animation = kDoorLock, .name = "use_lockrollers", .rests = false},
            .end = {Rest(kDoorLock, "mg_lock"), Show(kWheels), Show(RoomPicture("kioskdoor2_lockroller1")),
                    Show(RoomPicture("kioskdoor2_lockroller2")), Show(RoomPicture("kioskdoor2_lockroller3"))},
            .enables = {"gfx_kioskdoor2_clk_kioskdoor2int_zone"},
            .logic = {lock.Unlock()}});
  // The rollers go as the door starts to open: only once the step runs, so that a lock whose opening is
  // turned away can still be turned.
  lock.Define(
      {.begin = {Hide(KioskDoorLock::kRoot), SetInput(KioskDoorLock::kRoot, false)},
       .clip = {kDoorLock, "open_door", "aud_see_open_door_townpark2"},
       .end = {Hide(RoomPicture("kioskdoor2_lock")), Hide(RoomPicture("kioskdoor2_lockroller1")),
               Hide(RoomPicture("kioskdoor2_lockroller2")), Hide(RoomPicture("kioskdoor2_lockroller3")),
               Hide(RoomPicture("kioskdoor2_closed")), Show(RoomPicture("kioskdoor2_open"))},
       .logic = {OpenPassage("grm_townpark2_kiosk2")}});
}

void TownPark::InitFeeder() {
  const Section feeder = Zone("feeder2");
  // The birds chatter round the feeder until the hungry one is fed.
  feeder.OnPreOpen({[this] {
    // Opening and closing make the same test, so a fed bird neither starts the loop nor has it
    // stopped on leaving. That is why the corn step has to stop the sound itself.
    if (!cmn.IsEventDone("use_corn"))
      ld.SoundSfx(kFeederAmbience, {.fade = kFeederAmbienceFade, .loop = true});
  }});
  feeder.OnPreClose({[this] {
    if (!cmn.IsEventDone("use_corn")) ld.SoundSfxStop(kFeederAmbience, kFeederAmbienceFade);
  }});
  // Meanwhile lets the next act start alongside, so the idle bird fades out as the hungry one
  // fades in, both over 0.8 s.
  const Act wake = Meanwhile({Fade(kBirdIdle, 0, kBirdWakes)});
  // Without the corn, the hungry bird fades in over 0.3 s, shows what it wants, waits 0.55 s and
  // fades back out. The idle bird returns to full alpha, ready for another peek or for the
  // feeding.
  const Act peek =
      Locked({Meanwhile({Fade(kBirdIdle, 0, kBirdPeeks)}), Fade(kBird, 1, kBirdPeeks),
              NeedReaction(kBird, "hh_grain", "need_corn", "aud_xx_corn_townpark2"), Wait(kBirdWaits),
              Meanwhile({Fade(kBird, 0, kBirdPeeks)}), Fade(kBirdIdle, 1, kBirdPeeks)});

  feeder.Take({.item = "metalbrush"});
  // The ending sets the bird's alpha itself, so its final look does not depend on the fade having
  // been played.
  feeder.Use(
      {.item = "corn",
       .need = {.instead = {peek}},
       .before = {[this] { ld.SoundSfxStop(kFeederAmbience, kFeederAmbienceFade); }},
       .show = {Sound("aud_use_corn_townpark2"), wake, Fade(kBird, 1, kBirdWakes), Play(kBird, "use__grain")},
       .end = {Rest(kBird, "use__grain"), Set(kBird, {{Prop::kAlpha, 1.f}}), Hide(kBirdIdle),
               Hide("anm_kiosk_static_birb")},
       .enables = {"spr_feeder2_crankhandle"}});
  feeder.Take({.item = "crankhandle"});

  // The second amulet, whichever it is, opens the drawer. The pass is enabled by the group and not
  // by either amulet, so one alone does not release it.
  const Group amulets = {.steps = {"use_amuletskate", "use_amuletclub"},
                         .show = {Play(kDrawer, "open_drawer", "aud_see_open_driwer_townpark2")},
                         .end = {Rest(kDrawer, "open_drawer"), Show(RoomPicture("feeder2_drawer_open"))},
                         .enables = {"spr_feeder2_pass"}};
  feeder.Use({.item = "amuletskate",
              .need = {kDrawer, "hh_skate_hokey_stick"},
              .clip = {"anm_feeder2_use_skate", "use_skate"},
              .group = amulets,
              .end = {Show(RoomPicture("feeder2_skate"))}});
  feeder.Use({.item = "amuletclub",
              .need = {kDrawer, "hh_skate_hokey_stick"},
              .clip = {"anm_feeder2_use_club", "use_hokey_stick"},
              .group = amulets,
              .end = {Show(RoomPicture("feeder2_hokeystick"))}});
  feeder.Take({.item = "pass"});
}

void TownPark::InitForgedRailing() {
  const Section railing = Zone("forgedrailing2");
  // These room pictures are named without the zone's 2: "doll" becomes forgedrailing_doll, where
  // the feeder's names begin with feeder2_.
  const auto picture = [this](const std::string& part) { return RoomPicture("forgedrailing_" + part); };

  // The acts run in order: the sound, the filmed mechanism, then the box opening. The ending also
  // deletes the film, which covers a game where the step is done but the film was not just played.
  railing.Use({.item = "crankhandle",
               .need = {kHandle, "hh_handle"},
               .show = {Sound("aud_use_crankhandle_townpark2"),
                        [this](const Callback& next) { RunMechanism(next); }, Play(kHandle, "open_box")},
               .end = {Rest(kHandle, "open_box"), Show(picture("handle")), Show(picture("box_open")),
                       Show(picture("doll")), Show(picture("lockroller")), Hide(picture("box_close")),
                       Delete(kMechanism)},
               .enables = {"spr_forgedrailing2_lockroller3"}});
  // The item has its own number but counts towards the lockroller set, which the kiosk door uses
  // under that one name. Its room picture is given by hand because it carries no number.
  railing.Take({.item = "lockroller3", .set = "lockroller", .room_picture = picture("lockroller")});
  // Cutting the bag open enables two items; the ballerina is the one that the Christmas tree's
  // casket needs.
  railing.Use({.item = "nailscissors",
               .need = {"anm_forgedrailing2_nailscissors", "hh_nailscissors"},
               .clip = {"anm_forgedrailing2_nailscissors", "use_nailscissors"},
               .end = {Show(picture("bag_open")), Hide(picture("bag_close"))},
               .enables = {"spr_forgedrailing2_ballerina", "spr_forgedrailing2_bullion"}});
  railing.Take({.item = "ballerina"});
  railing.Take({.item = "bullion"});
}

// The handle turns the railing's old mechanism, filmed in the zone, before the box springs open.
void TownPark::RunMechanism(const Callback& on_end) {
  // Alpha is set to 0 first so that the fade has a clear start. It runs for 0.5 s while the film
  // is already playing, and on_end waits for the film, not for the fade.
  scene[kMechanism].SetAlpha(0).AnimateTo(Prop::kAlpha, 1, kMechanismFade);
  PlayFilm(kMechanism, "zz_forgedrailing2", on_end);
}

}  // namespace sb
