/*
 * Holds the table of known settings and judges keys and values against it. FindSettingRule picks
 * the row for a key, Fits tests a value by the row's kind, and CheckSetting joins the two into a
 * message for values from outside. Config takes the same two steps on each read, so a value that
 * draws a complaint here also reads as absent there. The table is constant, and nothing else is
 * kept between calls.
 */
#include "engine/base/setting_rules.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace sb {
namespace {

using enum SettingKind;

constexpr double kMillion = 1e6;
constexpr double kSecondsPerDay = 86400;
constexpr double kHour = 3600;
constexpr int kMostInventorySlots = 10;  // More would reach past the bar's ends.
constexpr int kFunctionKeys = 12;
// Ten years: the wait for free energy is counted in whole seconds, which must fit in an int.
constexpr double kMostFreeEnergyHours = 10 * 365 * 24;

constexpr SettingRule Flag(std::string_view key) { return {.key = key, .kind = kFlag}; }
// Read as on only when it says "true", as the test bot's and the phone's own switches always were.
constexpr SettingRule TrueOrFalse(std::string_view key) {
  // "1" and "0", which a flag takes, do not fit here.
  return {.key = key, .kind = kChoice, .choices = "true|false"};
}
constexpr SettingRule Text(std::string_view key) { return {.key = key, .kind = kText}; }
// Both ends belong to the range, so 10 inventory slots fit and 11 do not.
constexpr SettingRule Whole(std::string_view key, double low, double high) {
  return {.key = key, .kind = kWhole, .low = low, .high = high};
}
constexpr SettingRule Number(std::string_view key, double low, double high) {
  return {.key = key, .kind = kNumber, .low = low, .high = high};
}
constexpr SettingRule Choice(std::string_view key, std::string_view choices) {
  return {.key = key, .kind = kChoice, .choices = choices};
}

// A key read through Config needs a row here, or Config::Find throws. Rows are searched from the
// top and the first match wins, so a single key that lies within a family would have to stand
// above it to keep a rule of its own.
constexpr std::array kRules{
    // The kind of build, which one binary can be tried as.
    Choice("platform", "pc|mac|ios|android"),
    Choice("device", "ipad|iphone"),
    Flag("free_to_play"),
    Flag("debug"),
    Flag("editor"),
    Text("version"),
    Flag("test_mode"),
    // The game.
    Whole("inventory_slots", 1, kMostInventorySlots),
    Text("server.host"),
    Text("server.version"),
    Text("content.version"),
    Text("content.contentHost"),
    Text("vyr_crosspromo."),
    Text("moregames."),
    Text("moregames_url."),
    // The developer tools.
    Choice("cheater.touch_menu", "0|1|older"),
    Text("cheater.screenshot_folder"),
    Whole("cheater.ld_lock_width", 0, kMillion),
    Whole("cheater.sound_lock_width", 0, kMillion),
    Flag("cheater.designer_keys"),
    TrueOrFalse("bot.no_hint_skip"),
    Number("bot.step_wait", 0, kHour),
    Number("bot.lock_wait_time", 0, kHour),
    Number("bot.clicks_before_fake", 0, kMillion),
    Number("bot.clicks_before_stop", 0, kMillion),
    Number("bot.game_lock_check_max", 0, kMillion),
    Number("bot.game_prg_repiats_count", 0, kMillion),
    Number("bot.use_place_clicks", 0, kMillion),
    TrueOrFalse("bot.allow_skip"),
    Number("bot.screenshot_steps_wait", 0, kMillion),
    TrueOrFalse("bot.hint_on_step"),
    Number("bot.hint_screenshot_time", -1, kHour),
    Number("bot.all_objs_touch", 0, kMillion),
    Number("bot.speed", 0, kMillion),
    Whole("bot.start", 0, kFunctionKeys),
    TrueOrFalse("bot.stop_on_mg"),
    Number("bot.force_quit", 0, kMillion),
    Number("bot.map_open", 0, kMillion),
    TrueOrFalse("bot.auto_bonus"),
    Text("bot.goal"),
    Text("bot.screenshot_folder"),
    TrueOrFalse("bot.as_player"),
    TrueOrFalse("bot.in_order"),
    Whole("bot.buy_one_in", 0, kMillion),
    Whole("bot.seed", 0, kMillion),
    Text("bot.clicker."),
    // The simulated phone.
    Whole("phone.energy_max", 1, kMillion),
    Whole("phone.energy_seconds", 1, kSecondsPerDay),
    Number("phone.free_energy_hours", 0, kMostFreeEnergyHours),
    Whole("phone.gift", 0, kMillion),
    Whole("phone.energy_start", 0, kMillion),
    Whole("phone.coins_start", 0, kMillion),
    Whole("phone.cost.", 0, kMillion),
    Choice("phone.purchase", "success|fail|silent"),
    Number("phone.purchase_delay", 0, kHour),
    Choice("phone.network", "online|offline"),
    TrueOrFalse("phone.consent"),
    Text("phone.account"),
    Text("phone.account_password"),
    Text("phone.account_mail"),
};

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "inf" and "nan". A nan is neither below `low` nor above `high`, so
  // without the finite test it would pass as a number in range. Text left over, as in "5s", fails
  // too.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

bool IsChoice(std::string_view choices, std::string_view value) {
  for (size_t start = 0; start <= choices.size();) {
    // For the last choice find gives npos, which min turns into the length. In "0|1|older" the
    // pieces are [0,1), [2,3) and [4,9); `start` then becomes 10, past the size of 9, and the loop
    // ends.
    const size_t bar = std::min(choices.find('|', start), choices.size());
    // Whole pieces are compared, so "old" does not pass for "older".
    if (choices.substr(start, bar - start) == value) return true;
    start = bar + 1;
  }
  return false;
}

std::string Listed(std::string_view choices) {
  std::string listed;
  for (const char letter : choices) listed += letter == '|' ? std::string(", ") : std::string(1, letter);
  return listed;
}

}  // namespace

std::string SettingRule::Range() const {
  switch (kind) {
    case kFlag:
      return "true or false";
    case kWhole:
      return fmt::format("a whole number from {} to {}", low, high);
    case kNumber:
      return fmt::format("a number from {} to {}", low, high);
    case kChoice:
      return "one of " + Listed(choices);
    case kText:
      break;
  }
  return "any text";
}

std::span<const SettingRule> SettingRules() { return kRules; }

// The answer points into the constant table, so it stays valid for the whole run.
const SettingRule* FindSettingRule(std::string_view key) {
  for (const SettingRule& rule : kRules) {
    // A family's bare prefix matches nothing: "phone.cost." is refused, while "phone.cost.hint"
    // finds the row.
    if (rule.IsFamily() ? key.starts_with(rule.key) && key.size() > rule.key.size() : key == rule.key)
      return &rule;
  }
  return nullptr;
}

bool Fits(const SettingRule& rule, std::string_view value) {
  switch (rule.kind) {
    case kFlag:
      return value == "true" || value == "false" || value == "1" || value == "0";
    case kChoice:
      return IsChoice(rule.choices, value);
    case kWhole:
    case kNumber: {
      const std::optional<double> number = ParseNumber(value);
      if (!number || *number < rule.low || *number > rule.high) return false;
      // Judged by value, not by spelling: "3.0" and "1e1" are whole, "2.5" is not.
      return rule.kind == kNumber || std::floor(*number) == *number;
    }
    case kText:
      break;
  }
  return true;
}

// For "inventory_slots" and "11" the key is known and the complaint names the range from 1 to 10;
// a misspelt key is reported as unknown whatever its value.
SettingCheck CheckSetting(std::string_view key, std::string_view value) {
  const SettingRule* rule = FindSettingRule(key);
  if (!rule)
    return {.is_known = false, .complaint = fmt::format("unknown setting {}, which nothing reads", key)};
  if (Fits(*rule, value)) return {};
  return {.complaint = fmt::format("the setting {} must be {}, not \"{}\"", key, rule->Range(), value)};
}

}  // namespace sb
