/*
 * Builds a test level in which a room's actions move items into and out of the inventory bar. The
 * constructor registers the items' module, then stores the set-up callback and the room's script
 * without calling Start, so a test starts the level itself. The set-up adds the inventory widgets
 * before it loads the items.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/interface/inventory/int_inventory.h"
#include "game/places/inventory_module.h"
#include "tests/support/game_fixture.h"

namespace sb {

// A room with things to take and a lock for the small key, the bar with its pin, and the story's items.
class Workshop : public GameFixture {
 protected:
  static constexpr Vec2 kNowhere{600, 120};

  Workshop() {
    static constexpr char kItemsPath[] = "assets/levels/level/mod_level_inv";
    registry.Add(kItemsPath, {"level_inv", [](const Context& context) {
                                return std::make_unique<InventoryModule>(context);
                              }});
    steps = {"use_smallkey"};
    set_up_level = [this] {
      interface().WidgetAdd(InterfaceWidget_Inventory, 9);
      interface().ButtonLockAdd();
      interface().ComplexInvAdd(8);
      modules().Load(kItemsPath);
      level().port.InventoryPopupInit("level_inv_hub");
    };
    AddPlace("rm_workshop", [this](ScriptedPlace& place) {
      place.AddAction("take", [this](const ActionCall& call) {
        // The callback takes a copy of call, because the reference may be gone by the time the
        // item arrives.
        interface().InventoryItemAdd(call.argument, call.sender,
                                     [this, call] { arrivals.push_back(call.sender); });
      });
      cmn().hint["use_smallkey"] = {.type = HintType::kUse,
                                    .inv_obj = "inv_smallkey",
                                    .use_place = "gfx_workshop_smallkey_zone",
                                    .room = "rm_workshop"};
      place.AddAction("use_smallkey", [this] {
        cmn().SetEventDone("use_smallkey");
        interface().InventoryItemRemove("inv_smallkey");
      });
    });
  }

  // Passes no sender and no callback, so these items leave arrivals untouched.
  void Hold(const std::vector<std::string>& items) {
    for (const std::string& item : items) interface().InventoryItemAdd(item);
    play().Wait(0.5);
  }
  // Find's result is dereferenced, so call this once the level is set up.
  IntInventory& Bar() const { return *modules().Find<IntInventory>(); }

  std::vector<std::string> arrivals;
};

}  // namespace sb
