#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/saved_value.h"

namespace sb {

// Writes flags, numbers, texts and saved values to the debug log, readably and in one line.
class Tracing : public Service {
 public:
  using Service::Service;

  // One value is written as it is; several are each followed by "; ".
  template <class... Values>
  void LogTrace(const Values&... values) const {
    engine.log.Trace(ArgsToString({SavedValue(values)...}));
  }
  static std::string ArgsToString(const std::vector<SavedValue>& values);
  // A list or record, one line an entry.
  static std::string TableString(const SavedValue& table, const std::string& indent = "");
};

}  // namespace sb
