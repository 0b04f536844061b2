#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/settings.h"

namespace sb {

// The players of this installation, one saved record for each, and the settings they share. A record is a
// JSON object that the game writes and reads; the store only keeps it safe. Whatever answers false for a
// failed write has left the earlier save whole, and `LastError` says why.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // In the order they were added.
  virtual std::vector<std::string> Players() const = 0;
  // "" when there are no players.
  virtual std::string CurrentPlayer() const = 0;
  // The list could not be read, nor put together again from the records, so there are no players. The next
  // `SaveAll` starts a new list.
  virtual bool IsListBroken() const = 0;
  // Once, after the list could not be read and was taken from its version before or put together from the
  // records on disk, a player of unknown name being listed as "Player <number>".
  virtual bool TakeListRepair() { return false; }

  // Adding and selecting reach the disk with the next `SaveAll`. The first player added becomes current.
  virtual bool AddPlayer(const std::string& name) = 0;     // False for an empty name or one already listed.
  virtual bool SelectPlayer(const std::string& name) = 0;  // False, changing nothing, for a name not listed.
  // Reaches the disk at once. When the current player goes, the first in the list becomes current.
  virtual bool DeletePlayer(const std::string& name) = 0;

  // The current player's last record given to `SaveAll`; nothing when it is missing or broken.
  virtual std::optional<std::string> LoadRecord() = 0;
  // Which copy of the record a read took.
  enum class RecordCopy { kNone, kNewest, kEarlier };
  // Hands the current player's record to `take`, the newest copy first, until `take` accepts one, so that the
  // game reads and checks it in one pass. A copy that `take` refuses is treated like one the record check
  // refuses. `kEarlier` is the version before a damaged one.
  virtual RecordCopy ReadRecord(const std::function<bool(std::string_view record)>& take) = 0;
  // Saves the list and, when there is a current player, `record` as theirs.
  virtual bool SaveAll(const std::string& record) = 0;
  // A store may answer `SaveAll` before the disk has. It can then be waited for, and tells once why such a
  // save failed.
  virtual void FinishSaving() {}
  virtual std::optional<std::string> TakeLateFailure() { return std::nullopt; }
  // Lets the game say which records it can use. One that it cannot is treated like a damaged file. The
  // check may run on another thread.
  virtual void SetRecordCheck(std::function<bool(std::string_view record)> is_usable) = 0;

  // Defaults stand in for whatever is missing or unreadable.
  virtual Settings LoadSettings() = 0;
  virtual bool SaveSettings(const Settings& settings) = 0;

  virtual std::string LastError() const = 0;
  // A save found that the data folder is no longer the one this copy of the game holds: something put another
  // in its place while the game ran, and another copy may be playing there. Nothing more is saved in it.
  virtual bool IsFolderReplaced() const { return false; }
};

}  // namespace sb
