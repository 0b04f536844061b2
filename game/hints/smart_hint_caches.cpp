// The smart hint's caches; the searches over them are in smart_hint.cpp.

#include <algorithm>

#include "game/core/names.h"
#include "game/hints/smart_hint.h"
#include "game/hubs.h"

namespace sb {

std::string PlaceConnections::OwnerOf(const std::string& place) const {
  const auto found = owner.find(place);
  return found == owner.end() ? "" : found->second;
}

std::vector<std::string> PlaceConnections::LinksOf(const std::string& location) const {
  const auto found = links.find(location);
  return found == links.end() ? std::vector<std::string>() : found->second;
}

// Filing appends to the lists, so they are emptied first. Steps are filed in walkthrough order,
// which becomes the order of each list and decides which way the gates point.
void SmartHint::SmartHint_Init() {
  smart_hint.clear();
  smart_hint_full.clear();
  smart_hint_connections = {};
  smart_hint_connections_full.clear();
  SmartHint_UpdateCache();
  for (const std::string& step : game.progress_names) FileSmartHintStep(step);
  ld.SoundEnvInitAll();
  ld.VidStaticInitAll();
}

void SmartHint::SmartHint_UpdateCache() {
  smart_hint_prg_id.clear();
  int position = 0;
  for (const std::string& step : game.progress_names) smart_hint_prg_id[step] = ++position;
}

void SmartHint::SmartHint_Refresh() {
  for (auto& [place, steps] : smart_hint) {
    const auto first_open =
        std::ranges::find_if(steps, [this](const std::string& step) { return !cmn.IsEventDone(step); });
    // Removal stops at the first open step: done, open, done becomes open, done. The searches
    // therefore still have to test each step.
    steps.erase(steps.begin(), first_open);
  }
  // A second pass, because erasing an entry inside the loop would invalidate the loop's iterator.
  // IsPlaceReachable relies on the lists that remain having a front.
  std::erase_if(smart_hint, [](const auto& entry) { return entry.second.empty(); });
}

void SmartHint::FileSmartHintStep(const std::string& step) {
  const HintEntry* row = common_impl.FindHint(step);
  if (!row) {
    const std::string location = "rm_" + GetObjectName(step);
    // A first visit has no row, but the location's gates are recorded at this point of the
    // walkthrough, ahead of those of later locations.
    if (step.starts_with("opn_") && scene[location].Exists()) ScanSmartHintGates(location);
    return;
  }

  const std::string& place = row->zz.empty() ? row->room : row->zz;
  if (!cmn.IsEventDone(step)) smart_hint[place].push_back(step);
  smart_hint_full[place].push_back(step);

  if (!row->zz.empty()) {
    if (std::ranges::count(game.room_names, row->room) > 0) LinkSmartHintPlace(place, row->room);
  } else if (ld.Room.IsZoomable(place)) {
    // The parent is found only if its gates were scanned by an earlier step. The parent's full
    // list then counts this step as its own too.
    if (const std::string parent = SmartHint_GetRoomParent(place); !parent.empty()) {
      smart_hint_full[parent].push_back(step);
      std::vector<std::string>& links = smart_hint_connections.links[parent];
      if (std::ranges::count(links, place) == 0) links.push_back(place);
    }
  }
  ScanSmartHintGates(row->room);
}

// emplace fails for a place that already has an owner, so each is linked once. For a zone A in
// room R with a nested zone B, the owners are R for A and A for B, while the links of R hold A and
// then B.
void SmartHint::LinkSmartHintPlace(const std::string& place, const std::string& location) {
  const auto link = [&](const std::string& inner, const std::string& outer) {
    if (smart_hint_connections.owner.emplace(inner, outer).second) {
      smart_hint_connections.links[location].push_back(inner);
    }
  };
  const std::string owner = ld.SubRoom.Owner(place);
  if (!owner.empty()) link(owner, location);
  link(place, owner.empty() ? location : owner);
}

void SmartHint::ScanSmartHintGates(const std::string& location) {
  // The new entry also marks the location as scanned, even if it turns out to have no gates.
  const auto [entry, is_new] = smart_hint_connections_full.try_emplace(location);
  if (!is_new) return;
  for (const std::string& gate : SmartHint_GetObjGates(location)) {
    // The gate's prefix without its "g" and the third part of its name give the target:
    // grm_hall_attic leads to rm_attic.
    const std::string target = ld.String.Prefix(gate).substr(1) + "_" + NamePart(gate, 3);
    // Leaving out the way back makes the sets point the way the story goes.
    if (!smart_hint_connections_full.contains(target)) entry->second.insert(target);
  }
}

std::vector<std::string> SmartHint::SmartHint_GetObjGates(const std::string& object) const {
  std::vector<std::string> gates = scene[object].Children();
  std::erase_if(gates, [this](const std::string& child) {
    const std::string kind = ld.String.Prefix(child);
    return kind != "grm" && kind != "gho" && kind != "gmg" && kind != "gzz";
  });
  return gates;
}

std::string SmartHint::SmartHint_GetRoomParent(const std::string& place) const {
  // The sets point forward, so this finds a location on the way in; if several lead to the place,
  // the first by name answers.
  for (const auto& [location, targets] : smart_hint_connections_full) {
    if (targets.contains(place)) return location;
  }
  return "";
}

std::vector<std::string> SmartHint::SmartHint_GetZzListInRoom(const std::string& location) const {
  std::vector<std::string> zones = smart_hint_connections.LinksOf(location);
  std::erase_if(zones, [](const std::string& place) { return !ZoneRelations::IsZz(place); });
  return zones;
}

std::vector<std::string> SmartHint::SmartHint_GetConnectedRooms(const std::string& location,
                                                                const std::string& came_from) const {
  std::vector<std::string> neighbours;
  const auto found = smart_hint_connections_full.find(location);
  if (found == smart_hint_connections_full.end()) return neighbours;
  for (const std::string& target : found->second) {
    // Mini-games, scenes and zones share the set, and the prefix picks out the locations.
    if (target.starts_with("rm_") && target != came_from) neighbours.push_back(target);
  }
  return neighbours;
}

std::vector<std::string> SmartHint::SmartHint_GetConnectedActiveRooms(const std::string& location,
                                                                      const std::string& came_from) const {
  std::vector<std::string> neighbours = SmartHint_GetConnectedRooms(location, came_from);
  std::erase_if(neighbours, [&](const std::string& neighbour) {
    // The gate's name is built from both locations, as in grm_hall_attic, and it counts as open
    // when it takes input.
    return !scene["grm_" + GetObjectName(location) + "_" + GetObjectName(neighbour)].Input();
  });
  return neighbours;
}

std::string SmartHint::SmartHint_GetConnectedActiveNotOpenedRoom(const std::string& location,
                                                                 const std::string& came_from) const {
  // Neighbours come out of a sorted set, so the first is first by name, not by walkthrough order.
  for (const std::string& neighbour : SmartHint_GetConnectedActiveRooms(location, came_from)) {
    if (!ld.Room.Opened(neighbour)) return neighbour;
  }
  return "";
}

}  // namespace sb
