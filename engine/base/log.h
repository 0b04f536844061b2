#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

enum class Missing { kObject, kClip, kPicture, kText, kSound, kModule, kAction };

// The debug log, and the list of problems that play tests require to stay empty: error lines, and
// content that was asked for but is absent.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Answers the sink it replaces, so that a tool can wrap it and put it back.
  Sink SetSink(Sink sink);

  // A line that begins with "ERROR", "Error", "FATAL" or "WARNING" is also a problem.
  void Trace(std::string_view line);
  void Error(std::string_view line);
  void ReportMissing(Missing kind, std::string_view name);

  // Each problem once, in the order they first occurred.
  const std::vector<std::string>& Problems() const { return problems_; }
  void ClearProblems() { problems_.clear(); }

 private:
  bool Remember(std::string_view problem);

  Sink sink_;
  std::vector<std::string> problems_;
};

}  // namespace sb
