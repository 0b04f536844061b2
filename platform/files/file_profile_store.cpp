#include "platform/files/file_profile_store.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/files/held_folder_file_system.h"
#include "platform/files/settings_json.h"

namespace sb {
namespace {

constexpr int kHighestPlayerNumber = 9999;
// A record does not hold its player's name: one found without the list is named after its number.
constexpr char kUnknownPlayerName[] = "Player ";
constexpr char kNameMark[] = "'";
constexpr char kRecordPrefix[] = "player-";

bool IsJsonObject(std::string_view text) {
  return nlohmann::json::accept(text) && text[text.find_first_not_of(" \t\r\n")] == '{';
}

bool IsPlayerList(std::string_view text) { return PlayerList::FromJson(text).has_value(); }

}  // namespace

FileProfileStore::FileProfileStore(FileSystem& files, const UserFolders& folders)
    : files_(files),
      data_folder_(folders.data),
      list_file_(files, folders.data / "players.json", IsPlayerList, SafeFile::Fallback::kAlwaysKept),
      settings_file_(files, folders.config / "settings.json", IsJsonObject) {
  const SafeFile::Loaded loaded = list_file_.Load();
  list_ = PlayerList::FromJson(loaded.contents).value_or(PlayerList{});
  // A version before may lack the players added since, whose records are still on disk. With no list at
  // all, the records are those of a list that was deleted, or of a game copied from another machine
  // without it: a first start finds none. Even a sound list may not name a record copied in beside it
  // later, from a backup or another machine, which no one could reach otherwise.
  const std::size_t listed = list_.players.size();
  ListUnlistedRecords();
  if (loaded.state == SafeFile::State::kLoaded && !loaded.is_earlier) return;
  is_list_broken_ = loaded.state != SafeFile::State::kAbsent && list_.players.empty();
  is_list_repaired_ = loaded.is_earlier || list_.players.size() > listed;
}

void FileProfileStore::ListUnlistedRecords() {
  for (const int number : RecordNumbersOnDisk()) {
    if (list_.Find(number) || !SafeFile(files_, RecordPath(number), {}).MayExist()) continue;
    std::string name = kUnknownPlayerName + std::to_string(number);
    while (list_.Find(name)) name += kNameMark;
    list_.players.push_back({number, std::move(name)});
  }
  std::ranges::sort(list_.players, {}, &PlayerList::Player::number);
  if (!list_.Find(list_.current)) list_.current = list_.players.empty() ? 0 : list_.players.front().number;
}

// Those of the files named as a record or one of its copies, in order. A folder that cannot be read shows
// none.
std::vector<int> FileProfileStore::RecordNumbersOnDisk() {
  std::vector<std::string> names;
  if (files_.List(data_folder_, names)) return {};
  std::vector<int> numbers;
  for (const std::string_view name : names) {
    if (!name.starts_with(kRecordPrefix)) continue;
    const std::string_view rest = name.substr(std::string_view(kRecordPrefix).size());
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc() || number < 1 || number > kHighestPlayerNumber) continue;
    // Only names that the record's own path begins, so that "player-01.json" is nobody's; which of them
    // count is the record's to say.
    if (name.starts_with(RecordPath(number).filename().string())) numbers.push_back(number);
  }
  std::ranges::sort(numbers);
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

std::vector<std::string> FileProfileStore::Players() const {
  std::vector<std::string> names;
  for (const PlayerList::Player& player : list_.players) names.push_back(player.name);
  return names;
}

std::string FileProfileStore::CurrentPlayer() const {
  const PlayerList::Player* player = list_.Find(list_.current);
  return player ? player->name : "";
}

bool FileProfileStore::AddPlayer(const std::string& name) {
  if (name.empty() || list_.Find(name)) return false;
  // A record left over from a lost list is somebody's game: its number is not given out again.
  for (int number = 1; number <= kHighestPlayerNumber; ++number) {
    if (list_.Find(number) || RecordFile(number).MayExist()) continue;
    list_.players.push_back({number, name});
    if (list_.current == 0) list_.current = number;
    return true;
  }
  last_error_ = "cannot look into " + data_folder_.string();
  return false;
}

bool FileProfileStore::SelectPlayer(const std::string& name) {
  const PlayerList::Player* player = list_.Find(name);
  if (player) list_.current = player->number;
  return player != nullptr;
}

bool FileProfileStore::DeletePlayer(const std::string& name) {
  const PlayerList::Player* player = list_.Find(name);
  if (!player) return false;
  const int number = player->number;
  PlayerList remaining = list_;
  remaining.Remove(number);
  // The list goes first, since a player without a record looks damaged. A record left on disk would be
  // listed again at the next start, so its player is not deleted until the record is gone too.
  if (!Save(list_file_, remaining.ToJson())) return false;
  if (const std::error_code error = RecordFile(number).Remove()) {
    Save(list_file_, list_.ToJson());
    last_error_ = "cannot delete " + RecordPath(number).string() + ": " + error.message();
    return false;
  }
  list_ = std::move(remaining);
  unsaved_.erase(number);
  return true;
}

std::optional<std::string> FileProfileStore::LoadRecord() {
  if (list_.current == 0) return std::nullopt;
  if (unsaved_.contains(list_.current)) return unsaved_[list_.current];
  SafeFile::Loaded loaded = RecordFile(list_.current).Load();
  if (loaded.state != SafeFile::State::kLoaded) return std::nullopt;
  return std::move(loaded.contents);
}

ProfileStore::RecordCopy FileProfileStore::ReadRecord(const std::function<bool(std::string_view)>& take) {
  if (list_.current == 0) return RecordCopy::kNone;
  if (const auto unsaved = unsaved_.find(list_.current); unsaved != unsaved_.end())
    return take(unsaved->second) ? RecordCopy::kNewest : RecordCopy::kNone;
  const SafeFile::Loaded loaded = RecordFile(list_.current).Load(take);
  if (loaded.state != SafeFile::State::kLoaded) return RecordCopy::kNone;
  return loaded.is_earlier ? RecordCopy::kEarlier : RecordCopy::kNewest;
}

bool FileProfileStore::SaveAll(const std::string& record) {
  is_list_broken_ = false;
  if (list_.current != 0) unsaved_[list_.current] = record;
  std::erase_if(unsaved_, [this](const auto& entry) { return Save(RecordFile(entry.first), entry.second); });
  return Save(list_file_, list_.ToJson()) && unsaved_.empty();
}

Settings FileProfileStore::LoadSettings() {
  stored_settings_ = settings_file_.Load().contents;
  return SettingsFromJson(stored_settings_);
}

bool FileProfileStore::SaveSettings(const Settings& settings) {
  return Save(settings_file_, SettingsToJson(settings, stored_settings_));
}

Path FileProfileStore::RecordPath(int number) const {
  return data_folder_ / (kRecordPrefix + std::to_string(number) + ".json");
}

SafeFile& FileProfileStore::RecordFile(int number) {
  // The game's check reads the whole record, so a second reading to see that it is JSON would be waste.
  const auto is_record = [this](std::string_view text) {
    return is_usable_ ? is_usable_(text) : IsJsonObject(text);
  };
  return record_files_.try_emplace(number, files_, RecordPath(number), is_record).first->second;
}

bool FileProfileStore::Save(SafeFile& file, std::string_view contents) {
  const std::error_code error = file.Save(contents);
  if (error) last_error_ = "cannot save " + file.path().string() + ": " + error.message();
  if (IsFolderReplacedError(error)) is_folder_replaced_ = true;
  return !error;
}

}  // namespace sb
