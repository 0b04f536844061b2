#pragma once

#include <string>
#include <string_view>

// Scene objects, modules and steps are named "kind_place_part". These functions read that convention.
namespace sb {

// The text before the first "_" ("gzz_busstop1_saltbox1" gives "gzz"); "" for a name without one.
std::string GetObjectPrefix(std::string_view name);
// The text after the first "_" ("gzz_busstop1_saltbox1" gives "busstop1_saltbox1"); "" for a name without
// one.
std::string GetObjectName(std::string_view name);
// The part between underscores with this number, counted from 1; "" when there are fewer.
std::string NamePart(std::string_view name, int number);

// Whether the name begins like a place, a widget, an item, a cursor, a message or a widget type.
bool CheckRmMgZz(std::string_view name);

// The contact shadow that a scene draws under an object: "spr_kiosk2_bell" gives "spr_kiosk2_bell_sh".
inline std::string ShadowOf(std::string_view object) { return std::string(object) + "_sh"; }

// The gate in a room into one of its mini-games: "kiosk2" and "bell2" give "gmg_kiosk2_bell2". The room opens
// it, and the game's hint and the content check know their way in by it.
inline std::string MiniGameGateOf(std::string_view room, std::string_view game) {
  return "gmg_" + std::string(room) + "_" + std::string(game);
}

// "assets/levels/<level>/mod_<level>".
std::string LevelModulePath(const std::string& level);
// "assets/levels/<level>/rm_kiosk2/mod_kiosk2".
std::string PlaceModulePath(const std::string& level, const std::string& place);

template <class T>
T ConditionChoose(bool condition, T when_true, T when_false) {
  return condition ? when_true : when_false;
}

}  // namespace sb
