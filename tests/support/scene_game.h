#pragma once

#include <functional>
#include <utility>

#include "engine/game.h"

namespace sb {

// A game that is nothing but a function which builds its scene, and whatever answers a test puts into it.
class SceneGame : public Game {
 public:
  explicit SceneGame(std::function<void()> build) : build_(std::move(build)) {}

  void StartLevel(const std::optional<std::string>&, const std::optional<std::string>&) override { build_(); }
  void EndLevel() override {}
  void Save() override {}
  std::string CurrentRoom() const override { return room; }
  std::vector<std::string> HeldItems() const override { return items; }
  std::string RecordJson() const override { return record; }
  bool IsSettled() const override { return is_settled; }

  std::string room;
  std::vector<std::string> items;
  std::string record = "{}";
  bool is_settled = true;

 private:
  std::function<void()> build_;
};

}  // namespace sb
