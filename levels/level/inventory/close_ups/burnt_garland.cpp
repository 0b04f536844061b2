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
  const Effect put_iron_away = Rest(kIron, "use_solderingiron", 0);
  const Effect put_solder_away = Rest(kSolder, "use_solder", 0);
  const Group mend{.steps = {"use_solderingiron", "use_solder"},
                   .show = {put_solder_away, put_iron_away,
                            Play(kGarland, "get_garland", "aud_get_garland_burntgarland2")},
                   .end = {Rest(kGarland, "get_garland"), put_solder_away, put_iron_away,
                           Hide(OnIcon("state_solderingiron")), Hide(OnIcon("state_solder")),
                           Hide(OnIcon("back2")), Show(OnIcon("back"))},
                   .enables = {"gfx_burntgarland2_garland", "spr_burntgarland2_garland"}};

  garland.Opening({.energy = Energy::kClick});
  garland.Click({.name = "burntgarland2",
                 .energy = Energy::kNone,
                 .clip = {.animation = kGarland,
                          .name = "clk_out",
                          .sound = "aud_clk_out_burntgarland2",
                          .rests = false},
                 .end = {Rest(kGarland, "hh_garland", 0), Hide(OnIcon("back")), Show(OnIcon("back2"))},
                 .enables = {"gfx_burntgarland2_solderingiron_zone", "gfx_burntgarland2_solder_zone"}});
  garland.Use({.item = "solderingiron",
               .need = {kGarland, "hh_garland"},
               .clip = {kIron, "use_solderingiron"},
               .group = mend,
               .end = {Show(OnIcon("state_solderingiron"))}});
  garland.Use({.item = "solder",
               .need = {kGarland, "hh_garland"},
               .clip = {kSolder, "use_solder"},
               .group = mend,
               .end = {Show(OnIcon("state_solder"))}});
  garland.Take({.item = "garland"});
}

}  // namespace sb
