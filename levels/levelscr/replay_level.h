#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/level_module.h"
#include "game/places/inventory_module.h"

namespace sb {

class ModuleRegistry;

// `levelscr`: one hidden-object scene or mini-game of either story, played again by itself under the
// progress type "scr". Its parameter names the module; the level loads it from its own chapter's folder,
// enters it without recording it, and the replay ends back in the extras hub.
class ReplayLevel : public LevelModule {
 public:
  static constexpr char kName[] = "levelscr";
  using LevelModule::LevelModule;

  void Start(const std::optional<std::string>& param) override;

  // The 40 steps that every replay may touch: the host's opening, each game's win, each scene's opening
  // and win.
  static std::vector<std::string> Walkthrough();
};

// `levelscr_inv`: a replay has no inventory bar, so its inventory module holds nothing but the phone's fix.
class ReplayInventory : public InventoryModule {
 public:
  static constexpr char kName[] = "levelscr_inv";
  static constexpr char kPath[] = "assets/levels/levelscr/mod_levelscr_inv";
  using InventoryModule::InventoryModule;

  void Init() override;
  void Reset() override {}
  void Skip() override {}
};

void RegisterReplayLevel(ModuleRegistry& registry);

}  // namespace sb
