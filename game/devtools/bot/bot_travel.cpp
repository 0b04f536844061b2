/*
 * Picks a single move from where the bot stands now and keeps nothing between calls, so a journey
 * is made by calling BotTryGoTo again until it answers kArrived. What lies on top is dealt with
 * first: a close-up, then a zone, then the room. A route through the gate graph is looked up only
 * from a room with neither of them open.
 */
#include "game/devtools/bot/bot_travel.h"

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_cube.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr std::string_view kCloseUpPrefix = "inv_complex_";

}  // namespace

BotTravel::Progress BotTravel::BotTryGoTo(const std::string& target) {
  // Asked before the close-up and the zone are looked at, so the cube is pressed whatever is open.
  if (BotExceptionHandler(target)) return Progress::kUnderWay;
  const std::string close_up = interface.GetCurrentComplexInv();
  const std::string zone = common.GetCurrentSubRoom();
  if (close_up == target) return Progress::kArrived;

  if (!close_up.empty()) {
    BotInvComplexClose();
  } else if (!zone.empty()) {
    if (zone == target) return Progress::kArrived;
    MoveFromZone(zone, target);
  } else if (common.GetCurrentRoom() == target) {
    return Progress::kArrived;
  } else if (target.starts_with(kCloseUpPrefix)) {
    // The close-up "inv_complex_lamp" is opened by the item "inv_lamp".
    OpenItem("inv_" + target.substr(kCloseUpPrefix.size()));
  } else if (target.starts_with("deploy_")) {
    OpenItem(GetObjectName(target));
  } else {
    return CrossGate(target);
  }
  return Progress::kUnderWay;
}

void BotTravel::BotInvComplexClose() { bot.clicks.BotTryObjClick(kCloseUpCloseButton); }

void BotTravel::BotZzClose() {
  const std::string exit = subroom.GetSubRoomExitButton();
  // The exit button is used only when the zone is owned and the button exists; otherwise the
  // zone's close area is clicked.
  bot.clicks.BotTryObjClick(subroom.IsSubRoomOwned() && scene[exit].Exists() ? exit : kZoneCloseArea);
}

bool BotTravel::BotExceptionHandler(const std::string& target) {
  auto* cube = modules.Find<IntCube>();
  if (!cube || target != kCasketRoom || common.GetCurrentRoom() == kCasketRoom) return false;
  cube->MouseDown();
  return true;
}

void BotTravel::MoveFromZone(const std::string& zone, const std::string& target) {
  // Enters a target zone in the map first, or HasChild would miss one that was not needed before.
  // Without a gate from here to the target, the zone is closed and a later call goes on from below
  // it.
  bot.graph.BotMakeZzGateConnections(target);
  if (bot.graph.HasChild(zone, target)) {
    const std::string gate = GateGraph::BotMakeGate(zone, target);
    bot.clicks.BotTryObjClick(gate);
    common.LogTrace("SubZZ", gate);
  } else if (zone.starts_with("inv_") || zone.starts_with("deploy_")) {
    BotInvComplexClose();
  } else {
    BotZzClose();
  }
}

void BotTravel::OpenItem(const std::string& item) {
  // When the item cannot be shown yet, this call makes no click on it; BotTryGoTo answers
  // kUnderWay either way.
  if (bot.items.BotInvObjShow(item)) bot.clicks.BotTryObjClick(item);
}

BotTravel::Progress BotTravel::CrossGate(const std::string& target) {
  const std::string here = common.GetCurrentRoom();
  // Only the next place on the way: from A to C by way of B, this call clicks the gate from A to
  // B.
  const std::string next = bot.graph.BotGetConnectedZRM(here, target);
  if (next.empty()) {
    bot.BotLog("BotTryGoTo: no route from " + here + " to " + target);
    return Progress::kNoRoute;
  }
  bot.clicks.BotTryObjClick(GateGraph::BotMakeGate(here, next),
                            {.direct = bot.graph.BotIsParentRoom(here, next)});
  return Progress::kUnderWay;
}

}  // namespace sb
