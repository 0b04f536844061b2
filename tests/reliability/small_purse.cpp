/*
 * Turns fixed tables of text settings into a Config for the simulated phone, the shopless variant
 * being the ordinary small purse with a few settings laid over it.
 */
#include "tests/reliability/small_purse.h"

#include <array>
#include <string>
#include <utility>

namespace sb {
namespace {

using Setting = std::pair<const char*, const char*>;

// A full 60 pays one opening at 50 and leaves 10, enough for a "clk" but not for a "get" or "use"
// at 20. The array's size must match its rows: a larger one would hand null keys to Set.
constexpr std::array<Setting, 12> kSmallPurse = {{{"platform", "android"},
                                                  {"free_to_play", "true"},
                                                  {"phone.consent", "true"},
                                                  {"phone.energy_max", "60"},
                                                  {"phone.energy_start", "60"},
                                                  {"phone.energy_seconds", "1"},
                                                  {"phone.cost.get", "20"},
                                                  {"phone.cost.use", "20"},
                                                  {"phone.cost.clk", "10"},
                                                  {"phone.cost.openho", "50"},
                                                  {"phone.gift", "60"},
                                                  {"phone.free_energy_hours", "0.1"}}};
constexpr std::array<Setting, 3> kNoShop = {
    {{"phone.purchase", "fail"}, {"phone.coins_start", "1000000"}, {"bot.buy_one_in", "0"}}};
constexpr char kBuyOneIn[] = "4";

}  // namespace

Config SmallPurse(int seed) {
  Config config;
  for (const auto& [key, value] : kSmallPurse) config.Set(key, value);
  config.Set("bot.buy_one_in", kBuyOneIn);
  config.Set("bot.seed", std::to_string(seed));
  return config;
}

// The overrides must come after SmallPurse, which has already set "bot.buy_one_in" to "4"; set
// first, the "0" would be overwritten.
Config SmallPurseWithoutAShop(int seed) {
  Config config = SmallPurse(seed);
  for (const auto& [key, value] : kNoShop) config.Set(key, value);
  return config;
}

}  // namespace sb
