#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "game/core/module_registry.h"

namespace sb {

struct Context;

// The game as the engine sees it: the player's record, and one level at a time made of the given modules.
class Snowbound : public Game {
 public:
  Snowbound(Engine& engine, ModuleRegistry registry);
  ~Snowbound() override;

  void StartLevel(const std::optional<std::string>& level, const std::optional<std::string>& param) override;
  void EndLevel() override;
  void Save() override;

  std::string CurrentRoom() const override;
  std::vector<std::string> HeldItems() const override;
  std::string RecordJson() const override;
  bool IsSettled() const override;

  // The running level, for tests and tools; null between levels.
  const Context* GetContext() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether no lock, transition or flight is under way.
bool IsLevelSettled(const Context& level);

}  // namespace sb
