/*
 * Runs the port's UI fix when ReplayLevel::Start calls Init after loading the module.
 */
#include "levels/levelscr/replay_inventory.h"

#include "game/hubs.h"

namespace sb {

void ReplayInventory::Init() { port.fixUI(); }

}  // namespace sb
