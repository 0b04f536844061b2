/*
 * Lays the configuration over the defaults of a fresh BotSettings, one key at a time. The member's
 * type picks the ReadValue overload that parses the text, so a new setting needs a member with a
 * default and a line in Read, and an overload as well if it is no bool, float or string.
 */
#include "game/devtools/bot/bot_settings.h"

namespace sb {
namespace {

// Texts such as "1" or "yes" therefore turn a setting off, even one that is on by default.
void ReadValue(const Config& config, const std::string& key, bool& value) {
  value = config.Text(key) == "true";
}
void ReadValue(const Config& config, const std::string& key, float& value) {
  // With "bot.speed" set to "fast" there is no number, and the speed stays 5.
  value = static_cast<float>(config.Number(key).value_or(value));
}
void ReadValue(const Config& config, const std::string& key, std::string& value) { value = config.Text(key); }

}  // namespace

BotSettings BotSettings::Read(const Config& config) {
  const auto read = [&](const std::string& name, auto& value) {
    // Without this check an unset key would turn `hint_on_step` from true to false, as the bool
    // overload has no fallback. It also means that a text setting cannot be emptied through the
    // configuration.
    if (const std::string key = "bot." + name; !config.Text(key).empty()) ReadValue(config, key, value);
  };
  BotSettings settings;
  read("no_hint_skip", settings.no_hint_skip);
  read("step_wait", settings.step_wait);
  read("lock_wait_time", settings.lock_wait_time);
  read("clicks_before_fake", settings.clicks_before_fake);
  read("clicks_before_stop", settings.clicks_before_stop);
  read("game_lock_check_max", settings.game_lock_check_max);
  read("game_prg_repiats_count", settings.game_prg_repiats_count);
  read("use_place_clicks", settings.use_place_clicks);
  read("allow_skip", settings.allow_skip);
  read("screenshot_steps_wait", settings.screenshot_steps_wait);
  read("hint_on_step", settings.hint_on_step);
  read("hint_screenshot_time", settings.hint_screenshot_time);
  read("all_objs_touch", settings.all_objs_touch);
  read("speed", settings.speed);
  read("start", settings.start);
  read("stop_on_mg", settings.stop_on_mg);
  read("force_quit", settings.force_quit);
  read("map_open", settings.map_open);
  read("auto_bonus", settings.auto_bonus);
  read("goal", settings.goal);
  read("screenshot_folder", settings.screenshot_folder);
  read("as_player", settings.as_player);
  read("in_order", settings.in_order);
  read("buy_one_in", settings.buy_one_in);
  read("seed", settings.seed);
  return settings;
}

}  // namespace sb
