#include "platform/files/settings_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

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

void Read(const json& stored, bool& flag) {
  if (stored.is_boolean()) flag = stored.get<bool>();
}

void Read(const json& stored, float& share) {
  if (stored.is_number()) share = static_cast<float>(std::clamp(stored.get<double>(), 0.0, 1.0));
}

json ObjectFrom(std::string_view text) {
  json parsed = json::parse(text, nullptr, false);
  return parsed.is_object() ? parsed : json::object();
}

}  // namespace

Settings SettingsFromJson(std::string_view text) {
  json stored = ObjectFrom(text);
  Settings settings;
  ForEachField(settings, [&](const char* name, auto& field) { Read(stored[name], field); });
  return settings;
}

std::string SettingsToJson(const Settings& settings, std::string_view earlier_text) {
  json stored = ObjectFrom(earlier_text);
  ForEachField(settings, [&](const char* name, auto field) { stored[name] = field; });
  return stored.dump(2);
}

}  // namespace sb
