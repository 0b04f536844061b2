#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/profile_store.h"

namespace sb {

// Keeps the disk out of the frame: `SaveAll` hands the record to a thread, which saves it in another store.
// Of the records that come while it is busy only the newest is written. Whatever else touches that store
// first waits for the thread, so everything reaches the disk in the order it was asked for.
class BackgroundProfileStore : public ProfileStore {
 public:
  explicit BackgroundProfileStore(ProfileStore& store);
  ~BackgroundProfileStore() override;

  std::vector<std::string> Players() const override { return players_; }
  std::string CurrentPlayer() const override { return current_player_; }
  bool IsListBroken() const override { return Idle().IsListBroken(); }
  bool TakeListRepair() override { return Idle().TakeListRepair(); }
  bool AddPlayer(const std::string& name) override { return NoteList(Idle().AddPlayer(name)); }
  bool SelectPlayer(const std::string& name) override { return NoteList(Idle().SelectPlayer(name)); }
  bool DeletePlayer(const std::string& name) override { return NoteList(Idle().DeletePlayer(name)); }

  std::optional<std::string> LoadRecord() override { return Idle().LoadRecord(); }
  RecordCopy ReadRecord(const std::function<bool(std::string_view)>& take) override {
    return Idle().ReadRecord(take);
  }
  bool SaveAll(const std::string& record) override;
  void SetRecordCheck(std::function<bool(std::string_view)> is_usable) override {
    Idle().SetRecordCheck(std::move(is_usable));
  }
  void FinishSaving() override { Idle(); }
  std::optional<std::string> TakeLateFailure() override;
  // Without waiting: the answer only ever turns true, and the notice that asks comes after the failure.
  bool IsFolderReplaced() const override { return store_.IsFolderReplaced(); }

  Settings LoadSettings() override { return Idle().LoadSettings(); }
  bool SaveSettings(const Settings& settings) override { return Idle().SaveSettings(settings); }

  std::string LastError() const override { return Idle().LastError(); }

 private:
  // The other store, once the thread has nothing left to do.
  ProfileStore& Idle() const;
  // Passes `result` on.
  bool NoteList(bool result);
  void Work(const std::stop_token& stop);

  ProfileStore& store_;
  // Copies, because the game asks for these before every save.
  std::vector<std::string> players_;
  std::string current_player_;

  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  std::optional<std::string> waiting_record_;
  bool is_writing_ = false;
  std::optional<std::string> failure_;
  std::jthread writer_;  // Last, so that it stops before the rest goes.
};

}  // namespace sb
