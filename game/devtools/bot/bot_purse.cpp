#include "game/devtools/bot/bot_purse.h"

#include <charconv>
#include <utility>

#include "game/devtools/bot/bot_run.h"
#include "game/hubs.h"
#include "game/port/panels/port_shop.h"
#include "game/port/panels/port_tutorial.h"
#include "game/port/panels/shop_slots.h"

namespace sb {
namespace {

constexpr int kSmallestCoinPack = 1;
// The phone's notes of a first and of a later lack of energy or coins.
constexpr int kFirstLack = 2;
constexpr int kLaterLack = 3;
constexpr int kSmallestEnergyOffer = shop::kFreeSlot + 1;
constexpr char kCoinsTab[] = "obj_shop_button_coins";
constexpr char kEnergyTab[] = "obj_shop_button_energy";
constexpr char kShopClose[] = "obj_shop_button_close";
// What a message over the shop, such as a failed purchase, is put away with.
constexpr char kMessageOk[] = "dialog_common_button_center";

// The same numbers for a step with every compiler and library.
std::uint64_t HashOf(const std::string& text) {
  constexpr std::uint64_t kOffset = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffset;
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  return hash;
}

}  // namespace

bool BotPurse::Tend(const std::string& step) {
  if (errand_) return Shop();
  if (ReadNote(step)) return true;
  if (waiting_) {
    const PhoneBridge& bridge = engine.platform.bridge;
    if (bridge.Energy() < bridge.MaxEnergy()) return true;
    waiting_ = false;
    steps_out_ = true;
    bot.BotLog("the energy has refilled");
  }
  if (!std::exchange(steps_out_, false) || !common.IsInSubRoom()) return false;
  bot.travel.BotZzClose();
  return true;
}

bool BotPurse::ReadNote(const std::string& step) {
  const auto* note = modules.Find<PortTutorial>();
  if (!note) return false;
  // While the note fades in the game still takes presses, and each would be refused again.
  const bool over_the_game = note->Current() == kFirstLack || note->Current() == kLaterLack;
  if (over_the_game && !note->IsShown()) return true;
  if (!note->VeilsTheGame()) return false;
  const PhoneBridge& bridge = engine.platform.bridge;
  // The gate has just turned the shop to the page of what was lacking.
  const Want want = port_common.GetShopPage() == ShopPage::kCoins ? Want::kCoins : Want::kEnergy;
  if (want == Want::kCoins || ChoosesToBuy(step)) {
    if (!Press(PortTutorial::kButton)) return false;
    errand_ = Errand{want, bridge.Energy(), bridge.Coins()};
    bot.BotLog(want == Want::kCoins ? "goes to the shop for coins" : "goes to the shop for energy");
    return true;
  }
  if (!Press(PortTutorial::kClose)) return false;
  waiting_ = true;
  bot.BotLog("waits for the energy to refill");
  return true;
}

bool BotPurse::ChoosesToBuy(const std::string& step) {
  const auto one_in = static_cast<int>(bot.settings.buy_one_in);
  if (one_in <= 0) return false;
  if (!choices_) choices_.emplace(static_cast<std::uint64_t>(bot.settings.seed) ^ HashOf(step));
  return choices_->Int(1, one_in) == 1;
}

// Everything it does in the shop waits for the shop's answers: a purchase locks it until the phone replies.
bool BotPurse::Shop() {
  const auto* shop = modules.Find<PortShop>();
  if (!shop || !shop->IsShown()) {
    // The note's button opens the shop at once; once it has closed again, play goes on.
    const bool opening = !errand_->shop_seen && Press(PortTutorial::kButton);
    if (!opening) {
      steps_out_ = errand_->shop_seen;
      errand_.reset();
    }
    return opening;
  }
  errand_->shop_seen = true;
  if (shop->IsLocked() || Press(kMessageOk)) return true;
  const PhoneBridge& bridge = engine.platform.bridge;
  const bool got = errand_->want == Want::kCoins ? bridge.Coins() > errand_->coins_before
                                                 : bridge.Energy() > errand_->energy_before;
  if (got) {
    // A first closing with the free energy untaken shows it over the shop, held as the only way on.
    if (!Press(kShopClose)) Press(shop::LotPress(shop::kFreeSlot));
    return true;
  }
  if (errand_->want == Want::kCoins) return PressLot(kSmallestCoinPack);
  if (bridge.IsFreeEnergyReady() && PressLot(shop::kFreeSlot)) return true;
  const ShopOffer& offer = shop->Content()[kSmallestEnergyOffer - 1];
  int price = 0;
  std::from_chars(offer.price.data(), offer.price.data() + offer.price.size(), price);
  const bool affords = bridge.Coins() >= price;
  return PressLot(affords ? kSmallestEnergyOffer : kSmallestCoinPack);
}

bool BotPurse::PressLot(int slot) {
  if (Press(shop::LotPress(slot))) {
    bot.BotLog("buys the lot " + std::to_string(slot));
    return true;
  }
  return Press(shop::IsEnergySlot(slot) || slot == shop::kFreeSlot ? kEnergyTab : kCoinsTab);
}

bool BotPurse::Press(const std::string& object) {
  const std::optional<Vec2> point = engine.GetInput().FindHitPoint(object);
  if (point) bot.clicks.ClickAt(*point);
  return point.has_value();
}

}  // namespace sb
