#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/context.h"
#include "game/core/profile_state.h"

namespace sb {

// Every script timer of a level hangs under it.
inline constexpr char kTimerRoot[] = "cmn_timers";

// Where a function key of a debug build takes the game.
struct DebugJump {
  std::string level;
  std::string step;  // The first step left undone; "" to start afresh.
  std::string room;
};

// Builds the core at the start of every level, hands over to the level's script, and leaves the level.
class Startup : public Service {
 public:
  using Service::Service;

  // Without a level it starts the menu.
  void Start(const std::optional<std::string>& level, const std::optional<std::string>& param);
  // The only way out of a level. It ends with this frame.
  void LevelSwitch(const std::string& level, const std::optional<std::string>& param = {});

  // Cursors are numbered from 0 in the order they are loaded. Answers the number that the name now has.
  int CursorLoad(const std::string& name, const std::string& picture, int system_cursor);
  std::optional<int> FindCursor(const std::string& name) const;
  void SelectDefaultCursor() const;

  void SetCheaterKeyF(int key, const std::string& level, const std::string& step = "",
                      const std::string& start_room = "");
  const DebugJump* FindDebugJump(int key) const;
  // Loads the cheat panel anew, in debug builds.
  void CheaterReset();

  // The menu calls it after `MenuLoad`; every new player's record gets a copy of the project record.
  void ProjectSet();
  const Project& GetProject() const { return project_; }

  void PlaySfxTrack(const std::string& path, bool loop = false, float fade_in = 0) const;

 private:
  void InitCore();
  void ProjectVersion() const;

  std::map<std::string, int> cursor_numbers_;
  std::map<int, DebugJump> debug_jumps_;
  Project project_;
};

}  // namespace sb
