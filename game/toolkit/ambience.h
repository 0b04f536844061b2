#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/context.h"
#include "game/toolkit/step_condition.h"

namespace sb {

enum class EnvMode {
  kExclusive,  // Replaces every other loop.
  kAdd,
  kRemove,
  kSwap,  // Stands in for the other loops; the second call brings them back.
};

// A loop that plays while its first owner is open and none of the others is. A room given alone
// stands for itself followed by the places inside it.
struct AmbienceDeclaration {
  std::string name;
  std::variant<std::string, std::vector<std::string>> owners;
  StepCondition condition;
};

// The ambience loops.
class Ambience : public Service {
 public:
  using Service::Service;

  // Only `kAdd` asks the condition.
  void SoundEnv(const std::string& name, EnvMode mode = EnvMode::kExclusive,
                const StepCondition& condition = {});
  void SoundEnv(std::nullptr_t off);
  // Silences the loops without forgetting them, or plays them again.
  void SoundEnvHide(bool hide);

  void SoundEnvInit(AmbienceDeclaration declaration);
  // Turns the declarations into place hooks; needs the level's place connections.
  void SoundEnvInitAll();
  void SoundEnvInitNow(const AmbienceDeclaration& declaration);

  std::vector<AmbienceDeclaration> SoundEnvInitList;

 private:
  void StartAmbienceLoop(const std::string& name, float fade_in);
  void SwapAmbience(const std::string& name);

  std::map<std::string, bool> loops_;  // False for the loop that a swap brought in.
};

}  // namespace sb
