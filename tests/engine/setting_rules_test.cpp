/*
 * Checks the table of settings from three sides: CheckSetting on single values, Config on values
 * that were stored unchecked, and the program's own sources, which are searched for the keys they
 * read. The last test works on text, so it finds a key only where the code is written in one of
 * the forms that its patterns know.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/base/config.h"
#include "engine/base/setting_rules.h"

namespace sb {
namespace {

using testing::HasSubstr;

TEST(SettingRules, AKnownKeyTakesOnlyAValueInItsRange) {
  const struct {
    std::string key, value, range;
  } refused[] = {
      {"inventory_slots", "0", "a whole number from 1 to 10"},
      {"inventory_slots", "-3", "a whole number from 1 to 10"},
      {"inventory_slots", "nan", "a whole number from 1 to 10"},
      {"inventory_slots", "1e10", "a whole number from 1 to 10"},
      {"inventory_slots", "2.5", "a whole number from 1 to 10"},
      {"inventory_slots", "six", "a whole number from 1 to 10"},
      {"phone.energy_seconds", "nan", "a whole number from 1 to 86400"},
      {"phone.purchase_delay", "inf", "a number from 0 to 3600"},
      {"phone.cost.hint", "-1", "a whole number from 0 to 1000000"},
      {"platform", "windows", "one of pc, mac, ios, android"},
      {"debug", "yes", "true or false"},
  };
  // Each value fails in its own way: 1e10 is whole but too large, 2.5 is in range but not whole.
  // The word nan matters because it compares false with both limits, so a test for "too small or
  // too large" would let it through.
  for (const auto& bad : refused) {
    const SettingCheck check = CheckSetting(bad.key, bad.value);
    EXPECT_TRUE(check.is_known) << bad.key;
    EXPECT_EQ(check.complaint,
              "the setting " + bad.key + " must be " + bad.range + ", not \"" + bad.value + "\"");
  }
  // The upper limit itself is allowed, 1 counts as a flag, and 0.5 passes where the rule does not
  // ask for a whole number.
  for (const auto& [key, value] : {std::pair{"inventory_slots", "6"},
                                   {"inventory_slots", "10"},
                                   {"phone.cost.hint", "5"},
                                   {"platform", "android"},
                                   {"debug", "1"},
                                   {"bot.clicker.get_key", "spr_key"},
                                   {"phone.free_energy_hours", "0.5"}}) {
    EXPECT_EQ(CheckSetting(key, value).complaint, std::nullopt) << key << "=" << value;
  }
  // One letter short of a real key. An unknown key gets a complaint too, so callers need is_known
  // to tell the two cases apart.
  const SettingCheck unknown = CheckSetting("inventory_slot", "6");
  EXPECT_FALSE(unknown.is_known);
  EXPECT_THAT(unknown.complaint.value_or(""), HasSubstr("inventory_slot"));
}

// A value that came in unchecked reads as absent, so the reader's default stands; a key outside the table
// cannot be read at all.
TEST(SettingRules, ConfigReadsOnlyKnownKeysAndOnlyValuesInRange) {
  Config config;
  // Set accepts the bad value without throwing; the rule takes effect on reading.
  config.Set("inventory_slots", "0");
  config.Set("phone.energy_seconds", "nan");
  config.Set("phone.energy_max", "40");
  EXPECT_EQ(config.Number("inventory_slots"), std::nullopt);
  EXPECT_EQ(config.Number("phone.energy_seconds"), std::nullopt);
  EXPECT_EQ(config.Number("phone.energy_max"), 40);
  EXPECT_THROW(config.Text("inventory_slot"), std::logic_error);
}

// Every configuration key that the sources read by name is in the table.
TEST(SettingRules, EveryKeyThatTheSourcesReadIsInTheTable) {
  // Matches calls such as config.Number("debug") and captures the key. A read through an arrow or
  // with a key held in a variable is not seen here.
  const std::regex read(
      R"re((?:config_?|Config\(\))\s*\.\s*(?:Text|Number|Flag|Find)\(\s*(?:std::string\()?"([^"]+)")re");
  // Catches keys kept in constants, provided that the name starts with k and ends in Setting.
  const std::regex constant(R"re(k\w*Setting\[\]\s*=\s*"([^"]+)")re");
  const std::regex bot_member(R"re(read\("(\w+)")re");
  int keys = 0;
  const std::filesystem::path root = SNOWBOUND_SOURCE_DIR;
  for (const char* folder :
       {"app", "engine", "game", "levels", "platform", "tools/playtest", "tools/gallery"}) {
    // Throws if a listed folder does not exist, so renaming one fails the test instead of
    // shrinking the search.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // Needs a name of its own: the match iterators point into this string and must not outlive
      // it.
      const std::string source = text.str();
      const auto check = [&](const std::regex& pattern, const std::string& stem) {
        for (auto match = std::sregex_iterator(source.begin(), source.end(), pattern);
             match != std::sregex_iterator(); ++match) {
          const std::string key = stem + (*match)[1].str();
          ++keys;
          // A key ending in a dot is a prefix to which the code adds a name, so it is looked up
          // with a made-up ending: "phone.cost." becomes "phone.cost.x".
          const SettingRule* rule = FindSettingRule(key.ends_with('.') ? key + "x" : key);
          EXPECT_NE(rule, nullptr) << key << " in " << entry.path();
        }
      };
      check(read, "");
      check(constant, "");
      // This pattern is too general for other sources, and the keys there are written without
      // their "bot." prefix.
      if (entry.path().filename() == "bot_settings.cpp") check(bot_member, "bot.");
    }
  }
  // If the patterns stopped matching, the loop would find nothing and pass, so a minimum number of
  // keys is required.
  EXPECT_GT(keys, 40);
}

}  // namespace
}  // namespace sb
