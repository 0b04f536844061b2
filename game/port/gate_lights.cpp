/*
 * Pulses the highlights of the current chapter's exits and remembers which are lit. The lists are
 * built once from the places' facts and then changed in place, so a light switched by an event
 * keeps its state when GrmLightOn next runs for its room.
 */
#include "game/port/gate_lights.h"

#include "game/core/names.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr std::string_view kFocusSuffix = "_focus";
constexpr float kShortestPulse = 1.5f;
constexpr float kLightOffTime = 0.1f;
GateLightEntry EntryOf(const std::string& place, const std::string& destination, bool lit) {
  const std::string gate = "grm_" + GetObjectName(place) + "_" + destination;
  return {place, gate + std::string(kFocusSuffix), lit};
}

// The suffix alone parts the bonus places from the main ones.
bool IsBonusPlace(const std::string& place) { return place.ends_with("ext"); }

// The exits that the places of one story state.
std::vector<GateLightEntry> ListOf(const PlaceFactsBook& places, bool bonus) {
  std::vector<GateLightEntry> list;
  for (const NamedPlaceFacts& place : places) {
    if (IsBonusPlace(place.place) != bonus) continue;
    for (const PlaceFacts::ExitLight& exit : place.facts.exits)
      list.push_back(EntryOf(place.place, exit.destination, exit.lit));
  }
  return list;
}

// The lists name exits that a level need not have.
void ClearHover(const Obj& object) {
  if (object.Exists()) object.SetHandler(Event::kEnter, {}).SetHandler(Event::kLeave, {});
}

}  // namespace

// Returns a reference because callers change the entries. A chapter ending in "2" or "t" takes the
// bonus list, one ending in "3" the empty list, and any other, an empty name included, the main
// list.
std::vector<GateLightEntry>& GateLights::GetCurListGates() {
  if (!list_gates_) {
    const PlaceFactsBook& places = modules.Facts();
    list_gates_ = {ListOf(places, false), ListOf(places, true), {}};
  }
  const std::string& chapter = profile_state.Current().common.chapter;
  if (chapter.ends_with('2') || chapter.ends_with('t')) return (*list_gates_)[1];
  return chapter.ends_with('3') ? (*list_gates_)[2] : (*list_gates_)[0];
}

void GateLights::GrmLightOn(const std::string& room_name) {
  for (const GateLightEntry& entry : GetCurListGates()) {
    if (entry.place != room_name) continue;
    // An exit that is unlit or absent from the level is skipped.
    if (entry.lit && scene[entry.focus].Exists()) {
      SetRunning(scene[entry.focus], true);
      StartPulse(entry.focus);
    }
  }
}

void GateLights::GrmEventLightOn(const std::string& focus) {
  for (GateLightEntry& entry : GetCurListGates()) {
    // The exchange lights the entry and tells whether it was lit before, so a repeated event does
    // not restart a running pulse.
    if (entry.focus == focus && !std::exchange(entry.lit, true)) StartPulse(focus);
  }
}

void GateLights::GrmEventLightOff(const std::string& focus) {
  for (GateLightEntry& entry : GetCurListGates()) {
    if (entry.focus != focus) continue;
    // Cleared so that GrmLightOn leaves this exit dark from now on.
    entry.lit = false;
    ClearHover(scene[focus]);
    scene[focus].AnimateTo(Prop::kAlpha, 0, kLightOffTime);
  }
}

// Each highlight fades in, holds, fades out and rests at a pace of its own.
void GateLights::StartPulse(const std::string& focus) {
  // A random part of 0.5 gives a pace of 2: full at 1 second, held until 2, gone at 3, and the
  // loop restarts at 3.6.
  const float pace = kShortestPulse + engine.random.Real();
  ClearHover(scene[focus]);
  scene[focus].AnimateLoop(Prop::kAlpha, {{0, Ease::kLinear, 0},
                                          {pace * 0.5, Ease::kLinear, 1},
                                          {pace, Ease::kLinear, 1},
                                          {pace * 1.5, Ease::kLinear, 0},
                                          {pace * 1.8, Ease::kLinear, 0}});
}

}  // namespace sb
