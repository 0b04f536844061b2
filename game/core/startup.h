#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "game/core/profile_state.h"

namespace sb {

// Every script timer of a level hangs under it.
inline constexpr char kTimerRoot[] = "cmn_timers";

// Builds the core at the start of every level, hands over to the level's script, and leaves the level.
class Startup : public Service {
 public:
  using Service::Service;

  // Without a level it starts the menu.
  void Start(const std::optional<std::string>& level, const std::optional<std::string>& param);
  // The only way out of a level. It ends with this frame.
  void LevelSwitch(const std::string& level, const std::optional<std::string>& param = {});

  // The menu calls it after `MenuLoad`; every new player's record gets a copy of the project record.
  void ProjectSet();
  const Project& GetProject() const { return project_; }

  void PlaySfxTrack(const std::string& path, bool loop = false, float fade_in = 0) const;

 private:
  void InitCore();
  void ProjectVersion() const;

  Project project_;
};

}  // namespace sb
