#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kCase[] = "anm_inv_complex_incompletedetectivesetext_case";
constexpr char kUses[] = "anm_inv_complex_incompletedetectivesetext_uses";
constexpr char kTakeZone[] = "gfx_incompletedetectivesetext_detectivesetext";

std::string OnIcon(const std::string& layer) { return "spr_inv_incompletedetectivesetext_" + layer; }
std::string InCase(const std::string& part) {
  return "spr_inv_complex_incompletedetectivesetext_case_" + part;
}

}  // namespace

// The case is opened first; the gloves and the loupe then go into their hollows, each with a clip on one
// shared animation that leaves a still picture behind. With both in, the set can be lifted out.
void DefineDetectiveSet(const Section& set) {
  const Group complete{.steps = {"use_glovesext", "use_loupeext"}, .enables = {kCase, kTakeZone}};
  const Need waiting = {kCase, "hh_case"};

  set.Opening();
  set.Click({.name = "incompletedetectivesetextopncase",
             .energy = Energy::kNone,
             .clip = {.animation = kCase,
                      .name = "clk_case",
                      .sound = "aud_clk_open_caseext_incompletedetectivesetext",
                      .rests = false},
             .remark_after = true,
             .end = {Rest(kCase, "hh_case", 0), Show(OnIcon("state_set_op")),
                     Delete("inv_incompletedetectivesetext_back")},
             .enables = {"gfx_incompletedetectivesetext_loupeext_zone",
                         "gfx_incompletedetectivesetext_glovesext_zone"}});
  set.Use({.item = "glovesext",
           .need = waiting,
           .clip = {.animation = kUses, .name = "use_gloves", .rests = false},
           .group = complete,
           .end = {Rest(kUses, "use_gloves", 0), Show(InCase("gloves")), Show(OnIcon("state_gloves"))}});
  set.Use({.item = "loupeext",
           .need = waiting,
           .clip = {.animation = kUses, .name = "use_magnifyingglass", .rests = false},
           .group = complete,
           .end = {Rest(kUses, "use_magnifyingglass", 0), Show(InCase("magnifyingglass")),
                   Show(OnIcon("state_loupe"))}});
  set.Take({.item = "detectivesetext", .sprite = kTakeZone, .flies_from = kCase});
}

}  // namespace sb
