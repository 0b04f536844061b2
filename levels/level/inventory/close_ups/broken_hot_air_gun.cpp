#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kGun[] = "anm_brokenhotairgun2_hh";
constexpr char kButton[] = "anm_brokenhotairgun2_use_powerbutton";

}  // namespace

// Each part snaps in with its own clip and then stays as a still picture; the gun works once both are in.
void DefineBrokenHotAirGun(const Section& gun) {
  const Group mended{.steps = {"use_battery", "use_powerbutton"},
                     .enables = {"spr_brokenhotairgun2_hotairgun"}};

  gun.Opening();
  gun.Use({.item = "battery",
           .need = {kGun, "hh_hotairgun"},
           .clip = {.animation = kGun, .name = "use_battery", .rests = false},
           .group = mended,
           .end = {Rest(kGun, "hh_hotairgun", 0), Show("spr_brokenhotairgun2_battery"),
                   Show("inv_brokenhotairgun2_state_battery")}});
  gun.Use({.item = "powerbutton",
           .need = {kGun, "hh_hotairgun"},
           .clip = {.animation = kButton, .name = "use_powerbutton", .rests = false},
           .group = mended,
           .end = {Rest(kButton, "use_powerbutton", 0), Show("spr_brokenhotairgun2_powerbutton"),
                   Show("inv_brokenhotairgun2_state_button")}});
  gun.Take({.item = "hotairgun"});
}

}  // namespace sb
