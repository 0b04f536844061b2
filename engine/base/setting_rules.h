#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sb {

// What a configuration value may be.
enum class SettingKind { kText, kFlag, kWhole, kNumber, kChoice };

// One known configuration key, or a family of them: a key that ends in "." stands for every key that begins
// with it ("phone.cost.hint"). Whole numbers and numbers lie in [low, high]; a choice is one of `choices`,
// separated by "|".
struct SettingRule {
  std::string_view key;
  SettingKind kind = SettingKind::kText;
  double low = 0;
  double high = 0;
  std::string_view choices;

  bool IsFamily() const { return key.ends_with('.'); }
  // "a whole number from 1 to 10", "one of pc, mac, ios, android" ...
  std::string Range() const;
};

// Every key that the game, the platform and the tools read.
std::span<const SettingRule> SettingRules();
// The key's own rule, or its family's; null for a key that nothing reads.
const SettingRule* FindSettingRule(std::string_view key);
// Whether the value fits the rule: a number that is not finite never does.
bool Fits(const SettingRule& rule, std::string_view value);

// What to say of a value that comes in from outside: nothing when it is good, else one line that names the
// key and, for a known one, its range. `is_known` tells the two apart.
struct SettingCheck {
  bool is_known = true;
  std::optional<std::string> complaint;
};
SettingCheck CheckSetting(std::string_view key, std::string_view value);

}  // namespace sb
