/*
 * Passes records from the caller to one writer thread through a single waiting slot. SaveAll fills
 * the slot, Work empties it into the other store, and Idle blocks until slot and writer are both
 * free. The mutex guards the slot, the writing flag and the failure.
 */
#include "platform/files/background_profile_store.h"

#include <utility>

namespace sb {

BackgroundProfileStore::BackgroundProfileStore(ProfileStore& store)
    : store_(store),
      players_(store.Players()),
      current_player_(store.CurrentPlayer()),
      writer_([this](const std::stop_token& stop) { Work(stop); }) {}

BackgroundProfileStore::~BackgroundProfileStore() { Idle(); }

bool BackgroundProfileStore::SaveAll(const std::string& record) {
  const std::scoped_lock lock(mutex_);
  waiting_record_ = record;
  changed_.notify_all();
  // Means accepted, not saved; a failed write shows up later in TakeLateFailure.
  return true;
}

std::optional<std::string> BackgroundProfileStore::TakeLateFailure() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

ProfileStore& BackgroundProfileStore::Idle() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_record_ && !is_writing_; });
  return store_;
}

bool BackgroundProfileStore::NoteList(bool result) {
  players_ = store_.Players();
  current_player_ = store_.CurrentPlayer();
  return result;
}

void BackgroundProfileStore::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return waiting_record_.has_value(); })) {
    const std::string record = *std::exchange(waiting_record_, std::nullopt);
    // Set before unlocking, or Idle would find the slot empty and return during the write.
    is_writing_ = true;
    lock.unlock();
    const bool saved = store_.SaveAll(record);
    lock.lock();
    if (!saved) failure_ = store_.LastError();
    is_writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace sb
