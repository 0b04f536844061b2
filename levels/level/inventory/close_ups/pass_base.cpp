#include "game/script/assembly.h"
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kPass[] = "anm_passbase3_pass3";

std::string OnIcon(const std::string& part) { return "inv_passbase3_" + part; }
std::string Fitting(const std::string& part) { return "anm_passbase3_use_" + part; }

}  // namespace

// A blank office pass: the secretary's photo goes in its window, the office seal stamps it and a dab of glue
// holds its holder shut. Then it is as good as hers, and opens the fax room's door.
void DefinePassBase(const Section& base) {
  base.Opening();
  Assemble(base, {.need = {kPass, "hh_passbase"},
                  .parts = {{"secretaryphoto", {Fitting("photo"), "use_photo"}, OnIcon("photo")},
                            {"seal3", {Fitting("seal"), "use_seal"}, OnIcon("seal")},
                            {"glue3", {Fitting("glue"), "use_glue"}, OnIcon("glue")}},
                  .finish = {kPass, "get_passbase", "aud_see_allpartspass_passbase3"},
                  .icon_leaves = {OnIcon("back")},
                  .finished_icon = OnIcon("back_final"),
                  .enables = {"spr_passbase3_pass3", "gfx_passbase3_pass3"}});
  // The finished pass leaves as the whole picture of it, not as the bare card under it.
  base.Take({.item = "pass3", .flies_from = kPass, .begin = {Delete("spr_passbase3_pass3")}});
}

}  // namespace sb
