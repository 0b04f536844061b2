#include <gmock/gmock.h>

#include <sstream>

#include "app/command_line.h"

namespace sb {
namespace {

struct Outcome {
  int code = 0;
  std::string errors;
  bool ran = false;
};

Outcome Start(std::vector<const char*> argv) {
  CommandLine flags("snowbound", "");
  argv.insert(argv.begin(), "snowbound");
  Outcome outcome;
  std::ostringstream errors;
  std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
  outcome.code = flags.Run(static_cast<int>(argv.size()), const_cast<char**>(argv.data()), [&] {
    outcome.ran = true;
    return 0;
  });
  std::cerr.rdbuf(standard_error);
  outcome.errors = errors.str();
  return outcome;
}

// A bad value of a known key is refused as a bad flag is: one line that names the key and its range, exit 2,
// and the game does not start.
TEST(SettingFlags, ABadValueIsRefusedWithItsKeyAndRangeAndAnUnknownKeyIsWarnedOf) {
  for (const char* value : {"0", "-3", "nan", "1e10"}) {
    const std::string pair = std::string("inventory_slots=") + value;
    const Outcome refused = Start({"--set", pair.c_str()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_FALSE(refused.ran);
    EXPECT_EQ(refused.errors,
              "snowbound: --set: the setting inventory_slots must be a whole number from 1 to 10, "
              "not \"" +
                  std::string(value) + "\" (try --help)\n");
  }
  const Outcome phone = Start({"--set", "phone.energy_seconds=nan"});
  EXPECT_EQ(phone.code, 2);
  EXPECT_THAT(phone.errors,
              testing::HasSubstr("phone.energy_seconds must be a whole number from 1 to 86400"));
  // Hours whose seconds an int cannot hold.
  const Outcome free_energy = Start({"--set", "phone.free_energy_hours=1000000"});
  EXPECT_EQ(free_energy.code, 2);
  EXPECT_THAT(free_energy.errors,
              testing::HasSubstr("phone.free_energy_hours must be a number from 0 to 87600"));

  const Outcome unknown = Start({"--set", "inventory_slot=6", "--set", "inventory_slots=6"});
  EXPECT_EQ(unknown.code, 0);
  EXPECT_TRUE(unknown.ran);
  EXPECT_EQ(unknown.errors, "snowbound: warning: unknown setting inventory_slot, which nothing reads\n");
}

}  // namespace
}  // namespace sb
