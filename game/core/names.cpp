/*
 * Splits names at their underscores and builds module paths from the pieces.
 */
#include "game/core/names.h"

#include <algorithm>
#include <array>

namespace sb {

std::string GetObjectPrefix(std::string_view name) {
  const auto divider = name.find('_');
  return divider == std::string_view::npos ? "" : std::string(name.substr(0, divider));
}

std::string GetObjectName(std::string_view name) {
  const auto divider = name.find('_');
  return divider == std::string_view::npos ? "" : std::string(name.substr(divider + 1));
}

std::string NamePart(std::string_view name, int number) {
  if (number < 1) return "";
  // Each pass cuts off one leading part. For part 2 of "gzz_busstop1_saltbox1" one pass leaves
  // "busstop1_saltbox1", and the return gives "busstop1".
  for (int skipped = 1; skipped < number; ++skipped) {
    const auto divider = name.find('_');
    if (divider == std::string_view::npos) return "";
    name.remove_prefix(divider + 1);
  }
  // In the last part `find` answers `npos`, and `substr` then takes all that is left.
  return std::string(name.substr(0, name.find('_')));
}

bool CheckRmMgZz(std::string_view name) {
  static constexpr std::array kBeginnings = {
      "rm_", "mg_", "ho_", "zz_", "int_", "inv_", "__", "CURSOR_", "Command_", "Event_", "InterfaceWidget_"};
  return std::ranges::any_of(kBeginnings,
                             [name](const char* beginning) { return name.starts_with(beginning); });
}

std::string LevelModulePath(const std::string& level) { return "assets/levels/" + level + "/mod_" + level; }

std::string PlaceModulePath(const std::string& level, const std::string& place) {
  // The folder keeps the full name and the file drops the kind: "rm_kiosk2" gives
  // "rm_kiosk2/mod_kiosk2".
  return "assets/levels/" + level + "/" + place + "/mod_" + GetObjectName(place);
}

}  // namespace sb
