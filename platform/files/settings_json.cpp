/*
 * Turns settings into JSON text and back. Both directions walk the same field list, so a field
 * added there is read and written alike. Reading starts from default settings and replaces a field
 * only where the stored value can be used, while writing starts from the earlier text and replaces
 * only the listed fields.
 */
#include "platform/files/settings_json.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

namespace sb {
namespace {

using nlohmann::json;

// The one list of stored fields, for reading and for writing.
void ForEachField(auto& settings, auto visit) {
  const auto volume = [&](AudioChannel channel) -> auto& {
    return settings.volumes[static_cast<size_t>(channel)];
  };
  visit("volume_sfx", volume(AudioChannel::kSfx));
  visit("volume_env", volume(AudioChannel::kEnv));
  visit("volume_voice", volume(AudioChannel::kVoice));
  visit("volume_soundtrack", volume(AudioChannel::kSoundtrack));
  visit("gamma", settings.gamma);
  visit("fullscreen", settings.fullscreen);
  visit("widescreen", settings.widescreen);
  visit("system_cursor", settings.system_cursor);
  visit("performance_mode", settings.performance_mode);
  visit("notification_permission_asked", settings.notification_permission_asked);
}

// Answers what is wrong with the stored value, if anything.
std::optional<std::string> Read(const json& stored, bool& flag) {
  if (!stored.is_boolean()) return "must be true or false; it keeps its default";
  flag = stored.get<bool>();
  return std::nullopt;
}

std::optional<std::string> Read(const json& stored, float& share) {
  if (!stored.is_number()) return "must be a number from 0 to 1; it keeps its default";
  const double number = stored.get<double>();
  // A number out of range is still used, at the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
  share = static_cast<float>(std::clamp(number, 0.0, 1.0));
  if (number != share) return "must be a number from 0 to 1; it is taken as " + json(share).dump();
  return std::nullopt;
}

json ObjectFrom(std::string_view text) {
  // With exceptions turned off, text that does not parse gives a discarded value, which is no
  // object. Empty text, damaged text and a bare array or number thus all end as an empty object.
  json parsed = json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : json::object();
}

}  // namespace

Settings SettingsFromJson(std::string_view text, const SettingsComplaint& complain) {
  const json stored = ObjectFrom(text);
  Settings settings;
  ForEachField(settings, [&](const char* name, auto& field) {
    const auto value = stored.find(name);
    if (value == stored.end()) return;
    // The field's type picks the overload: a bool accepts only true or false, a float only a
    // number.
    const std::optional<std::string> fault = Read(*value, field);
    if (!fault) return;
    const std::string line = "WARNING: the setting " + std::string(name) + " in settings.json " + *fault;
    complain ? complain(line) : void(std::cerr << "snowbound: " << line << '\n');
  });
  return settings;
}

std::string SettingsToJson(const Settings& settings, std::string_view earlier_text) {
  json stored = ObjectFrom(earlier_text);
  ForEachField(settings, [&](const char* name, auto field) { stored[name] = field; });
  return stored.dump(2);
}

}  // namespace sb
