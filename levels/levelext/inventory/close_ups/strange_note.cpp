#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kNote[] = "anm_inv_complex_strangenoteext_strangenote";
constexpr char kCandle[] = "anm_inv_complex_strangenoteext_candle";
constexpr char kFlint[] = "anm_inv_complex_strangenoteext_flint";
constexpr char kPathZone[] = "gfx_strangenoteext_juscelinespathext";
// Over the candle and the flint while the path comes up in the candle's warmth.
constexpr float kRevealDepth = 3;

std::string OnIcon(const std::string& layer) { return "spr_inv_strangenoteext_" + layer; }

}  // namespace

// Juscelina's note looks blank. With the candle stood by it and the flint struck, the candle burns, and
// holding the note to its warmth brings up the path that she drew in milk.
void DefineStrangeNote(const Section& note) {
  const Group lit{
      .steps = {"use_candleext", "use_flintext"},
      .show = {Hide(kFlint), Play(kCandle, "use_flint_on_candle", "aud_see_allparts_strangenoteext")},
      .end = {Delete(kFlint), Loop(kCandle, "static_candle"), Delete(OnIcon("state_flint")),
              Delete(OnIcon("state_candleext")), Show(OnIcon("state_candleext_fire"))},
      .enables = {"gfx_strangenoteext_clk_candleflint_zone"}};
  const Need waiting = {kNote, "hh_strangenote"};

  note.Opening();
  note.Use({.item = "candleext",
            .need = waiting,
            .clip = {kCandle, "use_candle"},
            .group = lit,
            .end = {Show(OnIcon("state_candleext"))}});
  note.Use({.item = "flintext",
            .need = waiting,
            .clip = {kFlint, "use_flint"},
            .group = lit,
            .end = {Show(OnIcon("state_flint"))}});
  note.Click({.name = "candleflint",
              .energy = Energy::kNone,
              .before = {Set(kNote, {{Prop::kPosZ, kRevealDepth}})},
              .clip = {.animation = kNote,
                       .name = "get_juscelinespathext",
                       .sound = "aud_get_juscelinespathext_strangenoteext"},
              .end = {Delete("inv_strangenoteext_back"), Show(OnIcon("inv_juscelinespathext"))},
              .enables = {kNote, kPathZone}});
  note.Take({.item = "juscelinespathext", .sprite = kPathZone, .flies_from = kNote});
}

}  // namespace sb
