/*
 * Keeps an OlderHubState in the state field of its step's entry under the scr progress. Loading
 * falls back to a default state when nothing is saved, or when the saved value can't be read or
 * fails IsValid, so saved positions outside the replay lists don't reach the caller.
 */
#include "levels/levelscr/rm_secretroomscr/older_hub_state.h"

#include "game/core/saved_fields.h"
#include "game/extras/replay_lists.h"
#include "game/hubs.h"

namespace sb {
namespace {

// Positions count from 1: with a last of 3, 1 to 3 pass while 0 and 4 fail.
bool InRange(int value, int last) { return value >= 1 && value <= last; }

}  // namespace

bool IsValid(const OlderHubState& state) {
  return InRange(state.tab_current, OlderHubState::kTabs) &&
         InRange(state.minigames_current, static_cast<int>(kReplayMiniGames.size())) &&
         InRange(state.hogames_current, static_cast<int>(kReplayScenes.size())) &&
         InRange(state.secretgame_current, OlderHubState::kSecretGames);
}

OlderHubState LoadOlderHubState(const Context& context, const std::string& step) {
  const ProgressEntry* entry = context.profile_state.Of(ProgressType::kScr).Find(step);
  if (!entry || entry->state.IsNothing()) return {};
  OlderHubState state;
  if (FromSaved(entry->state, state) && IsValid(state)) return state;
  context.engine.log.Trace("WARNING: the saved replay screen of " + step +
                           " is out of range; it starts again");
  return {};
}

void StoreOlderHubState(const Context& context, const std::string& step, const OlderHubState& state) {
  // Only the state is replaced, so an existing entry keeps its done and start flags.
  context.profile_state.Of(ProgressType::kScr).steps[step].state = ToSaved(state);
}

}  // namespace sb
