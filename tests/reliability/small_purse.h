#pragma once

#include "engine/base/config.h"

namespace sb {

// The simulated phone with a purse that runs dry every few actions and refills on the game clock a point a
// second: a full purse pays three takes or a search's first opening, and refills in a minute. The shop's
// free energy comes back every few minutes, so the bot's purchases are sometimes the free energy and
// sometimes energy bought with coins, which it buys first when they run short, as it does when a skip is
// refused. The bot buys off one refusal in four, drawn from `seed` and the step, and waits for the others.
Config SmallPurse(int seed);
// The same purse in a phone whose store refuses every purchase, with coins for every hint and skip: the
// monkey, which presses every lot of the shop, would otherwise buy itself a bottomless purse with coin packs
// that cost it nothing. The bot waits for every refill.
Config SmallPurseWithoutAShop(int seed);

}  // namespace sb
