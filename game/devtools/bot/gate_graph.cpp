/*
 * Derives a map of places from object names alone: two places are joined when the scene holds an
 * object with the name that BotMakeGate would give their gate. An entry has one parent and a list
 * of children, and Search follows both. BotMakeGateConnections has to run first, as it clears the
 * map and enters the rooms under which zones are hung later. Having an entry also marks a place as
 * done, so a zone is not entered twice.
 */
#include "game/devtools/bot/gate_graph.h"

#include <algorithm>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"

namespace sb {

std::string GateGraph::BotMakeGate(const std::string& from, const std::string& to) {
  // Only the kind of the destination goes into the name; that of the starting place is dropped.
  return "g" + GetObjectPrefix(to) + "_" + GetObjectName(from) + "_" + GetObjectName(to);
}

// Every start of the bot makes this map anew, so each place's part of a gate's name and the step that opens
// it are worked out once here rather than for every pair of places.
void GateGraph::BotMakeGateConnections() {
  // Drops the zones as well; they are entered again when next needed.
  entries_.clear();
  const std::vector<std::string>& places = game.room_names;
  const std::vector<std::string>& walkthrough = game.progress_names;
  std::vector<std::string> prefixes;
  std::vector<std::string> names;
  std::vector<std::size_t> openings;  // Where the walkthrough opens each place; its size when it does not.
  for (const std::string& place : places) {
    prefixes.push_back(GetObjectPrefix(place));
    names.push_back(GetObjectName(place));
    const auto opening = std::ranges::find(walkthrough, "opn_" + NamePart(place, 2));
    openings.push_back(static_cast<std::size_t>(opening - walkthrough.begin()));
  }
  // Builds the same name as BotMakeGate from the parts prepared above, so the two must change
  // together.
  const auto has_gate = [&](std::size_t from, std::size_t to) {
    return scene["g" + prefixes[to] + "_" + names[from] + "_" + names[to]].Exists();
  };
  // Whether the walkthrough opens `place`, and not after `other`.
  const auto opens_first = [&](std::size_t place, std::size_t other) {
    // In a walkthrough of 40 steps, a place opened at 3 goes before one opened at 7 and before one
    // that is not opened, which has 40. A place that is not opened goes before none, not even
    // another of its sort. So where gates lead both ways, the place opened earlier becomes the
    // parent.
    return openings[place] != walkthrough.size() && openings[place] <= openings[other];
  };

  for (std::size_t location = 0; location < places.size(); ++location) {
    if (prefixes[location] != "rm") continue;
    // Makes the entry even for a room without gates. The reference stays valid while AppendChild
    // adds others, as a std::map does not move its elements.
    Entry& entry = entries_[places[location]];
    for (std::size_t other = 0; other < places.size(); ++other) {
      if (places[other] == places[location]) continue;
      if (has_gate(location, other) && opens_first(location, other))
        AppendChild(places[location], places[other]);
      // There is room for one parent only: with gates from several places the last one written
      // stays, though each of them lists this place as a child.
      if (has_gate(other, location) && opens_first(other, location)) entry.parent = places[other];
    }
  }
  for (std::size_t search = 0; search < places.size(); ++search) {
    // Picks up the scenes that the order of openings kept out above; here a gate from a place
    // already in the map is enough.
    if (prefixes[search] != "ho" || entries_.contains(places[search])) continue;
    for (std::size_t other = 0; other < places.size(); ++other) {
      if (places[other] != places[search] && entries_.contains(places[other]) && has_gate(other, search)) {
        AppendChild(places[other], places[search]);
      }
    }
  }
}

void GateGraph::BotMakeZzGateConnections(const std::string& zone) {
  // Also ends the recursion below, when the owner is in the map already or is no zone.
  if (entries_.contains(zone) || !zone.starts_with("zz")) return;
  for (const std::string& location : game.room_names) {
    if (location.starts_with("rm") && AddZone(location, zone)) return;
  }
  // No room has a gate to this zone, so it is looked for inside its owner. The owner is entered
  // first, and its own owner before it; if that fails, the zone stays out of the map.
  const std::string owner = ld.SubRoom.Owner(zone);
  BotMakeZzGateConnections(owner);
  if (entries_.contains(owner)) AddZone(owner, zone);
}

void GateGraph::BotMakeSubZzGateConnections(const std::string& zone, const std::string& sub_zone) {
  BotMakeZzGateConnections(zone);
  if (!entries_.contains(sub_zone) && !AddZone(zone, sub_zone)) {
    bot.BotLog("BotMakeSubZzGateConnections: '" + BotMakeGate(zone, sub_zone) + "' - subzz gate not exist");
  }
}

bool GateGraph::BotIsParentRoom(const std::string& place, const std::string& parent) const {
  return entries_.contains(place) && entries_.at(place).parent == parent;
}

bool GateGraph::HasChild(const std::string& place, const std::string& child) const {
  return entries_.contains(place) && std::ranges::count(entries_.at(place).childs, child) > 0;
}

std::string GateGraph::BotGetConnectedZRM(const std::string& here, const std::string& target) {
  if (here == target) return target;
  // Search enters the target by itself, but `here` has to be in the map beforehand to turn up as a
  // neighbour.
  BotMakeZzGateConnections(here);
  std::set<std::string> visited;
  // The search runs backwards. For rooms A, B and C in a row, going from A to C, it starts at C,
  // moves to B, sees A next to it and returns B, the place to enter next. It takes the first way
  // found, which need not be the shortest.
  return Search(here, target, visited);
}

bool GateGraph::HasGate(const std::string& from, const std::string& to) const {
  return scene[BotMakeGate(from, to)].Exists();
}

void GateGraph::AppendChild(const std::string& parent, const std::string& child) {
  entries_[parent].childs.push_back(child);
  entries_[child].parent = parent;
}

bool GateGraph::AddZone(const std::string& parent, const std::string& zone) {
  if (!HasGate(parent, zone)) return false;
  entries_[zone] = {.parent = parent};
  std::vector<std::string>& childs = entries_[parent].childs;
  // Placed in front, so Search tries zones before the children entered at the start.
  childs.insert(childs.begin(), zone);
  return true;
}

// Depth first from the target, so that the place from which `sought` is seen is the one to go to next.
std::string GateGraph::Search(const std::string& sought, const std::string& from,
                              std::set<std::string>& visited) {
  BotMakeZzGateConnections(from);
  const auto entry = entries_.find(from);
  if (entry == entries_.end()) return "";
  // A copy, because the recursion may enter a zone and so insert into this very list while it is
  // being walked.
  std::vector<std::string> neighbours = entry->second.childs;
  if (!entry->second.parent.empty()) neighbours.push_back(entry->second.parent);
  for (const std::string& neighbour : neighbours) {
    // Each neighbour is tried once at most, which ends the search where gates form a loop.
    if (!visited.insert(neighbour).second) continue;
    if (neighbour == sought) return from;
    if (std::string found = Search(sought, neighbour, visited); !found.empty()) return found;
  }
  return "";
}

}  // namespace sb
