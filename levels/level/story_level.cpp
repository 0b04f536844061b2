/*
 * Builds the main story's level from its start room, inventory path and tutorials, and hands over
 * the tables of rooms, steps and tasks. Registration adds the level, its inventory module and its
 * places to one registry.
 */
#include "levels/level/story_level.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "levels/level/inventory/level_inv.h"
#include "levels/level/places.h"
#include "levels/level/tutorials.h"
#include "levels/level/walkthrough.h"

#ifdef SNOWBOUND_DEVTOOLS
#include "levels/level/devtools/story_bot.h"
#endif

namespace sb {

StoryLevel::StoryLevel(const Context& context)
    : ChapterLevel(context,
                   {.name = kName,
                    .type = ProgressType::kStd,
                    .start_room = kStoryStartRoom,
                    .inventory_path = LevelInv::kPath},
                   std::make_unique<Tutorials>(context)) {}

GameTables StoryLevel::Tables() const {
  return {.room_names = StoryPlaceNames(), .progress_names = StoryWalkthrough(), .level_tasks = StoryTasks()};
}

void RegisterStoryLevel(ModuleRegistry& registry) {
  registry.Add<StoryLevel>(LevelModulePath(StoryLevel::kName));
  // This is the same constant that the constructor passes as inventory_path, so the level and the
  // registry cannot name different modules.
  registry.Add<LevelInv>(LevelInv::kPath);
  RegisterStoryPlaces(registry);
#ifdef SNOWBOUND_DEVTOOLS
  registry.Add<StoryBot>(StoryBot::kPath);
#endif
}

}  // namespace sb
