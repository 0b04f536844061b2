/*
 * Builds the steps for repairing the garland: a click brings it out, the soldering iron and the
 * solder are applied, and it can be taken. One animation plays both the click and the finish, and
 * rests between them at hh_garland, the clip that both parts need.
 */
#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kGarland[] = "anm_burntgarland2_hh";
constexpr char kIron[] = "anm_burntgarland2_use_solderingiron";
constexpr char kSolder[] = "anm_burntgarland2_use_solder";

std::string OnIcon(const std::string& part) { return "inv_burntgarland2_" + part; }

}  // namespace

void DefineBurntGarland(const Section& garland) {
  // Energy is set on the opening; the click that follows is marked kNone.
  garland.Opening({.energy = Energy::kClick});
  // Its end says nothing: only the close-up's first opening speaks.
  garland.Click({.name = "burntgarland2",
                 .energy = Energy::kNone,
                 .clip = {.animation = kGarland,
                          .name = "clk_out",
                          .sound = "aud_clk_out_burntgarland2",
                          .rests = false},
                 .remark_after = false,
                 .end = {Rest(kGarland, "hh_garland", 0), Hide(OnIcon("back")), Show(OnIcon("back2"))},
                 .enables = {"gfx_burntgarland2_solderingiron_zone", "gfx_burntgarland2_solder_zone"}});
  // Neither part names the other, so their order is free. The icon's back layer, hidden by the
  // click, returns as the finished picture while back2 leaves.
  Assemble(garland, {.need = {kGarland, "hh_garland"},
                     .parts = {{"solderingiron", {kIron, "use_solderingiron"}, OnIcon("state_solderingiron")},
                               {"solder", {kSolder, "use_solder"}, OnIcon("state_solder")}},
                     .parts_rewind = true,
                     .finish = {kGarland, "get_garland", "aud_get_garland_burntgarland2"},
                     .icon_leaves = {OnIcon("back2")},
                     .finished_icon = OnIcon("back"),
                     .enables = {"gfx_burntgarland2_garland", "spr_burntgarland2_garland"}});
  garland.Take({.item = "garland"});
}

}  // namespace sb
