/*
 * RegisterLevels passes one registry to each level folder's own register function, which adds that
 * folder's modules and places; a new level folder needs both its include and its call here.
 */
#include "levels/levels.h"

#include "game/core/module_registry.h"
#include "levels/level/story_level.h"
#include "levels/levelexp/expedition_level.h"
#include "levels/levelext/bonus_level.h"
#include "levels/levelscr/replay_level.h"
#include "levels/levelsgm/secret_game_level.h"
#include "levels/menu/menu_level.h"

namespace sb {

void RegisterLevels(ModuleRegistry& registry) {
  // One call for each folder.
  RegisterMenuLevel(registry);
  RegisterStoryLevel(registry);
  RegisterBonusLevel(registry);
  RegisterReplayLevel(registry);
  RegisterExpeditionLevel(registry);
  RegisterSecretGameLevel(registry);
}

}  // namespace sb
