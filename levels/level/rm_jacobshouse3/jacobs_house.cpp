#include "levels/level/rm_jacobshouse3/jacobs_house.h"

#include <array>

#include "game/hubs.h"
#include "levels/level/step_endings.h"

namespace sb {

using namespace steps;

namespace {

constexpr char kNick[] = "anm_jacobshouse3_static_nick";
constexpr std::array kFrontDoor = {"obj_jacobshouse3_frontdoor_bbt", "obj_roofcanopy3_door_bbt"};
constexpr std::array kGarageLamp = {"spr_jacobshouse3_garagelamp", "spr_garage3_lamplit"};
constexpr char kRoomNight[] = "spr_jacobshouse3_night";
constexpr std::array kNight = {kRoomNight, "spr_roofcanopy3_night", "spr_electricalpanel3_night",
                               "spr_garage3_night", "spr_swings3_night"};
constexpr float kNightFallSeconds = 0.5f;
constexpr char kShortCircuit[] = "anm_jacobshouse3_shortcircuit";
constexpr char kLitAmbience[] = "aud_jacobshouse3_1_env";
constexpr char kDarkAmbience[] = "aud_jacobshouse3_2_env";
constexpr char kGarage[] = "zz_garage3";
constexpr char kAfterLock[] = "clk_afterhounusuallock3";
constexpr char kLockWin[] = "win_unusuallock3";
constexpr char kLockedOnMap[] = "reception3";

}  // namespace

void JacobsHouse::Init() {
  EndStepsAs(kTownAndHomeEndings);
  // The way back to the reception is closed on the map from the first visit on, also after a restart.
  cmn.AddSubscriber("opn_" + Word(), [this] { interface.MapRoomLock(kLockedOnMap, true); });
  InitArrival();
  InitRoofCanopy();
  InitElectricalPanel();
  InitGarage();
  InitSwings();
  InitHostedScene();
}

void JacobsHouse::PreOpen() {
  const bool dark = ld.CheckRequirements("clk_animshortedout") && !ld.CheckRequirements("use_fuse");
  ld.SoundEnv(dark ? kDarkAmbience : kLitAmbience);
}

// Back from the lock the garage opens by itself once the house has shown, and its chest follows.
void JacobsHouse::Open() {
  Location::Open();
  if (ld.CheckRequirements(kLockWin) && !ld.CheckRequirements(kAfterLock)) cmn.GotoSubRoom(kGarage);
}

void JacobsHouse::InitArrival() {
  const Section house = Room();
  house.Talk({.id = "nick4",
              .count = 4,
              .handovers = {{.items = {"toytaxi"}, .offered_at = 3, .collected_at = 4}},
              .enables = {"spr_jacobshouse3_toytaxi", "gfx_jacobshouse3_clk_animshortedout_zone"},
              .then = {Run("clk_animshortedout")}});
  house.Take({.item = "toytaxi", .energy = Energy::kNone});
  // Until the light is back the front door stays shut, in the room and under the canopy in its close-up; the
  // way into the kitchen opens over it with the fuses.
  for (const char* door : kFrontDoor) {
    RemarkOnPress(door, {{.remark = "jacobshouse3_frontdoor_nick"},
                         {.after = {"clk_animshortedout"}, .remark = "jacobshouse3_frontdoor_dark"}});
  }
  house.Click({.name = "animshortedout",
               .pressable = false,
               .energy = Energy::kNone,
               .clip = {kShortCircuit, "anim_shortcircuit"},
               .show = NightFalls(),
               .end = {Hide(kNick), HouseLights(false)},
               .then = {Remark("after_clk_illumination_1"), [this] { ld.SoundEnv(kDarkAmbience); }}});
}

Effect JacobsHouse::HouseLights(bool on) {
  Effects effects;
  for (const char* lamp : kGarageLamp) effects.push_back(on ? Show(lamp) : Hide(lamp));
  for (const char* night : kNight) effects.push_back(on ? Hide(night) : Show(night));
  // The room's night may have been caught halfway through falling.
  if (!on) effects.push_back(Set(kRoomNight, {{Prop::kAlpha, 1.f}}));
  return Effect([effects](const Stage& stage) { Apply(stage, effects); }, NamesOf(effects));
}

Acts JacobsHouse::NightFalls() {
  return {Set(kRoomNight, {{Prop::kAlpha, 0.f}}), Show(kRoomNight), Fade(kRoomNight, 1, kNightFallSeconds)};
}

}  // namespace sb
