#include "tests/reliability/small_purse.h"

#include <string>

namespace sb {

Config SmallPurse(int seed) {
  Config config;
  config.Set("platform", "android");
  config.Set("free_to_play", "true");
  config.Set("phone.consent", "true");
  config.Set("phone.energy_max", "60");
  config.Set("phone.energy_start", "60");
  config.Set("phone.energy_seconds", "1");
  config.Set("phone.cost.get", "20");
  config.Set("phone.cost.use", "20");
  config.Set("phone.cost.clk", "10");
  config.Set("phone.cost.openho", "50");
  config.Set("phone.gift", "60");
  config.Set("phone.free_energy_hours", "0.1");
  config.Set("bot.buy_one_in", "4");
  config.Set("bot.seed", std::to_string(seed));
  return config;
}

Config SmallPurseWithoutAShop(int seed) {
  Config config = SmallPurse(seed);
  config.Set("phone.purchase", "fail");
  config.Set("phone.coins_start", "1000000");
  config.Set("bot.buy_one_in", "0");
  return config;
}

}  // namespace sb
