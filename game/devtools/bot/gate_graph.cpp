#include "game/devtools/bot/gate_graph.h"

#include <algorithm>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"

namespace sb {

std::string GateGraph::BotMakeGate(const std::string& from, const std::string& to) {
  return "g" + GetObjectPrefix(to) + "_" + GetObjectName(from) + "_" + GetObjectName(to);
}

void GateGraph::BotMakeGateConnections() {
  entries_.clear();
  for (const std::string& location : game.room_names) {
    if (GetObjectPrefix(location) != "rm") continue;
    Entry& entry = entries_[location];
    for (const std::string& other : game.room_names) {
      if (other == location) continue;
      if (HasGate(location, other) && BotIsRoomChild(location, other)) AppendChild(location, other);
      if (HasGate(other, location) && BotIsRoomChild(other, location)) entry.parent = other;
    }
  }
  for (const std::string& search : game.room_names) {
    if (GetObjectPrefix(search) != "ho" || entries_.contains(search)) continue;
    for (const std::string& other : game.room_names) {
      if (other != search && entries_.contains(other) && HasGate(other, search)) AppendChild(other, search);
    }
  }
}

void GateGraph::BotMakeZzGateConnections(const std::string& zone) {
  if (entries_.contains(zone) || !zone.starts_with("zz")) return;
  for (const std::string& location : game.room_names) {
    if (location.starts_with("rm") && AddZone(location, zone)) return;
  }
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
  BotMakeZzGateConnections(here);
  std::set<std::string> visited;
  return Search(here, target, visited);
}

bool GateGraph::HasGate(const std::string& from, const std::string& to) const {
  return scene[BotMakeGate(from, to)].Exists();
}

bool GateGraph::BotIsRoomChild(const std::string& place, const std::string& other) const {
  const auto opening = [this](const std::string& name) {
    return std::ranges::find(game.progress_names, "opn_" + NamePart(name, 2));
  };
  return opening(place) != game.progress_names.end() && opening(place) <= opening(other);
}

void GateGraph::AppendChild(const std::string& parent, const std::string& child) {
  entries_[parent].childs.push_back(child);
  entries_[child].parent = parent;
}

bool GateGraph::AddZone(const std::string& parent, const std::string& zone) {
  if (!HasGate(parent, zone)) return false;
  entries_[zone] = {.parent = parent};
  std::vector<std::string>& childs = entries_[parent].childs;
  childs.insert(childs.begin(), zone);
  return true;
}

// Depth first from the target, so that the place from which `sought` is seen is the one to go to next.
std::string GateGraph::Search(const std::string& sought, const std::string& from,
                              std::set<std::string>& visited) {
  BotMakeZzGateConnections(from);
  const auto entry = entries_.find(from);
  if (entry == entries_.end()) return "";
  std::vector<std::string> neighbours = entry->second.childs;
  if (!entry->second.parent.empty()) neighbours.push_back(entry->second.parent);
  for (const std::string& neighbour : neighbours) {
    if (!visited.insert(neighbour).second) continue;
    if (neighbour == sought) return from;
    if (std::string found = Search(sought, neighbour, visited); !found.empty()) return found;
  }
  return "";
}

}  // namespace sb
