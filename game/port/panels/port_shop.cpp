/*
 * Runs the shop: coin packs, a free offer and energy offers on one strip that scrolls sideways.
 * Showing it loads amounts and prices from the phone into content_, opens the window through the
 * system's dialog set and writes content_ into the slots. A press on a lot locks the shop while
 * the phone buys; the answer, or a timeout in its place, is reported and unlocks it. While the
 * free offer counts down it is checked again every second. show_ can outlast the window's place on
 * the stack, so Show and that check compare the two.
 */
#include "game/port/panels/port_shop.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/framework/int_window.h"
#include "game/interface/windows/message_box.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/shop_slots.h"

namespace sb {
namespace {

constexpr char kRoot[] = "port_shop";
constexpr char kWrapper[] = "obj_dialog_port_shop_wrapper";
constexpr char kStrip[] = "obj_shop_lots_strip";
constexpr char kGrip[] = "obj_shop_lots_grip";
constexpr char kInputLock[] = "obj_shop_input_lock";
constexpr char kTitle[] = "txt_shop_title";
constexpr char kCoinsTab[] = "obj_shop_button_coins";
constexpr char kEnergyTab[] = "obj_shop_button_energy";
constexpr char kCloseButton[] = "obj_shop_button_close";
constexpr char kDragTicker[] = "tmr_shop_drag_scc";
constexpr char kPurchaseWait[] = "tmr_shop_purchase_wait";
constexpr char kNotEnoughCoins[] = "not_enough_coins";
constexpr char kPurchaseFailed[] = "purchase_failed";
constexpr float kDepth = 6;
constexpr float kIconGap = 6;  // Between a number and its icon; our icons are drawn without a margin.
constexpr float kDragTickSeconds = 0.04f;
constexpr float kReportDelay = 0.5f;
constexpr float kLitTab = 1;
constexpr float kDimTab = 0.5f;
// The lots stand 260 apart, three in view; the energy part begins after the coin packs.
constexpr float kSlotSpacing = 260;
constexpr int kSlotsInView = 3;
// Chosen so that a scroll position of kEnergyPage moves the strip left by exactly the width of the
// coin packs. Five packs, for instance, make 5 * 260 = 1300, which takes the strip from -260 to
// -1560 and the sixth lot to the left of the view.
constexpr float kScrollRange = shop::kCoinPacks * kSlotSpacing / PortShop::kEnergyPage;
// The position at which the last three lots fill the view. Nine lots, for instance, leave (9 - 3)
// * 260 = 1560 of travel.
constexpr float kLastScroll = (shop::kSlots - kSlotsInView) * kSlotSpacing / kScrollRange;
constexpr Rect kListView{-390, -220, 780, 440};  // Three lots, their gilt trims included.
constexpr float kFirstSlotX = -kSlotSpacing;     // The strip's x for the first lot in the middle of three.

// The window as the system's dialog set knows it: its stack opens and closes it through the shop.
class PortShopDialog : public DialogWindow {
 public:
  static constexpr char kName[] = "port_shop";
  using DialogWindow::DialogWindow;

  // Show only asks the dialog set for the window; the opening comes back through here to the shop,
  // which then turns to the requested page.
  void Open(const std::string& /*param*/) override {
    if (auto* shop = modules.Find<PortShop>()) shop->Open();
  }
  // The phone's back key waits, as the close button under the shop's lock does, while a purchase waits for
  // the store: closed then, the shop would open again ready to buy before the first was answered.
  void Close(const std::string& /*button*/) override {
    if (auto* shop = modules.Find<PortShop>(); shop && !shop->IsLocked()) shop->Close();
  }
  // Empty because the shop binds its own buttons in Init and BindOffer.
  void ButtonMouseDown(const std::string& /*button*/, const std::string& /*param*/) override {}
};

// What the slots hold until LoadData finds something newer. An id is the slot's number, counted
// from 1, and the rows must stay in that order, since checkFreeEnergy reaches the free offer by
// its index. Energy prices are whole numbers of coins that CoinPrice can read; those of the coin
// packs are text for display.
const std::vector<ShopOffer> kStartingContent = {
    {.id = 1, .name = "lot_1", .currency_count = 30, .price = "0.99$"},
    {.id = 2, .name = "lot_2", .currency_count = 95, .price = "2.99$"},
    {.id = 3, .name = "lot_3", .currency_count = 175, .price = "4.99$"},
    {.id = 4, .name = "lot_4", .currency_count = 365, .price = "9.99$"},
    {.id = 5, .name = "lot_5", .currency_count = 580, .price = "14.99$"},
    {.id = 6, .name = "free", .currency_count = 76, .price = "0"},
    {.id = 7, .name = "energy_1", .currency_count = 763, .price = "60"},
    {.id = 8, .name = "energy_2", .currency_count = 3050, .price = "260"},
    {.id = 9, .name = "energy_3", .currency_count = 4625, .price = "559"},
};

// Reads the leading digits, so "260" gives 260. Text that does not start with a number, or one too
// large for an int, gives the highest int, so that an unreadable price counts as one the player
// cannot pay.
int CoinPrice(const std::string& price) {
  int value = 0;
  const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
  return error == std::errc() ? value : std::numeric_limits<int>::max();
}

}  // namespace

int PortShop::OfferNumber(const std::string& name) {
  // Tested before the underscore, because "free_tutorial" has one too but no number after it.
  if (IsFreeOffer(name)) return 0;
  const std::size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return 0;
  // The phone counts offers from 0 and the names from 1: "lot_3" gives 2 and "energy_1" gives 0.
  return std::max(0, CoinPrice(name.substr(underscore + 1)) - 1);
}

std::string PortShop::CountdownText(int seconds) {
  // A negative time shows as zero. The hours are not wrapped at a day: 3725 s gives "01:02:05" and
  // 90000 s gives "25:00:00".
  const int t = std::max(0, seconds);
  return fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60);
}

void PortShop::Init() {
  HangUnderPortRoot(kRoot, kDepth, "port_shop Init not obj port_common");
  FitToScreen(kWrapper, "spr_shop_back");
  scene[kCloseButton].On(Event::kPress, [this] { BtnCloseDown(); });
  scene[kEnergyTab].On(Event::kPress, [this] { SccButtonDown(ShopPage::kEnergy); });
  scene[kCoinsTab].On(Event::kPress, [this] { SccButtonDown(ShopPage::kCoins); });
  content_ = kStartingContent;
  show_ = false;
  if (auto* dialogs = modules.Find<SystemWindows>(SystemDialogs::kName)) {
    dialogs->Add<PortShopDialog>();
    auto& messages = dialogs->Get<MessageBoxDialog>();
    if (!messages.HasRow(kNotEnoughCoins)) {
      messages.AddRow(kNotEnoughCoins, MessageBoxDialog::Notice([this] {
                        NotEnoughCoins();
                        common.DialogWindowHide(MessageBoxDialog::kName);
                      }));
    }
    if (!messages.HasRow(kPurchaseFailed)) messages.AddRow(kPurchaseFailed, MessageBoxDialog::Notice());
  }
  scene[kList].SetCropRect(kListView);
  const Obj grip = scene[kGrip];
  grip.On(Event::kStartDrag, [this](const PointerEvent& event) {
    // A drag refused here leaves scc_dragged_ false, so the moves that follow it do nothing
    // either.
    if (!drag_allowed_) return;
    scc_dragged_ = true;
    drag_from_x_ = event.position.x;
    drag_from_scroll_ = scroll_;
    scene[kDragTicker].StartTimer(kDragTickSeconds, [this] { DragTick(); });
  });
  grip.On(Event::kDrag, [this](const PointerEvent& event) {
    // Measured from where the drag began, not from the last move, so the strip stays under the
    // finger: 260 to the left adds 260 / kScrollRange and moves the strip by one lot.
    if (scc_dragged_) SetScrollPosition(drag_from_scroll_ - (event.position.x - drag_from_x_) / kScrollRange);
  });
  grip.On(Event::kDrop, [this] { scc_dragged_ = false; });
}

void PortShop::SetScrollPosition(float position) {
  scroll_ = std::clamp(position, 0.f, kLastScroll);
  scene[kStrip].SetX(kFirstSlotX - scroll_ * kScrollRange);
}

void PortShop::DragTick() {
  // The tabs and the title follow the scroll while the finger moves. The tick that is pending at
  // the drop still runs once, so they also match the place where the strip was let go.
  SetShopButtonsState(scroll_ > kPageBorder ? ShopPage::kEnergy : ShopPage::kCoins);
  if (scc_dragged_) scene[kDragTicker].StartTimer(kDragTickSeconds, [this] { DragTick(); });
}

bool PortShop::WindowLeftUnclosed() const {
  const auto* stack = modules.Find<IntWindow>();
  // Without a window stack there is nothing to compare with, and the shop counts as properly open.
  return show_ && stack && !stack->IsOpen(kWindow);
}

void PortShop::Show(const std::string& argument) {
  engine.log.Trace("port_shop -> public.Show");
  // A window that left the stack some other way leaves the shop closed all the same.
  if (WindowLeftUnclosed()) Hide();
  // A second request while the shop is open changes nothing, so the loaded values and
  // is_from_tutorial_ stay as they were.
  if (show_) return;
  LoadData();
  for (const ShopOffer& offer : content_) {
    engine.log.Trace(fmt::format("Lot: {} {} {}", offer.name, offer.currency_count, offer.price));
  }
  is_from_tutorial_ = argument == "tutorial";
  scene[kRoot].SetActive(true).SetVisible(true).SetAlpha(1);
  common.DialogWindowShow(kName);
  show_ = true;
  SetShown(true);
  // Needs show_ set and the window on the stack: without the first it returns at once, without the
  // second it hides the shop. It runs before SetShopValues so that the free offer's new price is
  // among the values written.
  checkFreeEnergy();
  SetShopValues();
}

void PortShop::SetShown(bool shown) const {
  port_common.shop_shown = shown;
  port_common.SetWindowUnderBars(kName, shown);
}

void PortShop::Open() {
  SccButtonDown(port_common.GetShopPage());
  // The requested page serves one opening only; the next one starts on the coins unless a page is
  // set again.
  port_common.SetShopPage(ShopPage::kCoins);
}

void PortShop::LoadData() {
  const PhoneBridge& bridge = engine.platform.bridge;
  // Three sources are laid over content_ in turn, and a later one wins: the coin table, the
  // store's products, then the energy conversions. A row that none of them names keeps what it
  // had.
  const std::map<std::string, int> coins_info = bridge.CoinsInfo();
  for (ShopOffer& offer : content_) {
    const auto found = coins_info.find(offer.name);
    if (found == coins_info.end()) continue;
    // An energy offer's number there is its price; what it gives comes from the conversion below.
    if (IsEnergyOffer(offer.name)) {
      offer.price = std::to_string(found->second);
    } else {
      offer.currency_count = found->second;
    }
  }
  for (const StoreProduct& product : bridge.StoreProducts()) {
    auto row = std::ranges::find(content_, product.name, &ShopOffer::name);
    if (row == content_.end()) continue;
    row->product_id = product.product_id;
    row->title = product.title;
    row->description = product.description;
    row->price = product.price;
    row->currency = product.currency;
    row->price_value = product.price_value;
    row->currency_count = product.currency_count;
  }
  const std::vector<EnergyConversion> conversions = bridge.ConversionInfo();
  for (std::size_t k = 0; k < conversions.size(); ++k) {
    // Conversions carry no name and are matched by their place in the list: the first one belongs
    // to "energy_1".
    auto row = std::ranges::find(content_, "energy_" + std::to_string(k + 1), &ShopOffer::name);
    if (row == content_.end()) continue;
    row->currency_count = conversions[k].amount;
    row->price = std::to_string(conversions[k].cost);
    engine.log.Trace(
        fmt::format("Lot Info: {} for {} coins id: {}", conversions[k].amount, conversions[k].cost, k + 1));
  }
}

void PortShop::SetShopValues() {
  for (int slot = 1; slot <= shop::kSlots; ++slot) {
    const auto row = std::ranges::find(content_, slot, &ShopOffer::id);
    if (row == content_.end()) continue;
    scene[shop::LotCount(slot)].SetLiteralText(std::to_string(row->currency_count));
    scene[shop::LotPrice(slot)].SetLiteralText(row->price);
    if (shop::IsEnergySlot(slot))
      port_common.SetObjectsCentered({shop::LotPriceIcon(slot), shop::LotPrice(slot)}, kIconGap);
    port_common.SetButtonWidth(shop::LotButton(slot));
    FitCount(slot);
    BindOffer(slot);
  }
  // Runs last, so that what the hook puts into the slots is not overwritten by the values above.
  Invoke(rewrite_hook_);
}

void PortShop::FitCount(int slot) const {
  port_common.SetObjectsCentered({shop::LotCount(slot), shop::LotCountIcon(slot)}, kIconGap);
}

void PortShop::BindOffer(int slot) {
  const auto row = std::ranges::find(content_, slot, &ShopOffer::id);
  if (row == content_.end()) return;
  // The name is copied into the handler, so a press does not depend on the row that was found
  // here.
  scene[shop::LotPress(slot)].On(Event::kPress, [this, name = row->name] { MouseDown(name); });
}

void PortShop::checkFreeEnergy() {
  // As this runs every second during the countdown, it also notices a window that left the stack
  // without closing the shop.
  if (WindowLeftUnclosed()) Hide();
  if (!show_) return;
  const PhoneBridge& bridge = engine.platform.bridge;
  ShopOffer& free = content_[shop::kFreeSlot - 1];
  const std::string button = shop::LotButton(shop::kFreeSlot);
  const Obj press = scene[shop::LotPress(shop::kFreeSlot)];
  if (bridge.IsFreeEnergyReady()) {
    free.price = "FREE";
    port_common.SetButtonColor(button, ButtonColor::kGreen);
    press.SetInput(true);
    port_common.SetButtonWidth(button);
    // Writes the new price into the slot. No timer is started on this path, so the checks end once
    // the offer is ready.
    SetShopValues();
    return;
  }
  if (rewrite_hook_) return Invoke(rewrite_hook_);  // The countdown keeps off an offer that a tutorial holds.
  free.price = CountdownText(bridge.SecondsToFreeEnergy());
  scene[shop::LotPrice(shop::kFreeSlot)].SetLiteralText(free.price);
  press.SetInput(false);
  port_common.SetButtonColor(button, ButtonColor::kGray);
  port_common.SetButtonWidth(button);
  scene[shop::kFreeTicker].StartTimer(1, [this] { checkFreeEnergy(); });
}

void PortShop::SccButtonDown(ShopPage page) {
  SetShopButtonsState(page);
  SetScrollPosition(page == ShopPage::kEnergy ? kEnergyPage : 0);
}

void PortShop::SetShopButtonsState(ShopPage page) const {
  const bool energy = page == ShopPage::kEnergy;
  const float energy_tab = energy ? kLitTab : kDimTab;
  const float coins_tab = energy ? kDimTab : kLitTab;
  scene[kEnergyTab].SetColor({energy_tab, energy_tab, energy_tab});
  scene[kCoinsTab].SetColor({coins_tab, coins_tab, coins_tab});
  scene[kTitle].SetText(energy ? "str_port_shop_title" : "str_port_shop_title_coins");
}

const ShopOffer* PortShop::Find(const std::string& name) const {
  const auto row = std::ranges::find(content_, name, &ShopOffer::name);
  return row == content_.end() ? nullptr : &*row;
}

bool PortShop::IsLocked() const { return scene[kInputLock].Input(); }

void PortShop::Lock(bool locked) {
  scene[kInputLock].SetInput(locked);
  engine.log.Trace(locked ? "port_shop input OFF" : "port_shop input ON");
  // Unlocking also ends the wait, so a purchase that has been answered is not failed later by the
  // timeout.
  if (!locked) {
    pending_.reset();
    scene[kPurchaseWait].Stop().SetEndCallback({});
  }
}

void PortShop::MouseDown(const std::string& name) {
  PhoneBridge& bridge = engine.platform.bridge;
  const bool coin_pack = !IsEnergyOffer(name) && !IsFreeOffer(name);
  // Returns before the lock is set, since no answer would come to lift it.
  if (coin_pack && !bridge.IsStoreReachable()) return;
  Lock(true);
  if (IsEnergyOffer(name)) {
    const ShopOffer* offer = Find(name);
    // Coins equal to the price are enough: 60 pay for an offer of "60", 59 do not. The refusal is
    // settled here without asking the phone, and CallPurchaseFailItem lifts the lock again.
    if (!offer || bridge.Coins() < CoinPrice(offer->price)) {
      CallPurchaseFailItem(name);
      common.DialogWindowShow(MessageBoxDialog::kName, kNotEnoughCoins);
      return;
    }
  }
  pending_ = name;
  // A purchase that the phone never answers must not leave the shop locked for good.
  scene[kPurchaseWait].StartTimer(kPurchaseTimeout, [this, name] {
    engine.log.Trace("port_shop: no answer for " + name);
    CallPurchaseFailItem(name);
  });
  // Comes after the lock and the wait are set, so that even an answer given during this call finds
  // both in place to be lifted.
  bridge.Buy(name, OfferNumber(name));
}

void PortShop::OnPurchase(const std::string& name, bool succeeded) {
  if (succeeded) {
    CallPurchaseItem(name);
  } else {
    CallPurchaseFailItem(name);
  }
}

void PortShop::CallPurchaseItem(const std::string& name) {
  engine.log.Trace("CallPurchaseItem->itemName:" + name);
  PhoneBridge& bridge = engine.platform.bridge;
  if (IsFreeOffer(name)) {
    if (name == "free_tutorial") SetShopValues();
    bridge.TakeFreeEnergy();
    // Taking the free energy changes whether it is ready, so the button is brought up to date at
    // once.
    checkFreeEnergy();
  }
  ReportPurchase(name, "success", "");
  if (port.inDevices() && !IsEnergyOffer(name) && !IsFreeOffer(name)) {
    if (const ShopOffer* offer = Find(name)) {
      std::string currency = offer->price;
      const std::string value = fmt::format("{}", offer->price_value);
      // What is left of the price without its number is the currency: "4.99$" with a value of 4.99
      // leaves "$". A price that does not contain the number in this form is sent whole.
      if (const std::size_t at = currency.find(value); at != std::string::npos)
        currency.erase(at, value.size());
      const PhoneBridge::Parameters record = {
          {"coins_change_count", "+" + std::to_string(offer->currency_count)},
          {"coins_change_source", "shop"},
          {"coins_new_count", std::to_string(bridge.Coins())},
          {"money_spent", value},
          {"money_currency", currency},
          {"lot_name", offer->title},
          {"lot_id", offer->product_id}};
      // The record is filled in now and copied, so the balance it reports is the one at the
      // purchase, not the one half a second later.
      port.callFuncTimer(kReportDelay, [&bridge, record] { bridge.SendAnalytics("Coins", record); });
    }
  }
  Lock(false);
}

void PortShop::CallPurchaseFailItem(const std::string& name) {
  engine.log.Trace("CallPurchaseFailItem->itemName:" + name);
  ReportPurchase(name, "failed", IsEnergyOffer(name) ? "lack_of_coins" : "payment_error");
  Lock(false);
  // Lantern oil that the coins cannot pay says so on its own; a store's refusal or silence would otherwise
  // pass without a word.
  if (!IsEnergyOffer(name)) common.DialogWindowShow(MessageBoxDialog::kName, kPurchaseFailed);
}

void PortShop::ReportPurchase(const std::string& name, const std::string& status,
                              const std::string& fail_cause) {
  if (!port.inDevices()) return;
  PhoneBridge::Parameters record = {{"open_type", "click_lot"}, {"click_lot", name}, {"status", status}};
  if (!fail_cause.empty()) record.emplace_back("fail_cause", fail_cause);
  PhoneBridge& bridge = engine.platform.bridge;
  port.callFuncTimer(kReportDelay, [&bridge, record] { bridge.SendAnalytics("ShopAction", record); });
}

void PortShop::BtnCloseDown() {
  PhoneBridge& bridge = engine.platform.bridge;
  if (port.inDevices()) bridge.SendAnalytics("ShopAction", {{"open_type", "closed"}});
  // A player who has finished no shop tutorial and has free energy waiting is led to the tutorial,
  // and the shop stays open beneath it.
  if (bridge.FinishedShopTutorials() == 0 && bridge.IsFreeEnergyReady()) {
    bridge.OpenPanel("tutorial", "show", 1);
    return;
  }
  Hide();
}

void PortShop::Hide() {
  // Cleared first, which also ends the free offer's countdown: its next check finds the shop
  // closed and starts no further timer.
  show_ = false;
  SetShown(false);
  scene[kRoot].SetInput(false);
  common.DialogWindowHide(kName);
  if (!is_from_tutorial_) return;
  // Cleared before the bars are sent away, so that only the closing of a shop opened from the
  // tutorial hides them.
  is_from_tutorial_ = false;
  PhoneBridge& bridge = engine.platform.bridge;
  bridge.OpenPanel("energy_panel", "hide", 0);
  bridge.OpenPanel("coins_panel", "hide", 0);
}

}  // namespace sb
