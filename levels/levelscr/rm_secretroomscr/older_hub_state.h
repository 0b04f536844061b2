#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// Where the replay screen stands: its tab (1 mini-games, 2 searches, 3 the secret game) and the entry shown
// in each. It is kept in the `state` of the screen's own step and written back after every change.
struct OlderHubState {
  static constexpr int kTabs = 3;
  static constexpr int kSecretGames = 1;

  int tab_current = 1;
  int minigames_current = 1;
  int hogames_current = 1;
  int secretgame_current = 1;

  bool operator==(const OlderHubState&) const = default;
};

void SavedFields(auto& field, OlderHubState& state) {
  field("tab_current", state.tab_current);
  field("minigames_current", state.minigames_current);
  field("hogames_current", state.hogames_current);
  field("secretgame_current", state.secretgame_current);
}

// Whether every position names a tab or an entry of its list.
bool IsValid(const OlderHubState& state);

// The state saved under `step`, or the start state where there is none; a saved state that is not whole or
// out of range gives the start state and one warning.
OlderHubState LoadOlderHubState(const Context& context, const std::string& step);
void StoreOlderHubState(const Context& context, const std::string& step, const OlderHubState& state);

}  // namespace sb
