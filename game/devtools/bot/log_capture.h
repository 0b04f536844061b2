#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace sb {

// Collects the distinct lines that speak of an error or a warning, for as long as it lives.
class LogCapture {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool HasErrors() const { return !errors_.empty(); }
  std::string Report() const;

 private:
  void AddLog(std::string_view line);

  Log& log_;
  Log::Sink outer_sink_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace sb
