#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// How the places of a level hang together.
struct PlaceConnections {
  std::map<std::string, std::string> owner;
  std::map<std::string, std::vector<std::string>> links;

  // The location of a zone, mini-game or scene, or the owner of a nested zone; "" when unknown.
  std::string OwnerOf(const std::string& place) const;
  // A location's zones, mini-games, scenes and zoomable locations, in walkthrough order.
  std::vector<std::string> LinksOf(const std::string& location) const;
};

// Finds the walkthrough step that the player can do next from where they stand, through caches that are
// built once a level. A search answers a step name, or "" for none; an omitted place is the room on screen.
class SmartHint : public Service {
 public:
  using Service::Service;

  std::map<std::string, std::vector<std::string>> smart_hint;       // A place's open steps.
  std::map<std::string, std::vector<std::string>> smart_hint_full;  // All of a place's steps.
  PlaceConnections smart_hint_connections;
  // The places behind a location's gates, less the locations that the walkthrough reaches before it.
  std::map<std::string, std::set<std::string>> smart_hint_connections_full;
  std::map<std::string, int> smart_hint_prg_id;  // A step's position in the walkthrough, from 1.

  void SmartHint_Init();
  void SmartHint_UpdateCache();
  void SmartHint_Refresh();

  std::string SmartHint_GetNearestPrg();
  std::string SmartHint_GetNearestPrg_InRmMgHo(const std::string& place = "");
  std::string SmartHint_GetNearestPrg_InRoom(const std::string& location);
  std::string SmartHint_GetNearestPrg_InMgHo(const std::string& place);
  // Goes on through open gates, nearest locations first, but not into `came_from`.
  std::string SmartHint_GetNearestPrg_Full(const std::string& location = "",
                                           const std::string& came_from = "");

  // A location with a gate to `place`; "" for none.
  std::string SmartHint_GetRoomParent(const std::string& place) const;
  std::vector<std::string> SmartHint_GetObjGates(const std::string& object) const;
  std::vector<std::string> SmartHint_GetZzListInRoom(const std::string& location) const;
  bool SmartHint_IsInvItemUsable(const std::string& item) const;

  // A location's neighbours: all, those behind an open gate, and the first of those not yet visited.
  std::vector<std::string> SmartHint_GetConnectedRooms(const std::string& location,
                                                       const std::string& came_from = "") const;
  std::vector<std::string> SmartHint_GetConnectedActiveRooms(const std::string& location,
                                                             const std::string& came_from = "") const;
  std::string SmartHint_GetConnectedActiveNotOpenedRoom(const std::string& location,
                                                        const std::string& came_from = "") const;

 private:
  void FileSmartHintStep(const std::string& step);
  void LinkSmartHintPlace(const std::string& place, const std::string& location);
  void ScanSmartHintGates(const std::string& location);
  bool IsStepDoable(const std::string& step) const;
  bool IsPlaceReachable(const std::string& place) const;
  std::string FirstDoableStep(const std::string& place) const;
  std::string NearestStepInZone(const std::string& zone) const;
  std::string NearestStepInRoom(const std::string& location, std::set<std::string>& visited);
};

}  // namespace sb
