#include "levels/levelext/bonus_level.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "levels/levelext/inventory/levelext_inv.h"
#include "levels/levelext/places.h"
#include "levels/levelext/tutorials.h"
#include "levels/levelext/walkthrough.h"

namespace sb {
namespace {

// It stacks the menu, hint and skip buttons and the close-up otherwise than the main story, and leaves the
// map its arrows. The close-up lies just under the inventory bar, which shares the next layer: over it, its
// backdrop would catch every part dragged out of the bar.
constexpr StoryHudLayers kHud{
    .btn_menu = 12, .btn_hint = 11, .btn_skip = 11, .complex_inv = 8.5f, .hide_map_arrows = false};

}  // namespace

BonusLevel::BonusLevel(const Context& context)
    : ChapterLevel(context,
                   {.name = kName,
                    .type = ProgressType::kExt,
                    .start_room = kBonusStartRoom,
                    .inventory_path = LevelExtInv::kPath,
                    .hud = StoryChapterHud(kHud)},
                   std::make_unique<BonusTutorials>(context)) {}

GameTables BonusLevel::Tables() const {
  return {.room_names = BonusPlaceNames(), .progress_names = BonusWalkthrough(), .level_tasks = BonusTasks()};
}

void RegisterBonusLevel(ModuleRegistry& registry) {
  registry.Add<BonusLevel>(LevelModulePath(BonusLevel::kName));
  registry.Add<LevelExtInv>(LevelExtInv::kPath);
  RegisterBonusPlaces(registry);
}

}  // namespace sb
