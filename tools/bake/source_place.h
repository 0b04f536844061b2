#pragma once

#include <stdexcept>
#include <string>

namespace sb::bake {

// Bad source data. The message starts with file and line, as a compiler's would.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SourcePlace {
  std::string file;
  int line = 0;

  std::string Text() const { return file + ":" + std::to_string(line); }
  std::string Error(const std::string& message) const { return Text() + ": error: " + message; }
  [[noreturn]] void Fail(const std::string& message) const { throw BakeError(Error(message)); }
};

}  // namespace sb::bake
