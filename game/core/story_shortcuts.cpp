/*
 * Both ways in end in `ResumeStory`, which loads the profile and then switches to the chapter its
 * record names.
 */
#include "game/core/story_shortcuts.h"

#include "engine/platform/profile_store.h"
#include "game/hubs.h"

namespace sb {

void BeginStory(const Context& level, const std::string& player) {
  level.engine.platform.profiles.AddPlayer(player);
  level.common.ProfileSet(player, /*skip_check=*/true);
  // `ResumeStory` turns back without this mark, and no level switch would follow.
  level.profile_state.Current().common.gamestart = true;
  ResumeStory(level);
}

bool ResumeStory(const Context& level) {
  if (!level.common.LoadProfile() || !level.profile_state.Current().common.gamestart) return false;
  level.common.LevelSwitch(level.profile_state.Current().common.chapter);
  return true;
}

}  // namespace sb
