#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kPass[] = "anm_passbase3_pass3";
constexpr char kPhoto[] = "anm_passbase3_use_photo";
constexpr char kSeal[] = "anm_passbase3_use_seal";
constexpr char kGlue[] = "anm_passbase3_use_glue";

std::string OnIcon(const std::string& part) { return "inv_passbase3_" + part; }

}  // namespace

// A blank office pass: the secretary's photo goes in its window, the office seal stamps it and a dab of glue
// holds its holder shut. Then it is as good as hers, and opens the fax room's door.
void DefinePassBase(const Section& base) {
  const Effects pieces_away = {Hide(kPhoto), Hide(kSeal), Hide(kGlue)};
  Effects finished = pieces_away;
  for (const std::string part : {"back", "photo", "seal", "glue"}) finished.push_back(Hide(OnIcon(part)));
  finished.push_back(Show(OnIcon("back_final")));
  finished.push_back(Rest(kPass, "get_passbase"));
  const Group assemble{.steps = {"use_secretaryphoto", "use_seal3", "use_glue3"},
                       .show = {pieces_away[0], pieces_away[1], pieces_away[2],
                                Play(kPass, "get_passbase", "aud_see_allpartspass_passbase3")},
                       .end = finished,
                       .enables = {"spr_passbase3_pass3", "gfx_passbase3_pass3"}};

  base.Opening();
  for (const auto& [item, animation, clip, mirror] :
       {std::tuple{"secretaryphoto", kPhoto, "use_photo", "photo"},
        std::tuple{"seal3", kSeal, "use_seal", "seal"}, std::tuple{"glue3", kGlue, "use_glue", "glue"}}) {
    base.Use({.item = item,
              .need = {kPass, "hh_passbase"},
              .clip = {animation, clip},
              .group = assemble,
              .end = {Show(OnIcon(mirror))}});
  }
  // The finished pass leaves as the whole picture of it, not as the bare card under it.
  base.Take({.item = "pass3", .flies_from = kPass, .begin = {Delete("spr_passbase3_pass3")}});
}

}  // namespace sb
