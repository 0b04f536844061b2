#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/port/panels/port_module.h"
#include "game/port/port_common.h"

namespace sb {

// One offer of the shop; its place in the list is its slot on screen.
struct ShopOffer {
  int id = 0;
  std::string name;
  int currency_count = 0;  // Coins for a coin pack, energy points otherwise.
  std::string price;       // The store's text, the coin price of an energy offer, or the free offer's state.
  std::string product_id;
  std::string title;
  std::string description;
  std::string currency;
  double price_value = 0;
};

// `port_shop`: the store screen of the phones, one dialog with a list of nine offers that scrolls between
// the coin packs and the energy part. Coin packs are sold through the phone's store, the free energy once
// per cooldown, and energy for coins. The phone answers every purchase later; until then the shop takes no
// presses, and a purchase that gets no answer in time counts as failed.
class PortShop : public PortModule {
 public:
  static constexpr char kName[] = "port_shop";
  static constexpr char kPath[] = "assets/levels/common/port/shop/mod_port_shop";
  static constexpr char kWindow[] = "wnd_dialog_port_shop";
  static constexpr char kList[] = "scc_dialog_port_shop_lots";
  static constexpr float kEnergyPage = 0.42f;    // The list's scroll position that shows the energy part.
  static constexpr float kPageBorder = 0.4f;     // Beyond it a dragged list shows the energy page.
  static constexpr float kPurchaseTimeout = 20;  // Seconds a purchase may go unanswered.

  static bool IsEnergyOffer(const std::string& name) { return name.find("energy") != std::string::npos; }
  static bool IsFreeOffer(const std::string& name) { return name == "free" || name == "free_tutorial"; }
  // The number the phone knows an offer by: "lot_1" is 0, "energy_3" 2, the free offers 0.
  static int OfferNumber(const std::string& name);
  // Hours, minutes and seconds: "01:02:05", and "100:00:00" for a hundred hours.
  static std::string CountdownText(int seconds);

  using PortModule::PortModule;

  void Init() override;
  void Destroy() override { StopListening(); }
  void Show(const std::string& argument) override;
  void Hide() override;
  void OnShopChanged() override { Update(); }
  void OnPurchase(const std::string& name, bool succeeded) override;

  // The dialog's own opening and closing, run by the window stack.
  void Open();
  void Close() { Hide(); }
  void BtnCloseDown();
  void MouseDown(const std::string& name);
  void NotEnoughCoins() { SccButtonDown(ShopPage::kCoins); }
  void ShowEnergyPage() { SccButtonDown(ShopPage::kEnergy); }
  void CallPurchaseItem(const std::string& name);
  void CallPurchaseFailItem(const std::string& name);
  // Refreshes the free offer.
  void Update() { checkFreeEnergy(); }

  bool IsShown() const { return show_; }
  bool IsFromTutorial() const { return is_from_tutorial_; }
  bool IsLocked() const;
  const std::vector<ShopOffer>& Content() const { return content_; }
  void SetShopValues();
  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  void SetDragAllowed(bool allowed) { drag_allowed_ = allowed; }
  // The shop's own press on an offer's button.
  void BindOffer(int slot);
  // Centres an offer's number and its icon side by side, as the number now reads.
  void FitCount(int slot) const;
  // Runs after every rewrite of the rows or the free offer, so that a tutorial holding them keeps its hold.
  void SetRewriteHook(Callback hook) { rewrite_hook_ = std::move(hook); }

 private:
  // Tells the energy and coin bars, which rest higher while the shop is open, over the strip where remarks
  // are read; a remark showing is put away.
  void SetShown(bool shown) const;
  void LoadData();
  void checkFreeEnergy();
  void SccButtonDown(ShopPage page);
  void SetShopButtonsState(ShopPage page) const;
  void DragTick();
  void Lock(bool locked);
  void ReportPurchase(const std::string& name, const std::string& status, const std::string& fail_cause);
  const ShopOffer* Find(const std::string& name) const;
  // The window left the stack without the shop closing it.
  bool WindowLeftUnclosed() const;

  std::vector<ShopOffer> content_;
  bool show_ = false;
  bool is_from_tutorial_ = false;
  bool scc_dragged_ = false;
  bool drag_allowed_ = true;
  float scroll_ = 0;
  float drag_from_x_ = 0;
  float drag_from_scroll_ = 0;
  std::optional<std::string> pending_;
  Callback rewrite_hook_;
};

}  // namespace sb
