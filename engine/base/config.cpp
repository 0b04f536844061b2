/*
 * Every read goes through Find, which checks the key against the table of settings and the stored
 * value against its rule, so the typed readers only convert or fall back.
 */
#include "engine/base/config.h"

#include <charconv>
#include <stdexcept>

#include "engine/base/setting_rules.h"

namespace sb {

std::optional<std::string> Config::Find(const std::string& key) const {
  const SettingRule* rule = FindSettingRule(key);
  if (!rule) throw std::logic_error("the setting " + key + " is read but missing from the table of settings");
  const auto found = values_.find(key);
  if (found == values_.end() || !Fits(*rule, found->second)) return std::nullopt;
  return found->second;
}

std::string Config::Text(const std::string& key, const std::string& fallback) const {
  return Find(key).value_or(fallback);
}

std::optional<double> Config::Number(const std::string& key) const {
  const std::string text = Text(key);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "1.0.0" stops after "1.0" and gives nothing, as does an
  // absent value, which arrives as empty text.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool Config::Flag(const std::string& key, bool fallback) const {
  const auto value = Find(key);
  return value ? *value == "1" || *value == "true" : fallback;
}

}  // namespace sb
