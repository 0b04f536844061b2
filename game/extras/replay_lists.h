#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace sb {

// The mini-games and hidden-object scenes that the extras can replay, in the order of the hub's lists:
// the main story's nine first, then the bonus chapter's four.
inline constexpr std::array<std::string_view, 13> kReplayMiniGames = {
    "mg_hotwater1",   "mg_repaircar1",    "mg_lighting1",      "mg_bell2",         "mg_defrost2",
    "mg_snowplowmg2", "mg_parrot3",       "mg_intercomlock3",  "mg_makesandwich3", "mg_ancientriddleext",
    "mg_attackext",   "mg_embroideryext", "mg_placinggiftsext"};
inline constexpr std::array<std::string_view, 13> kReplayScenes = {"ho_nicksstuff1",
                                                                   "ho_route1",
                                                                   "ho_toys1",
                                                                   "ho_forgottenstuff2",
                                                                   "ho_fabrics2",
                                                                   "ho_secretdoor2",
                                                                   "ho_indarkness3",
                                                                   "ho_startfax3",
                                                                   "ho_unusuallock3",
                                                                   "ho_frostext",
                                                                   "ho_basementext",
                                                                   "ho_grisellostoryext",
                                                                   "ho_sophisticatedlockext"};

// Whether a replay may load this module. Names that come from a saved game pass only through here.
inline bool IsReplayable(std::string_view name) {
  return std::ranges::find(kReplayMiniGames, name) != kReplayMiniGames.end() ||
         std::ranges::find(kReplayScenes, name) != kReplayScenes.end();
}

// The entry `index` (from 1) of a list; the first when it is out of range.
inline std::string ReplayEntry(const std::array<std::string_view, 13>& list, int index) {
  const bool in_range = index >= 1 && index <= static_cast<int>(list.size());
  return std::string(list.at(in_range ? static_cast<std::size_t>(index - 1) : 0));
}

}  // namespace sb
