#pragma once

#include <string>

namespace sb {

// The little that outlives a level besides the player's record.
struct ProcessState {
  // The player whose record is the one in memory; "" while it is nobody's. Saving goes by it, so that
  // defaults can never be written over a record that was not read.
  std::string record_owner;
};

}  // namespace sb
