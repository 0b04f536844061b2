#pragma once

#include <map>
#include <optional>
#include <string>

namespace sb {

// What kind of build this is, and the named configuration values (`--set KEY=VALUE`). The build's
// traits are configuration values too, so one binary can be tried as any of them. Only the keys of the table
// of settings (setting_rules.h) can be read, and a stored value outside its key's range reads as absent, so
// that the reader's default stands in for it.
class Config {
 public:
  void Set(const std::string& key, const std::string& value) { values_[key] = value; }
  // Throws std::logic_error for a key that the table of settings lacks.
  std::optional<std::string> Find(const std::string& key) const;
  std::string Text(const std::string& key, const std::string& fallback = "") const;
  // Nothing when the value is absent or is not a number.
  std::optional<double> Number(const std::string& key) const;
  // "1" and "true" are on; any other value is off.
  bool Flag(const std::string& key, bool fallback = false) const;

  // "pc", "mac", "ios" or "android".
  std::string PlatformKind() const { return Text("platform", "pc"); }
  bool IsPhone() const { return PlatformKind() == "ios" || PlatformKind() == "android"; }
  // "ipad", "iphone" or "".
  std::string DeviceFamily() const { return Text("device"); }
  bool IsFreeToPlay() const { return Flag("free_to_play"); }
  bool IsDebugBuild() const { return Flag("debug"); }
  bool IsEditorBuild() const { return Flag("editor"); }
  std::string ProjectVersion() const { return Text("version", "1.0.0"); }
  std::string EngineVersion() const { return ProjectVersion(); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace sb
