#include "levels/levelext/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kBase[] = "anm_inv_complex_travelerslampext_base";
constexpr char kNote[] = "obj_complex_travelerslampext_note";
constexpr char kKitZone[] = "gfx_travelerslampext_travelerskitext";
constexpr char kAssembly[] = "clk_collecttravelerlamp";
// A part's clip plays over the lamp and its other parts.
constexpr float kInFront = 10;

struct Part {
  std::string item;       // "dungeonmapext"
  std::string animation;  // After "anm_inv_complex_travelerslampext_".
  std::string clip;
  std::string icon;  // After "spr_inv_travelerslampext_state_".
};

const Part kParts[] = {
    {"dungeonmapext", "dungeonmap", "use_dungeonmap", "dungeonmap"},
    {"wickext", "wick", "use_wick", "wick"},
    {"oilext", "oil", "use_oil", "oilext"},
    {"matchesext", "match", "use_match", "match"},
};

std::string Animation(const Part& part) { return "anm_inv_complex_travelerslampext_" + part.animation; }
std::string OnIcon(const Part& part) { return "spr_inv_travelerslampext_state_" + part.icon; }
std::string Place(const Part& part) { return "gfx_travelerslampext_" + part.item + "_zone"; }
Effect Depth(const std::string& object, float depth) { return Set(object, {{Prop::kPosZ, depth}}); }

}  // namespace

// The lamp holds the traveller's note, which is read before anything goes in. Its four parts go in in any
// order, and the last of them assembles the traveller's kit by itself; that assembly is a step of its own,
// so that a refused or interrupted one can be had with a press on the lamp.
void DefineTravellersLamp(const Section& lamp) {
  lamp.Readable({.closed = kNote,
                 .opened = "spr_inv_complex_travelerslampext_note",
                 .remark = "brokenhookext_note",
                 .released = true});

  Names uses;
  Names places;
  for (const Part& part : kParts) {
    uses.push_back("use_" + part.item);
    places.push_back(Place(part));
  }
  const Group all_in{.steps = uses, .enables = {"gfx_travelerslampext_clk_collecttravelerlamp_zone"}};

  lamp.Opening();
  // Read live, the note opens; a rebuilt game only keeps it readable.
  lamp.Click({.name = "travelerslampnoteext",
              .energy = Energy::kNone,
              .enables = places,
              .then = {Effect([](const Stage& stage) { stage.scene[kNote].Call(Event::kPress); },
                              {{Ref::kObject, kNote}})}});
  for (const Part& part : kParts) {
    lamp.Use({.item = part.item,
              .need = {kBase, "hh_base"},
              .before = {Depth(Animation(part), kInFront)},
              .clip = {Animation(part), part.clip},
              .show = {Depth(Animation(part), 0)},
              .group = all_in,
              .end = {Show(OnIcon(part))},
              .then = {If(uses, {Run(kAssembly)})}});
  }
  Effects assembled = {Delete(kNote), Delete("inv_travelerslampext_back"),
                       Show("spr_inv_travelerslampext_inv_travelerskitext")};
  Effects parts_away;
  for (const Part& part : kParts) {
    assembled.push_back(Delete(OnIcon(part)));
    parts_away.push_back(Delete(Animation(part)));
  }
  lamp.Click({.name = "collecttravelerlamp",
              .begin = parts_away,
              .clip = {kBase, "get_travelerskitext", "aud_get_travelerskitext_mayorsofficeext"},
              .end = assembled,
              .enables = {kBase, kKitZone}});
  lamp.Take({.item = "travelerskitext", .sprite = kKitZone, .flies_from = kBase});
}

}  // namespace sb
