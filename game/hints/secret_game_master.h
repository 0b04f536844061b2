#pragma once

#include <string>

namespace sb {

// What the hint needs of the secret game's master room, which shows the game's locations inside itself.
class SecretGameMaster {
 public:
  static constexpr char kName[] = "rm_mastersgm";

  virtual ~SecretGameMaster() = default;

  virtual std::string GetCurrentRoom() const = 0;
  virtual void GotoRoom(const std::string& room_name) = 0;
  virtual void FailedWithoutHint() = 0;
};

}  // namespace sb
