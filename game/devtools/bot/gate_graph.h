#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/devtools/bot/bot_part.h"

namespace sb {

// The bot's map: which places are joined by a gate object. Rooms, scenes and mini-games are entered at the
// start of a run, zones when they are first needed.
class GateGraph : public BotPart {
 public:
  using BotPart::BotPart;

  // From "rm_mainstreet1" into "zz_toycar1" it is "gzz_mainstreet1_toycar1".
  static std::string BotMakeGate(const std::string& from, const std::string& to);

  void BotMakeGateConnections();
  void BotMakeZzGateConnections(const std::string& zone);
  void BotMakeSubZzGateConnections(const std::string& zone, const std::string& sub_zone);

  bool BotIsParentRoom(const std::string& place, const std::string& parent) const;
  bool HasChild(const std::string& place, const std::string& child) const;
  // The neighbour of `here` on a way to `target`; "" when there is no way.
  std::string BotGetConnectedZRM(const std::string& here, const std::string& target);

 private:
  struct Entry {
    std::vector<std::string> childs;
    std::string parent;
  };

  bool HasGate(const std::string& from, const std::string& to) const;
  void AppendChild(const std::string& parent, const std::string& child);
  // False when there is no gate from `parent` into the zone.
  bool AddZone(const std::string& parent, const std::string& zone);
  std::string Search(const std::string& sought, const std::string& from, std::set<std::string>& visited);

  std::map<std::string, Entry> entries_;
};

}  // namespace sb
