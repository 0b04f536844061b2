/*
 * Scripts the bus stop around its driver, whose talks hand out things and open up the next part of
 * the room. The first talk enables the zones and the car's mini-game, the repair leads into the
 * second, and the invoice copy then used leads into the third. Winning the search behind the van
 * door brings the farewell. Init declares all of this once, while PreOpen sets the sound and
 * starts the driver's animation before the room is shown.
 */
#include "levels/level/rm_busstop1/bus_stop.h"

#include <string>

#include "game/hubs.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kDriver[] = "anm_busstop1_static_driver";
constexpr char kVanDoor[] = "anm_busstop1_zz_carbodydoor1_open_door";
constexpr char kStalledAmbience[] = "aud_busstop1_1_env";
constexpr char kRunningAmbience[] = "aud_busstop1_2_env";
constexpr char kRepairCar[] = "repaircar1";
constexpr float kFarewellZoom = 1.3f;
constexpr float kWaveSeconds = 2;

}  // namespace

void BusStop::Init() {
  InitBreakdown();
  InitInvoice();
  InitFarewell();
  InitVanDoor();
  InitSaltBoxLock();
  InitSaltBoxContents();
  InitStopSign();
  InitHostedScenes();
}

void BusStop::PreOpen() {
  // The engine is heard only once the repair has been won; before that the stalled ambience plays.
  ld.SoundEnv(ld.CheckRequirements("win_repaircar1") ? kRunningAmbience : kStalledAmbience);
  scene[kDriver].SetPlaying(true);
}

void BusStop::InitBreakdown() {
  const Section stop = Room();
  // This talk opens the room: its end enables the wires, the car's gate and the three zones
  // together. The wires are held out at phrase 3 and collected at phrase 4.
  stop.Talk({.id = "driver1",
             .count = 4,
             .character = {kDriver},
             .handovers = {{.items = {"wires"}, .offered_at = 3, .collected_at = 4}},
             .enables = {"spr_busstop1_wires", MiniGameGate(kRepairCar), "gzz_busstop1_stopsign1",
                         "gzz_busstop1_saltbox1", "gzz_busstop1_carbodydoor1"}});
  stop.Take({.item = "wires", .energy = Energy::kNone});

  const std::string hood_up = "spr_busstop1_mg_repaircar_op";
  const std::string hood_down = "spr_busstop1_mg_repaircar_cl";
  const std::string motor = "anm_busstop1_anim_startedcar";
  // The lowered hood is set to alpha 0 before it is made visible, so that the cross-fade begins
  // unseen. The names are copied, since the effect runs after this function has returned.
  const Effect start_up = [this, hood_up, hood_down] {
    scene[hood_down].SetAlpha(0).SetVisible(true);
    ld.Anim.SwitchByAlpha(hood_up, hood_down);
    ld.SoundEnv(kRunningAmbience);
  };
  // Waits for both the tape and the seal to be taken, then leads straight into the second talk.
  // That talk enables the spot for the invoice copy.
  stop.Click({.name = "aftermgrepaircar1",
              .follows = {"get_insulatingtape", "get_seal"},
              .show = {start_up, Play(motor, "anim_startedcar")},
              .leads_into_talk = "driver2",
              .end = {Hide(hood_up), Show(hood_down), Loop(motor, "static_anim_startedcar")}});
  stop.Talk(
      {.id = "driver2", .count = 3, .character = {kDriver}, .enables = {"gfx_busstop1_invoicecopy_zone"}});
}

void BusStop::InitInvoice() {
  const Section stop = Room();
  stop.Use({.item = "invoicecopy",
            .clip = {.animation = "anm_busstop1_az_driver", .name = "az_driver", .rests = false},
            .leads_into_talk = "driver3",
            .end = {Delete("anm_busstop1_az_driver")}});

  // One hand gives both things, so it goes back empty before it comes out with the key.
  const std::string hand = "anm_busstop1_driver3_hand";
  // The hand must be back before the key is prepared, or the things would change in plain view.
  const Acts fetch_key = {Locked({PlayBackwards(hand)}), Run("get_windingkey_prepare"),
                          Play(hand, "hand_give")};
  // The original invoice is held out at phrase 2 and collected at 3. There fetch_key draws the
  // hand back and brings it out with the key, which is collected at 4 before the hand goes back
  // for good. The key has no offered_at because fetch_key does the offering.
  stop.Talk({.id = "driver3",
             .count = 4,
             .character = {kDriver},
             .handovers = {{.items = {"windingkey"}, .collected_at = 4},
                           {.items = {"invoiceoriginal"},
                            .offered_at = 2,
                            .collected_at = 3,
                            .nodes = {"obj_busstop1_driver3_invoiceoriginal"}}},
             .at_phrase = {{3, fetch_key}, {4, {PlayBackwards(hand)}}},
             .enables = {"spr_busstop1_windingkey", "spr_busstop1_invoiceoriginal"}});
  stop.Take({.item = "windingkey", .energy = Energy::kNone});
  stop.Take({.item = "invoiceoriginal", .energy = Energy::kNone});
}

void BusStop::InitFarewell() {
  const Section stop = Room();
  const Effect keep_waving = Loop(kDriver, "static_waving_2");
  // The driver is still waving when the zoom returns, and .end starts the same loop, so he goes on
  // waving afterwards.
  stop.Click({.name = "afterhotoys1",
              .energy = Energy::kNone,
              .follows = {"win_toys1"},
              .show = {ZoomOnDriver(true), Play(kDriver, "static_waving_1"), keep_waving, Wait(kWaveSeconds),
                       ZoomOnDriver(false)},
              .end = {keep_waving}});
}

Act BusStop::ZoomOnDriver(bool zoom_in) {
  // Passes `next` on to the zoom instead of calling it here, so the steps after it wait for the
  // zoom.
  return [this, zoom_in](const Callback& next) {
    room.impl.Zoom(kName, "spr_busstop1_back", zoom_in, next, kFarewellZoom);
  };
}

void BusStop::InitVanDoor() {
  const Section door = Zone("carbodydoor1", {.round = true});
  // The receiver lies in the zone but the door is in the room behind it, so the use closes the
  // zone before the door's clip plays.
  const std::string receiver = "anm_carbodydoor1_idle_remotecontrol1";
  door.Take({.item = "boltcutter", .room_picture = RoomPicture("carbodydoor1_boltcatter")});
  // The scene's gate takes the place of this zone's, so nothing may be left behind in it.
  door.Use({.item = "remotecontrol",
            .need = {receiver, "idle_remotecontrol1"},
            .takes_along = {"boltcutter"},
            .clip = {receiver, "use_remotecontrol1"},
            .show = {CloseZone(), Hide("gzz_busstop1_carbodydoor1"), Wait(0),
                     Play(kVanDoor, "zz_carbodydoor1_open_door")},
            .end = {Loop(kVanDoor, "zz_carbodydoor1_static_light")},
            .enables = {SearchGate("toys1")}});
}

void BusStop::InitHostedScenes() {
  // The open door comes to rest here, ending the loop that the remote control started.
  CloseSearchWhenWon(
      "toys1", {.end = {Rest(kVanDoor, "zz_carbodydoor1_open_door", 0), Delete("spr_busstop1_ho_toys_start"),
                        Show("spr_busstop1_ho_toys_end")}});
  const Section stop = Room();

  const std::string motor = "spr_busstop1_mg_repaircar_";
  const Names repaired = {"win_repaircar1", "get_insulatingtape", "get_seal"};
  // One list serves all five steps, and its conditions are tested anew at each. After
  // use_sparkplug alone the red light shows; the win hides it again and shows the green one, so
  // the plain Show must come before the When. The gate closes only when the win, the tape and the
  // seal are all in.
  stop.React({.step = "use_sparkplug",
              .also_on = {"use_sparkplug_end", "win_repaircar1", "get_seal", "get_insulatingtape"},
              .end = {Show(motor + "num"), Show(motor + "red_add"), Delete("anm_busstop1_static_car"),
                      When({"win_repaircar1"},
                           {Hide(motor + "red_add"), Show(motor + "green_add"), Show(motor + "light")}),
                      When({"get_insulatingtape"}, {Hide(motor + "leverarm"), Hide(motor + "seal_tape")}),
                      When(repaired, {Disable(MiniGameGate(kRepairCar))})}});
}

}  // namespace sb
