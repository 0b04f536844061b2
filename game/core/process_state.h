#pragma once

#include <string>

namespace sb {

// Whether a save has failed in this run, and whether the player knows.
enum class SaveFailure { kNone, kUntold, kTold };

// The little that outlives a level besides the player's record.
struct ProcessState {
  // The player whose record is the one in memory; "" while it is nobody's. Saving goes by it, so that
  // defaults can never be written over a record that was not read.
  std::string record_owner;
  SaveFailure save_failure = SaveFailure::kNone;
  // The record was damaged and its version before it was read instead; the player is still to be told.
  bool is_record_restored = false;
};

}  // namespace sb
