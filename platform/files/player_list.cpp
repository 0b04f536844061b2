/*
 * Looks up, removes and converts the players of the list. Reading is strict, so that the caller
 * can turn to an earlier version of the file, and it leaves numbers and names unique and the
 * current player a listed one.
 */
#include "platform/files/player_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/saved_bounds.h"

namespace sb {

using nlohmann::json;

// The pointer leads into the vector, so adding or removing players may leave it dangling.
const PlayerList::Player* PlayerList::Find(const std::string& name) const {
  const auto found = std::ranges::find(players, name, &Player::name);
  return found == players.end() ? nullptr : &*found;
}

const PlayerList::Player* PlayerList::Find(int number) const {
  const auto found = std::ranges::find(players, number, &Player::number);
  return found == players.end() ? nullptr : &*found;
}

void PlayerList::Remove(int number) {
  std::erase_if(players, [number](const Player& player) { return player.number == number; });
  // Removing 2 from 1, 2, 3 while 2 is current makes 1 current; removing 3 leaves 2 current.
  if (current == number) current = players.empty() ? 0 : players.front().number;
}

std::optional<PlayerList> PlayerList::FromJson(std::string_view text) try {
  const json document = json::parse(text);
  PlayerList list;
  for (const json& entry : document.at("players").get_ref<const json::array_t&>()) {
    // A missing field or a wrong type throws, and the handler below then rejects the whole list.
    Player player{entry.at("number").get<int>(), entry.at("name").get<std::string>()};
    // A name past the bound of a saved text is damage: drawn in the menu, it would hold up every start.
    if (player.number < 1 || player.name.empty() || player.name.size() > kLongestSavedText ||
        list.Find(player.number) || list.Find(player.name))
      return std::nullopt;
    list.players.push_back(std::move(player));
  }
  // Without the field this is 0, which no player has, so the first player is chosen next.
  list.current = document.value("current", 0);
  if (!list.Find(list.current)) list.current = list.players.empty() ? 0 : list.players.front().number;
  return list;
} catch (const json::exception&) {
  return std::nullopt;
}

std::string PlayerList::ToJson() const {
  json entries = json::array();
  for (const Player& player : players) entries.push_back({{"number", player.number}, {"name", player.name}});
  // Invalid UTF-8 in a name is replaced, as the default would throw and stop the save.
  return json{{"current", current}, {"players", entries}}.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace sb
