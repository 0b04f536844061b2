#pragma once

#include <atomic>
#include <map>
#include <utility>

#include "engine/platform/profile_store.h"
#include "platform/files/folders.h"
#include "platform/files/player_list.h"
#include "platform/files/safe_file.h"

namespace sb {

// The profile store on disk: "players.json" lists the players, "player-<number>.json" is one's record, and
// "settings.json" holds the settings. A name is only ever text inside the list, never part of a path. The
// list always keeps a version before it. At every start each record on disk that the list does not name is
// listed by its number, whether the list is sound, an earlier version, unreadable or missing.
class FileProfileStore : public ProfileStore {
 public:
  FileProfileStore(FileSystem& files, const UserFolders& folders);

  std::vector<std::string> Players() const override;
  std::string CurrentPlayer() const override;
  bool IsListBroken() const override { return is_list_broken_; }
  bool TakeListRepair() override { return std::exchange(is_list_repaired_, false); }
  bool AddPlayer(const std::string& name) override;
  bool SelectPlayer(const std::string& name) override;
  bool DeletePlayer(const std::string& name) override;

  std::optional<std::string> LoadRecord() override;
  RecordCopy ReadRecord(const std::function<bool(std::string_view)>& take) override;
  bool SaveAll(const std::string& record) override;
  // The game sets it before it reads any record; the files made so far remember the old check's answers.
  void SetRecordCheck(std::function<bool(std::string_view)> is_usable) override {
    is_usable_ = std::move(is_usable);
    record_files_.clear();
  }

  Settings LoadSettings() override;
  bool SaveSettings(const Settings& settings) override;

  std::string LastError() const override { return last_error_; }
  bool IsFolderReplaced() const override { return is_folder_replaced_; }

 private:
  Path RecordPath(int number) const;
  SafeFile& RecordFile(int number);
  // Lists, under a name made from its number, each record on disk that the list does not name.
  void ListUnlistedRecords();
  std::vector<int> RecordNumbersOnDisk();
  bool Save(SafeFile& file, std::string_view contents);

  FileSystem& files_;
  Path data_folder_;
  SafeFile list_file_;
  SafeFile settings_file_;
  std::map<int, SafeFile> record_files_;
  PlayerList list_;
  bool is_list_broken_ = false;
  bool is_list_repaired_ = false;
  // Records that the disk refused. They are tried again at every save, and play goes on from them meanwhile.
  std::map<int, std::string> unsaved_;
  std::string stored_settings_;
  SafeFile::Validator is_usable_;
  std::string last_error_;
  std::atomic<bool> is_folder_replaced_ = false;  // Asked from the game's thread while a save runs.
};

}  // namespace sb
