#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// The contents of "players.json".
struct PlayerList {
  struct Player {
    int number = 0;  // From 1; names the file of the record.
    std::string name;
  };

  std::vector<Player> players;
  int current = 0;  // A listed player's number, or 0 when there is none.

  const Player* Find(const std::string& name) const;
  const Player* Find(int number) const;
  void Remove(int number);

  static std::optional<PlayerList> FromJson(std::string_view text);
  std::string ToJson() const;
};

}  // namespace sb
