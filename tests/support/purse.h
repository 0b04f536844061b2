#pragma once

#include <string>
#include <vector>

#include "engine/platform/phone_bridge.h"

namespace sb {

// A phone whose energy runs out when a test says so: empty, it refuses every kind of action but the one it
// pays for otherwise; full, all but the one kind it has no energy for. It remembers the last kind refused
// and every kind asked.
struct Purse : PhoneBridge {
  bool CheckAction(const std::string& kind, const std::string& /*action*/, const std::string& /*detail*/,
                   bool /*check_only*/) override {
    asked.push_back(kind);
    const bool granted = kind == spared || (full && kind != refuses);
    if (!granted) refused = kind;
    return granted;
  }

  bool full = true;
  std::string refuses;
  std::string spared;  // Paid with coins, as the skip is, so it never wants energy.
  std::string refused;
  std::vector<std::string> asked;  // Every kind asked for, in order.
};

// A test's fixture played on a phone with a purse that the test empties and fills.
template <class Fixture>
class WithoutEnergy : public Fixture {
 protected:
  WithoutEnergy() { this->options.bridge = &purse; }
  Purse purse;
};

}  // namespace sb
