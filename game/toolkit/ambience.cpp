/*
 * Starts and stops the ambience loops and records them in `loops_`. Declarations become place
 * hooks, and the hooks call `SoundEnv` to add or remove a loop as places open and close. The mark
 * in `loops_` is true for an ordinary loop, even while it is silenced, and false for the one that
 * a swap brought in.
 */
#include "game/toolkit/ambience.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr float kShortFade = 0.75;
constexpr float kLongFade = 1;

}  // namespace

void Ambience::StartAmbienceLoop(const std::string& name, float fade_in) {
  engine.audio.Play(AudioChannel::kEnv, SoundFile(name), {.loop = true, .stream = true, .fade_in = fade_in});
}

void Ambience::SoundEnv(const std::string& name, EnvMode mode, const StepCondition& condition) {
  if (name.empty()) return;
  const auto recorded = loops_.find(name);
  // A loop brought in by a swap does not count as playing, so `kRemove` leaves it for the second
  // swap to end.
  const bool playing = recorded != loops_.end() && recorded->second;

  switch (mode) {
    case EnvMode::kSwap:
      return SwapAmbience(name);
    case EnvMode::kRemove:
      if (!playing) return;
      engine.audio.Stop(SoundFile(name), kShortFade);
      loops_.erase(recorded);
      return;
    case EnvMode::kExclusive:
      // The others are stopped while the map still names them and forgotten afterwards. If the
      // wanted loop is already playing, it goes on without a restart.
      for (const auto& [other, mark] : loops_) {
        if (other != name) engine.audio.Stop(SoundFile(other), kLongFade);
      }
      std::erase_if(loops_, [&](const auto& loop) { return loop.first != name; });
      break;
    case EnvMode::kAdd:
      if (!condition.Holds(ld)) return;
      break;
  }
  if (playing) return;
  ld.SoundFileCheck(name);
  StartAmbienceLoop(name, kShortFade);
  loops_[name] = true;
}

void Ambience::SoundEnv(std::nullptr_t) {
  SoundEnvHide(true);
  loops_.clear();
}

void Ambience::SwapAmbience(const std::string& name) {
  const auto recorded = loops_.find(name);
  // With wind recorded as true, a swap to rain silences wind but keeps its entry and records rain
  // as false. The next swap to rain finds false, so it stops rain and starts wind again.
  if (recorded == loops_.end() || recorded->second) {
    SoundEnvHide(true);
    ld.SoundFileCheck(name);
    StartAmbienceLoop(name, kShortFade);
    loops_[name] = false;
    return;
  }
  engine.audio.Stop(SoundFile(name), kLongFade);
  // Must come before the loop below, which would otherwise start the swapped-in sound again.
  loops_.erase(recorded);
  for (const auto& [other, mark] : loops_) StartAmbienceLoop(other, kShortFade);
}

void Ambience::SoundEnvHide(bool hide) {
  for (const auto& [name, mark] : loops_) {
    if (hide) {
      engine.audio.Stop(SoundFile(name), kLongFade);
    } else {
      StartAmbienceLoop(name, kLongFade);
    }
  }
}

void Ambience::SoundEnvInit(AmbienceDeclaration declaration) {
  SoundEnvInitList.push_back(std::move(declaration));
}

void Ambience::SoundEnvInitAll() {
  for (const AmbienceDeclaration& declaration : SoundEnvInitList) SoundEnvInitNow(declaration);
}

void Ambience::SoundEnvInitNow(const AmbienceDeclaration& declaration) {
  if (declaration.condition.IsOver(ld)) return;

  std::vector<std::string> owners;
  if (const auto* place = std::get_if<std::string>(&declaration.owners)) {
    // A place whose name starts with "zz_" stands for itself alone, without its linked places.
    if (!place->starts_with("zz_")) owners = ld.smart_hint_connections.LinksOf(*place);
    owners.insert(owners.begin(), *place);
  } else {
    owners = std::get<std::vector<std::string>>(declaration.owners);
  }

  // Keeps a copy of the declaration, because the hooks outlive this call. The condition is asked
  // at each opening, not now.
  const Callback play = [this, declaration] {
    SoundEnv(declaration.name, EnvMode::kAdd, declaration.condition);
  };
  const Callback stop = [this, name = declaration.name] { SoundEnv(name, EnvMode::kRemove); };
  for (const std::string& owner : owners) {
    // The first owner is told apart by its position. Opening it plays the loop and closing it
    // stops the loop; for the others it is the reverse, so closing a zone brings the room's loop
    // back if the condition holds.
    const bool home = &owner == &owners.front();
    ld.ZRMeventAdd(PlaceEvent::kPreOpenAfter, owner, home ? play : stop);
    ld.ZRMeventAdd(PlaceEvent::kPreCloseAfter, owner, home ? stop : play);
  }
}

}  // namespace sb
