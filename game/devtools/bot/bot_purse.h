#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "game/devtools/bot/bot_part.h"

namespace sb {

// What the bot does on a phone whose purse runs dry, as a player would. A refused action brings up the
// phone's note of a lack of energy or coins; the bot reads it and either puts it away and waits until the
// game clock has refilled the energy, or follows it into the shop and buys: the free energy when it is
// ready, else the smallest energy offer, and a coin pack first when the coins cannot pay for that. Coins do
// not refill, so a lack of them is always bought off. Which way it goes is drawn from `bot.seed` and the
// step being played; one refusal in `bot.buy_one_in` is bought off, none when it is 0. Afterwards it steps
// out of the zone it stands in, as a player who comes back to the place: a puzzle there whose end was
// refused ends as its zone opens again.
class BotPurse : public BotPart {
 public:
  using BotPart::BotPart;

  // True when it acted, or is waiting for a refill or a purchase: the bot does nothing else meanwhile.
  bool Tend(const std::string& step);
  // The wait for a refill is no lack of progress.
  bool IsWaiting() const { return waiting_; }

 private:
  enum class Want { kEnergy, kCoins };
  struct Errand {
    Want want;
    int energy_before;
    int coins_before;
    bool shop_seen = false;
  };

  bool ReadNote(const std::string& step);
  bool Shop();
  bool ChoosesToBuy(const std::string& step);
  // Presses the lot's button, turning to its page of the shop when it is out of sight.
  bool PressLot(int slot);
  bool Press(const std::string& object);

  bool waiting_ = false;
  bool steps_out_ = false;
  std::optional<Errand> errand_;
  std::optional<Random> choices_;
};

}  // namespace sb
