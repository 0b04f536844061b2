#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sb {

// What the engine runs. The first start has neither a level nor a parameter.
class Game {
 public:
  virtual ~Game() = default;

  virtual void StartLevel(const std::optional<std::string>& level,
                          const std::optional<std::string>& param) = 0;
  // Destroys everything of the level. Its scene is still there, and goes right afterwards.
  virtual void EndLevel() = 0;
  // Writes the player's record to the store. The engine calls it at quit, after the closing message.
  virtual void Save() = 0;

  // What tools may ask.
  virtual std::string CurrentRoom() const = 0;
  virtual std::vector<std::string> HeldItems() const = 0;
  virtual std::string RecordJson() const = 0;
  // No lock, transition or flight is under way.
  virtual bool IsSettled() const = 0;
};

}  // namespace sb
