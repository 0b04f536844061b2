#include "game/port/panels/port_coins_panel.h"

#include <algorithm>

#include "engine/messages.h"
#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"

namespace sb {
namespace {

constexpr char kWrapper[] = "obj_coins_panel_wrapper";
constexpr char kText[] = "txt_coins_panel";
constexpr char kFill[] = "grd_coins_panel_3_fill";
constexpr char kShine[] = "grd_coins_panel_3_shine";
constexpr float kDepth = 8;
// Across from the energy bar, from the field's centre. Raised above a window, the bar stands further in: up
// there it would otherwise cover the main menu's settings gear in the top right corner.
constexpr float kShownX = 330;
constexpr float kRaisedX = 270;
// Beside an open close-up the bar stands this far clear of the frame's close button, and never further out
// than where it still shows whole at the edge of what the screen shows.
constexpr float kButtonGap = 10;
constexpr float kScreenMargin = 6;

}  // namespace

void PortCoinsPanel::Init() {
  HangUnderPortRoot(kWrapper, kDepth, "port_coins_panel Init not obj port_common");
  scene[kPanel].SetZ(kDepth);
  show_ = false;
  Listen<Event_Pause_Show>([this](const auto&) { OnPause(); });
  Listen<Event_Application_Paused>([this](const auto&) { OnPause(); });
  scene[kPanel].On(Event::kPress, [this] { MouseDown(); });
  FitToScreen(kWrapper);
}

void PortCoinsPanel::Destroy() {
  StopListening();
  pause_listening_.clear();
}

void PortCoinsPanel::Show(const std::string& /*argument*/) {
  const Obj panel = scene[kPanel];
  panel.SetActive(true).SetVisible(true).SetAlpha(1);
  scene[kText].SetLiteralText(std::to_string(engine.platform.bridge.Coins()));
  Fill();
  panel.SetX(RestX());
  panel.Animate(Prop::kPosY, PortSlide(BarHiddenY(), BarRestY()), [this] {
    show_ = true;
    scene[kPanel].SetInput(true);
    OnBarArrived(kPanel);
  });
}

void PortCoinsPanel::Hide() {
  show_ = false;
  scene[kPanel].SetInput(false).Animate(Prop::kPosY,
                                        PortSlide(scene[kPanel].Y(), HiddenYFrom(scene[kPanel].Y())),
                                        [this] { scene[kPanel].SetActive(false).SetVisible(false); });
}

// Beside an open close-up the bar keeps its height, level with the energy bar and below the remarks' strip,
// and steps aside from the frame's close button: to its right where the screen shows room for it there,
// else to its left, over the frame's top edge, where a screen of the field's own width still has room.
float PortCoinsPanel::RestX() const {
  if (AreBarsClearingWindow()) return AreBarsBelowWindow() ? kShownX : kRaisedX;
  const std::optional<float> button_right = port_common.ZoneCloseButtonRight();
  if (!button_right) return kShownX;
  const std::optional<Rect> bar = scene[kPanel].InputRect();
  const float half_width = bar ? bar->w / 2 : 0;
  const float right = *button_right - kFieldCentre.x;
  const float beside = std::max(kShownX, right + kButtonGap + half_width);
  if (beside <= engine.ApplicationWidth() / 2 - kScreenMargin - half_width) return beside;
  const std::optional<Rect> button = scene[kZoneCloseArea].InputRect();
  return right - (button ? button->w : 0) - kButtonGap - half_width;
}

void PortCoinsPanel::OnBarRestChanged() {
  if (!show_) return;
  const Obj panel = scene[kPanel];
  if (RestBar(kPanel)) {
    panel.StopAnimation(Prop::kPosX).SetX(RestX());
  } else {
    panel.Animate(Prop::kPosX, PortSlide(panel.X(), RestX()));
  }
}

// The bar stays full: only the text tells the balance.
void PortCoinsPanel::Fill() const {
  const Obj fill = scene[kFill];
  const Obj shine = scene[kShine];
  const float fill_xs[] = {119, 120, 119, 120};
  const float shine_xs[] = {120, 133, 120, 133};
  const int points[] = {2, 3, 6, 7};
  for (int i = 0; i < 4; ++i) {
    fill.SetGridPoint(points[i], {fill_xs[i], fill.GridPoint(points[i]).y});
    shine.SetGridPoint(points[i], {shine_xs[i], shine.GridPoint(points[i]).y});
  }
}

void PortCoinsPanel::Update() {
  if (!show_) return;
  port.callFuncTimer(kPortAnimTime, [this] {
    scene[kText].SetLiteralText(std::to_string(engine.platform.bridge.Coins()));
    Fill();
  });
}

void PortCoinsPanel::MouseDown() { OpenShopOn(ShopPage::kCoins); }

bool PortCoinsPanel::GetShowState() const { return show_ && scene[kPanel].Exists(); }

void PortCoinsPanel::OnPause() {
  pause_listening_.clear();
  const auto resume = [this](const auto&) {
    pause_listening_.clear();
    Fill();
    Update();
  };
  pause_listening_.push_back(engine.bus.Subscribe<Event_Loading_Complete>(resume));
  pause_listening_.push_back(engine.bus.Subscribe<Event_Application_Unpaused>(resume));
}

}  // namespace sb
