#pragma once

#include <string>
#include <vector>

#include "game/script/replay_host.h"

namespace sb {

// `rm_secretroomscr`: the replay level's only listed place, loaded at every start and never entered. It
// serves the replayed mini-games: it plays the steps that a game's own scene holds besides its win, since a
// replay has no story behind it, and it ends a won replay.
class ReplayHostRoom : public ReplayHost {
 public:
  using ReplayHost::ReplayHost;

  void Init() override;
  void Load() override {}

  void LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) override;
  void ResetMgGame(bool force) override;

  // The secret game from here, without the hub's unlock test.
  void PlaySg();

 private:
  void RegisterRows();
};

}  // namespace sb
