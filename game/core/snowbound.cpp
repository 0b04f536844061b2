/*
 * Owns what outlives a level, such as the player's record and the message router, and replaces the
 * level itself at each start. The queries go through `GetContext`, which is null between levels,
 * and then answer with something empty or false. A level counts as settled once none of its parts
 * reports a movement, a lock or a pending switch.
 */
#include "game/core/snowbound.h"

#include <utility>

#include "engine/platform/profile_store.h"
#include "game/core/level.h"
#include "game/core/message_router.h"
#include "game/core/process_state.h"
#include "game/interface/framework/int_window.h"
#include "game/interface/inventory/int_inventory.h"
#include "game/interface/inventory/inventory_names.h"

namespace sb {

// Members are destroyed in reverse order, so the level goes before the router and the states it
// was given. Keep it last.
struct Snowbound::State {
  Engine& engine;
  const ModuleRegistry registry;
  ProcessState process;
  ProfileState profile_state;
  std::unique_ptr<MessageRouter> router;
  std::unique_ptr<Level> level;
};

Snowbound::Snowbound(Engine& engine, ModuleRegistry registry)
    : state_(std::make_unique<State>(State{.engine = engine, .registry = std::move(registry)})) {
  engine.platform.profiles.SetRecordCheck(
      [](std::string_view record) { return ProfileState::FromJson(record).has_value(); });
}

Snowbound::~Snowbound() = default;

void Snowbound::StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param) {
  State& state = *state_;
  // Made once, at the first level. It asks for the context through the callback, so it finds the
  // level of the moment and not the first one.
  if (!state.router) {
    state.engine.log.Trace("!META!");
    state.router = std::make_unique<MessageRouter>(state.engine.bus, [this] { return GetContext(); });
  }
  state.level = std::make_unique<Level>(state.engine, state.registry, state.process, state.profile_state);
  // Goes through `GetContext`, so the new level must already be stored.
  GetContext()->common.Start(level, param);
}

void Snowbound::EndLevel() {
  // Has to come before the reset, since without a level `Save` does nothing.
  Save();
  state_->level.reset();
}

void Snowbound::Save() {
  if (const Context* level = GetContext()) level->common.SaveProfiles();
}

const Context* Snowbound::GetContext() const {
  return state_->level ? &state_->level->GetContext() : nullptr;
}

std::string Snowbound::CurrentRoom() const {
  const Context* level = GetContext();
  return level ? level->room.GetCurrent() : "";
}

std::vector<std::string> Snowbound::HeldItems() const {
  const Context* level = GetContext();
  if (!level) return {};
  std::vector<std::string> items;
  for (const std::string& slot : level->scene[kInventoryRow].Children()) {
    if (!slot.starts_with(kSlotPrefix)) continue;
    // A slot whose name ends in "key" after the prefix stands for "inv_key". It is listed only if
    // the interface confirms that the item is held.
    std::string item = "inv_" + slot.substr(std::string_view(kSlotPrefix).size());
    if (level->interface.InventoryHolds(item)) items.push_back(std::move(item));
  }
  return items;
}

std::string Snowbound::RecordJson() const { return state_->profile_state.ToJson(); }

bool Snowbound::IsSettled() const { return GetContext() && IsLevelSettled(*GetContext()); }

bool IsLevelSettled(const Context& level) {
  // A level without this module, or without the window module below, is not held back by it.
  if (const auto* bar = level.modules.Find<IntInventory>(); bar && bar->HasItemsInTheAir()) return false;
  if (const auto* windows = level.modules.Find<IntWindow>(); windows && windows->IsMoving()) return false;
  return !level.engine.IsLevelSwitchPending() && !level.room.IsSwitching() && !level.subroom.IsAnim() &&
         !level.interface.IsInputLocked() && !level.interface.IsDialogFading() &&
         !level.port.IsTapBlocked() && !level.scene.HasFlights();
}

}  // namespace sb
