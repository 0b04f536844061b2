#pragma once

#include <string>
#include <string_view>

namespace sb {

// The step that a puzzle, a mini-game or a hidden-object scene ends with, and whose progress entry keeps its
// state: "toys1" gives "win_toys1".
inline std::string WinStepOf(const std::string& word) { return "win_" + word; }

// The click step that a puzzle played on a zone's own picture ends with: "wheellock1" gives
// "clk_wheellock1int". The bonus chapter's words end in "ext", and the "int" goes before it: "brickwallext"
// gives "clk_brickwallintext".
inline std::string InteractiveStepOf(const std::string& zone) {
  constexpr std::string_view kBonus = "ext";
  if (zone.size() > kBonus.size() && zone.ends_with(kBonus))
    return "clk_" + zone.substr(0, zone.size() - kBonus.size()) + "int" + std::string(kBonus);
  return "clk_" + zone + "int";
}

}  // namespace sb
