#pragma once

#include <string>

#include "game/context.h"

namespace sb {

enum class ShopPage { kCoins, kEnergy };
enum class CoinEvent { kHint, kSkip };

// `port_common`: the gate that every action with a free-to-play price passes first. It knows no prices: it
// describes the action to the phone bridge's accounting, and on a refusal leads the player to the shop.
class PortCommon : public Service {
 public:
  using Service::Service;

  CoinEvent last_coin_event = CoinEvent::kHint;

  // `action` begins with "get", "use", "clk", "hint", "skip", "reset" or "openho". On false the caller
  // must stop before it has changed anything.
  bool CheckEnergy(const std::string& action, bool check_only = false);
  // The first step of the walkthrough that is not done, or "not_progress".
  std::string GetLastTriggerNotDone() const;
  // The text before the first "_", or all of it.
  static std::string GetObjectPrefix(const std::string& text);

  // Opens the coin-confirmation dialog for "hint", "skip" or "reset" when the player wants to be asked.
  // On true the caller stops: confirming calls `MouseDown` of the button that `coincheck_event` names.
  bool AskCoinConfirmation(const std::string& event);
  std::string coincheck_event;

  void SetShopPage(ShopPage page) { shop_page_ = page; }
  ShopPage GetShopPage() const { return shop_page_; }

 private:
  ShopPage shop_page_ = ShopPage::kCoins;
};

}  // namespace sb
