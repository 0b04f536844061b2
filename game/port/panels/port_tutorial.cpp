#include "game/port/panels/port_tutorial.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/port_shop.h"
#include "game/port/panels/shop_slots.h"

namespace sb {
namespace {

constexpr char kRoot[] = "port_tutorial";
constexpr char kBackdrop[] = "spr_port_tutorial_back";
constexpr char kWindow[] = "grd_port_tutorial_window";
constexpr char kText[] = "txt_port_tutorial_text";
constexpr char kIcon[] = "spr_port_tutorial_icon";
constexpr char kButtonText[] = "txt_port_tutorial_button";
constexpr char kButtonName[] = "port_tutorial_button";
constexpr char kCoinIcon[] = "assets/levels/common/port/bar_panel/coin_icon";
constexpr char kEnergyIcon[] = "assets/levels/common/port/tutorial/icon_energy";
constexpr float kDepth = 7;
constexpr float kDimmed = 0.5f;

constexpr float kButtonHeight = 70;
constexpr float kIconHeight = 35;
constexpr float kMargin = 15;
constexpr float kCorner = 64;
constexpr float kBottomInset = 92;

struct TutorialRow {
  Vec2 place;         // Of the note's top right corner.
  const char* arrow;  // Null for none.
  int next_tutorial;  // 0 for none.
  bool need_block;
  bool need_button;
  Vec2 window_size;
  bool over_shop;  // It speaks of the shop's free energy, and not of what the last refusal cost.
};
// Over the shop the note lies on the numbers and buttons of the two locked energy offers, beside the free
// one that its arrow shows, and leaves the shop's title and the offers' names and pictures to be read.
constexpr Vec2 kOverShopPlace{321, 128};
constexpr Vec2 kOverShopSize{510, 165};
constexpr TutorialRow kRows[] = {
    {kOverShopPlace, "spr_port_tutorial_arrow_shop", 0, false, false, kOverShopSize, true},
    {{226, -40}, "spr_port_tutorial_arrow_bar", 4, true, true, {496, 220}, false},
    {{226, -40}, nullptr, 0, true, true, {500, 220}, false},
    {kOverShopPlace, "spr_port_tutorial_arrow_shop", 0, false, false, kOverShopSize, true},
};
constexpr const char* kArrows[] = {"spr_port_tutorial_arrow_shop", "spr_port_tutorial_arrow_bar"};

const TutorialRow* RowOf(int tutorial) {
  return tutorial >= 1 && tutorial <= 4 ? &kRows[tutorial - 1] : nullptr;
}

std::string FreeOfferPress() { return shop::LotPress(shop::kFreeSlot); }

int ToNumber(const std::string& text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

void PortTutorial::Init() {
  HangUnderPortRoot(kRoot, kDepth, "port_tutorial Init not obj port_common");
  show_ = false;
  // The text grows downwards from under the icon, and the button follows it.
  scene[kText].SetAlign(TextAlign::kCenter, TextAlign::kStart);
  scene[kClose].On(Event::kPress, [this] { MouseDown(); });
  FitToScreen("obj_port_tutorial_wrapper", kBackdrop);
  if (engine.platform.bridge.IsEnergyGiftWaiting()) HoldShop(4);
}

void PortTutorial::Show(const std::string& argument) {
  const int number = ToNumber(argument);
  PhoneBridge& bridge = engine.platform.bridge;
  const TutorialRow* row = RowOf(number);
  if (!row || bridge.FinishedShopTutorials() >= number) {
    engine.log.Trace("[PORT TUTORIAL] all tutorial completed");
    return;
  }
  // A tutorial over another gives back the shop that one held. The panels stay on the open-shop action,
  // which is what gives them back: the gift that follows a lack of energy is reached through them.
  if (current_ != 0) ReleaseShop();
  current_ = number;
  engine.log.Trace("port_tutorial -> public.Show");

  const bool coins = !row->over_shop && port_common.GetShopPage() == ShopPage::kCoins;
  const std::string text = "str_port_tutorial_" + std::to_string(number);
  scene[kText].SetText(number == 3 && coins ? text + "_coins" : text);
  scene[kButtonText].SetText(coins ? "str_port_tutorial_button_coins" : "str_port_tutorial_button");
  scene[kIcon].SetRes(coins ? kCoinIcon : kEnergyIcon);
  scene["obj_port_tutorial_note"].SetPos(row->place);
  SetTutorialWindow();
  for (const char* arrow : kArrows) scene[arrow].SetVisible(row->arrow && std::string(row->arrow) == arrow);
  if (row->need_button) port_common.SetButtonWidth(kButtonName);
  scene[kButton].SetInput(row->need_button).SetVisible(row->need_button).SetActive(row->need_button);
  scene[kBackdrop].SetInput(row->need_block).SetVisible(row->need_block).SetActive(row->need_block);

  scene[kRoot].SetActive(true).SetVisible(true).Animate(
      Prop::kAlpha, Tween(0, 1, kPortAnimTime, Ease::kOut), [this] {
        show_ = true;
        scene[kRoot].SetInput(true).SetActive(true).SetVisible(true);
      });
  if (row->over_shop) {
    StageOverShop();
  } else {
    StageOverPanels();
  }
}

void PortTutorial::LockShop(bool locked) const {
  const float tint = locked ? kDimmed : 1;
  for (int slot = 1; slot <= shop::kSlots; ++slot) {
    if (slot == shop::kFreeSlot) continue;
    scene[shop::Lot(slot)].SetColor({tint, tint, tint}).SetInput(!locked);
  }
  scene["obj_shop_button_close"].SetColor({tint, tint, tint}).SetInput(!locked);
  scene["obj_shop_button_coins"].SetInput(!locked);
  scene["obj_shop_button_energy"].SetInput(!locked);
  if (auto* shop = modules.Find<PortShop>()) shop->SetDragAllowed(!locked);
}

void PortTutorial::PaintGift() const {
  const std::optional<int> gift = engine.platform.bridge.EnergyGift();
  scene[shop::kFreeTicker].Stop().SetEndCallback({});
  scene[shop::LotCount(shop::kFreeSlot)].SetLiteralText(std::to_string(gift.value_or(kDefaultGift)));
  if (const auto* open = modules.Find<PortShop>()) open->FitCount(shop::kFreeSlot);
  scene[shop::LotPrice(shop::kFreeSlot)].SetLiteralText("FREE");
  port_common.SetButtonColor(shop::LotButton(shop::kFreeSlot), ButtonColor::kGreen);
  port_common.SetButtonWidth(shop::LotButton(shop::kFreeSlot));
  scene[shop::LotPress(shop::kFreeSlot)].SetInput(true);
  engine.platform.bridge.SetEnergyGiftWaiting(true);
}

void PortTutorial::StageOverShop() { HoldShop(current_); }

void PortTutorial::HoldShop(int tutorial) {
  auto* shop = modules.Find<PortShop>();
  if (!shop) return;
  if (!free_offer_press_) free_offer_press_ = scene[FreeOfferPress()].GetHandler(Event::kPress);
  const Handler kept = *free_offer_press_;
  const auto hold = [this, tutorial, kept] {
    LockShop(true);
    if (tutorial == 4) PaintGift();
    scene[FreeOfferPress()].On(Event::kPress, [this, tutorial, kept](const PointerEvent& event) {
      if (tutorial == 4) {
        if (auto* open = modules.Find<PortShop>()) open->MouseDown("free_tutorial");
      } else if (kept) {
        kept(event);
      }
      ReleaseShop();
      Hide();
    });
  };
  // The list turns to the energy part under the title and tabs it has.
  shop->SetScrollPosition(PortShop::kEnergyPage);
  hold();
  // Applied again after each rewrite of the shop, which would otherwise give the offer its own press back.
  // An opening of the held shop turns it to the page it was asked for; with its tabs and list locked, the
  // held offer must stay in view, with the energy page's title and tabs, or nothing there could be pressed.
  shop->SetRewriteHook([this, hold] {
    if (auto* open = modules.Find<PortShop>()) open->ShowEnergyPage();
    hold();
  });
}

void PortTutorial::StageOverPanels() {
  PhoneBridge& bridge = engine.platform.bridge;
  bridge.OpenPanel("energy_panel", "show", 0);
  bridge.OpenPanel("coins_panel", "show", 0);
  if (!energy_panel_press_) energy_panel_press_ = scene[PortEnergyPanel::kPanel].GetHandler(Event::kPress);
  if (!coins_panel_press_) coins_panel_press_ = scene[PortCoinsPanel::kPanel].GetHandler(Event::kPress);
  for (const char* press : {PortEnergyPanel::kPanel, PortCoinsPanel::kPanel, kButton})
    scene[press].On(Event::kPress, [this] { OpenShopFromTutorial(); });
}

void PortTutorial::OpenShopFromTutorial() {
  Hide();
  engine.platform.bridge.OpenPanelWith("shop", "show", "tutorial");
  ReportShopOpened("lack_of_energy", port_common.last_coin_event == CoinEvent::kSkip ? "skip" : "hint");
  scene[kButton].SetHandler(Event::kPress, {});
  GivePanelsBack();
}

void PortTutorial::GivePanelsBack() {
  if (energy_panel_press_) scene[PortEnergyPanel::kPanel].SetHandler(Event::kPress, *energy_panel_press_);
  if (coins_panel_press_) scene[PortCoinsPanel::kPanel].SetHandler(Event::kPress, *coins_panel_press_);
  energy_panel_press_.reset();
  coins_panel_press_.reset();
}

void PortTutorial::ReleaseShop() {
  if (auto* shop = modules.Find<PortShop>()) {
    shop->SetRewriteHook({});
    LockShop(false);
    if (free_offer_press_) {
      shop->SetShopValues();
      shop->Update();
    }
  }
  free_offer_press_.reset();
}

void PortTutorial::Hide() {
  show_ = false;
  scene[kRoot].SetInput(false);
  PhoneBridge& bridge = engine.platform.bridge;
  if (current_ == 4) bridge.SetFinishedShopTutorials(2);
  if (current_ == 1) bridge.SetFinishedShopTutorials(1);
  // What a note took over comes back only through the one thing it asks for, however the note is put
  // away: a note over the shop holds it until its offer is pressed, one over the game leaves the panels
  // opening the shop until one of them is pressed, and the first lack of energy still leads to the gift.
  const int ending = current_;
  scene[kRoot].Animate(Prop::kAlpha, Tween(1, 0, kPortAnimTime, Ease::kOut), [this, ending] {
    scene[kRoot].SetActive(false).SetVisible(false).SetInput(false);
    if (current_ != ending) return;  // Another tutorial has begun meanwhile.
    const TutorialRow* row = RowOf(ending);
    if (row && row->next_tutorial != 0) {
      Show(std::to_string(row->next_tutorial));
    } else {
      current_ = 0;
    }
  });
}

bool PortTutorial::VeilsTheGame() const {
  const TutorialRow* row = RowOf(current_);
  return show_ && row && row->need_block;
}

Vec2 PortTutorial::SetTutorialWindow() {
  const TutorialRow* row = RowOf(current_);
  const Vec2 least = row ? row->window_size : Vec2{500, 220};
  const Obj text = scene[kText];
  Vec2 text_size;
  float text_y = 0;
  const bool stored = port.topParentIsStorage(kText);
  const std::string parent = text.Parent();
  if (stored) text.AttachTo(kPortDialogRoot);
  text_size = text.DrawSize();
  text_y = text.Y();
  if (stored) text.AttachTo(parent);

  const float button_height = row && row->need_button ? kButtonHeight : 0;
  const float width = std::max(least.x, text_size.x);
  const float height = std::max(least.y, text_size.y + button_height + kIconHeight + 4 * kMargin);
  // The middle of the frame, which keeps its right edge and grows to the left.
  const float x = kCorner - width / 2;
  text.SetX(x);
  scene[kIcon].SetX(x);
  scene["obj_port_tutorial_button"].SetPos({x, text_y + text_size.y + kMargin + button_height / 2});

  const float l = width - kCorner;
  const float b = height - kBottomInset;
  const Obj frame = scene[kWindow];
  const auto place = [&frame](int point, std::optional<float> px, std::optional<float> py) {
    const Vec2 at = frame.GridPoint(point);
    frame.SetGridPoint(point, {px.value_or(at.x), py.value_or(at.y)});
  };
  place(0, -l, {});
  place(4, -l, {});
  place(1, -l + kCorner, {});
  place(5, -l + kCorner, {});
  place(8, -l, b - kIconHeight);
  place(9, -l + kCorner, b - kIconHeight);
  place(10, {}, b - kIconHeight);
  place(11, {}, b - kIconHeight);
  place(12, -l, b);
  place(13, -l + kCorner, b);
  place(14, {}, b);
  place(15, {}, b);
  return {width, height};
}

}  // namespace sb
