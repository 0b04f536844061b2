#pragma once

#include <string>
#include <vector>

namespace sb {

class Ld;

// The stretch of the walkthrough in which something plays. An empty list sets no limit.
struct StepCondition {
  std::vector<std::string> after;  // Once all of these are done,
  std::vector<std::string> until;  // and until all of these are.

  bool HasBegun(Ld& ld) const;
  bool IsOver(Ld& ld) const;
  bool Holds(Ld& ld) const;
};

}  // namespace sb
