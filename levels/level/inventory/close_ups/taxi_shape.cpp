/*
 * Sets up the close-up of a mold that takes a wax stick and a hot lighter and then gives a taxi.
 * Each use plays on its own animation and adds its part to the icon. The group they share deletes
 * both animations, plays the casting clip on the mold and leaves the icon showing the taxi alone.
 */
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kMold[] = "anm_taxishape1_hh_taxishape";
constexpr char kWax[] = "anm_taxishape1_use_waxstick";
constexpr char kLighter[] = "anm_taxishape1_use_cigarettelighter";
constexpr char kCasting[] = "use_cigarettelighter_waxstick";
constexpr char kWaxOnIcon[] = "inv_taxishape1_state_waxstick";
constexpr char kLighterOnIcon[] = "inv_taxishape1_state_cigarettelighter_hot";

}  // namespace

void DefineTaxiShape(const Section& mold) {
  // The end list repeats the two deletes from the show list, so the finished look is complete in
  // itself. The step takes the item's name, "use_hotcigarettelighter", while the clip is
  // "use_cigarettelighter".
  const Group cast_taxi{.steps = {"use_waxstick", "use_hotcigarettelighter"},
                        .show = {Delete(kWax), Delete(kLighter),
                                 Play(kMold, kCasting, "aud_use_cigarettelighter_waxstick_taxishape1")},
                        .end = {Delete(kWax), Delete(kLighter), Rest(kMold, kCasting),
                                Delete("inv_taxishape1_state_taxishape1"), Delete(kWaxOnIcon),
                                Delete(kLighterOnIcon), Show("inv_taxishape1_state_taxi")},
                        .enables = {"spr_taxishape1_taxi"}};

  mold.Opening();
  mold.Use({.item = "waxstick",
            .need = {kMold, "hh_taxishape"},
            .clip = {kWax, "use_waxstick"},
            .group = cast_taxi,
            .end = {Show(kWaxOnIcon)}});
  mold.Use({.item = "hotcigarettelighter",
            .need = {kMold, "hh_taxishape"},
            .clip = {kLighter, "use_cigarettelighter"},
            .group = cast_taxi,
            .end = {Show(kLighterOnIcon)}});
  mold.Take({.item = "taxi"});
}

}  // namespace sb
