/*
 * Translates between properties and their names through one table, in which a name's index is the
 * value of its enumerator. The names must therefore stand in the order of Prop. Which properties
 * are flags is a separate list, searched on its own.
 */
#include "engine/scene/property.h"

#include <algorithm>
#include <array>

namespace sb {
namespace {

constexpr auto kNames = std::to_array<std::string_view>(
    {"pos_x",       "pos_y",        "pos_z",         "scale_x",        "scale_y",     "ang",
     "alpha",       "color_r",      "color_g",       "color_b",        "visible",     "active",
     "input",       "drag",         "dragdrop",      "inputrect_init", "inputrect_x", "inputrect_y",
     "inputrect_w", "inputrect_h",  "croprect_init", "croprect_x",     "croprect_y",  "croprect_w",
     "croprect_h",  "drawoff_x",    "drawoff_y",     "draw_width",     "draw_height", "blendmode",
     "bake",        "res",          "anim_tag",      "animfunc",       "frame",       "playing",
     "loop",        "time",         "text",          "param0",         "param1",      "param2",
     "param3",      "param4",       "font",          "fontsize",       "align",       "valign",
     "wrap_width",  "line_spacing", "outline",       "outline_size",   "outline_r",   "outline_g",
     "outline_b",   "shadow",       "shadow_x",      "shadow_y",       "max_length",  "mask"});
// Stops the build when a property is added without a name. It compares counts alone, so two names
// in swapped places would pass.
static_assert(kNames.size() == kPropCount);

// A new on/off property has to be entered here by hand, or IsFlag answers false for it.
constexpr std::array kFlags = {Prop::kVisible,  Prop::kActive,        Prop::kInput,        Prop::kDrag,
                               Prop::kDragDrop, Prop::kInputRectInit, Prop::kCropRectInit, Prop::kBake,
                               Prop::kPlaying,  Prop::kLoop,          Prop::kOutline,      Prop::kShadow};

}  // namespace

std::string_view PropName(Prop prop) { return kNames[static_cast<std::size_t>(prop)]; }

std::optional<Prop> FindProp(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  // "ang" is found at index 5, which is the value of Prop::kAng.
  return static_cast<Prop>(found - kNames.begin());
}

bool IsFlag(Prop prop) { return std::ranges::find(kFlags, prop) != kFlags.end(); }

}  // namespace sb
