#include "game/port/panels/port_energy_panel.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/messages.h"
#include "engine/platform/phone_bridge.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kWrapper[] = "obj_energy_panel_wrapper";
constexpr char kText[] = "txt_energy_panel";
constexpr char kFill[] = "grd_energy_panel_3_fill";
constexpr char kShine[] = "grd_energy_panel_3_shine";
constexpr char kTimerNode[] = "obj_timer_autoincriment";
constexpr char kTimerText[] = "txt_timer_autoincriment";
constexpr char kTicker[] = "tmr_timer_autoincriment";
constexpr float kDepth = 8;
// The countdown hangs under the bar; while the bar clears a window it sits at the bar's right end instead,
// level with it, where it covers no window's frame and, below the window, stays on screen. It comes and goes
// where it stands: a slide would carry it across the bar's number.
constexpr Vec2 kTimerUnderBar{-38, 48};
constexpr Vec2 kTimerBesideBar{204, 0};
constexpr float kShineWidth = 13;
constexpr float kTickSeconds = 1;

}  // namespace

float PortEnergyPanel::FillWidth(int energy, int max_energy) {
  if (max_energy <= 0) return 0;
  return std::min(kFullWidth, static_cast<float>(energy) / static_cast<float>(max_energy) * kFullWidth);
}

std::string PortEnergyPanel::CountdownText(int seconds) {
  const int t = std::max(0, seconds);
  return fmt::format("{:02}:{:02}", t / 60, t % 60);
}

void PortEnergyPanel::Init() {
  HangUnderPortRoot(kWrapper, kDepth, "port_energy_panel Init not obj port_common");
  scene[kPanel].SetZ(kDepth);
  show_ = show_timer_ = false;
  max_energy_ = engine.platform.bridge.MaxEnergy();
  scene[kPanel].On(Event::kPress, [this] { MouseDown(); });
  FitToScreen(kWrapper);
  Listen<Event_Pause_Show>([this](const auto&) { OnPauseShow(); });
  Listen<Event_Application_Paused>([this](const auto&) { OnPauseShow(); });
}

// Unlike the phone's energy messages, the pause subscriptions would outlive it otherwise.
void PortEnergyPanel::Destroy() {
  StopListening();
  pause_listening_.clear();
}

void PortEnergyPanel::Show(const std::string& /*argument*/) {
  engine.log.Trace("port_energy_panel -> public.Show");
  const Obj panel = scene[kPanel];
  panel.SetActive(true).SetVisible(true).SetAlpha(1);
  const int energy = engine.platform.bridge.Energy();
  scene[kText].SetLiteralText(std::to_string(energy));
  SetGridFiller(energy);
  if (energy >= max_energy_) {
    scene[kTimerNode].SetActive(false).SetVisible(false).SetAlpha(0);
    show_timer_ = false;
    StopTicking();
  } else {
    scene[kTimerNode].SetActive(true).SetVisible(true).SetAlpha(1).SetPos(TimerRest());
    show_timer_ = true;
  }
  panel.Animate(Prop::kPosY, PortSlide(BarHiddenY(), BarRestY()), [this] {
    show_ = true;
    SetTimerAutoIncriment();
    scene[kPanel].SetInput(true).SetActive(true).SetVisible(true);
    OnBarArrived(kPanel);
  });
}

void PortEnergyPanel::Hide() {
  show_ = false;
  scene[kPanel].SetInput(false).Animate(Prop::kPosY,
                                        PortSlide(scene[kPanel].Y(), HiddenYFrom(scene[kPanel].Y())), [this] {
                                          StopTicking();
                                          scene[kPanel].SetActive(false).SetVisible(false).SetInput(false);
                                        });
}

void PortEnergyPanel::OnBarRestChanged() {
  if (!show_) return;
  RestBar(kPanel);
  // On its way from under the bar to the bar's end it would cross the number, so it shows up at its new
  // place; one that is coming or going already goes on with that from there.
  const Obj timer = scene[kTimerNode];
  if (!timer.Visible()) return;
  timer.SetPos(TimerRest());
  if (!timer.IsAnimating(Prop::kAlpha)) timer.Animate(Prop::kAlpha, PortFade(0, 1));
}

Vec2 PortEnergyPanel::TimerRest() const { return AreBarsClearingWindow() ? kTimerBesideBar : kTimerUnderBar; }

void PortEnergyPanel::ShowTimer() {
  if (show_timer_) return;
  scene[kTimerNode]
      .SetActive(true)
      .SetVisible(true)
      .SetPos(TimerRest())
      .Animate(Prop::kAlpha, PortFade(0, 1), [this] {
        show_timer_ = true;
        SetTimerAutoIncriment();
        scene[kTimerNode].SetActive(true).SetVisible(true).SetAlpha(1);
      });
}

void PortEnergyPanel::HideTimer() {
  if (!show_timer_) return;
  const Obj timer = scene[kTimerNode];
  timer.Animate(Prop::kAlpha, PortFade(timer.Alpha(), 0), [this] {
    show_timer_ = false;
    StopTicking();
    scene[kTimerNode].SetActive(false).SetVisible(false).SetAlpha(0);
  });
}

// The phone refills a point at a time without a message, so each tick shows again what it holds; once it is
// full the countdown goes.
void PortEnergyPanel::SetTimerAutoIncriment() {
  if (!show_ || !show_timer_) return;
  const PhoneBridge& bridge = engine.platform.bridge;
  const int energy = bridge.Energy();
  scene[kText].SetLiteralText(std::to_string(energy));
  SetGridFiller(energy);
  if (energy >= max_energy_) return HideTimer();
  scene[kTimerText].SetLiteralText(CountdownText(bridge.SecondsToNextEnergy()));
  scene[kTicker].StartTimer(kTickSeconds, [this] { SetTimerAutoIncriment(); });
}

void PortEnergyPanel::StopTicking() const { scene[kTicker].Stop().SetEndCallback({}); }

void PortEnergyPanel::SetGridFiller(int energy) const {
  const float w = FillWidth(energy, max_energy_);
  const Obj fill = scene[kFill];
  const Obj shine = scene[kShine];
  for (const auto& [point, x] : {std::pair{2, w - 1}, {6, w - 1}, {3, w}, {7, w}})
    fill.SetGridPoint(point, {x, fill.GridPoint(point).y});
  for (const auto& [point, x] : {std::pair{2, w}, {6, w}, {3, w + kShineWidth}, {7, w + kShineWidth}})
    shine.SetGridPoint(point, {x, shine.GridPoint(point).y});
}

void PortEnergyPanel::Update() {
  if (!show_) return;
  port.callFuncTimer(kPortAnimTime, [this] {
    const int energy = engine.platform.bridge.Energy();
    scene[kText].SetLiteralText(std::to_string(energy));
    SetGridFiller(energy);
    StopTicking();
    // A spending from full starts the countdown, a purchase that fills the lantern ends it.
    if (energy >= max_energy_) return HideTimer();
    ShowTimer();
    SetTimerAutoIncriment();
  });
}

void PortEnergyPanel::MouseDown() { OpenShopOn(ShopPage::kEnergy); }

bool PortEnergyPanel::GetShowState() const { return show_ && scene[kPanel].Exists(); }

void PortEnergyPanel::OnPauseShow() {
  pause_listening_.clear();
  pause_listening_.push_back(
      engine.bus.Subscribe<Event_Loading_Complete>([this](const auto&) { OnPauseResume(); }));
  pause_listening_.push_back(
      engine.bus.Subscribe<Event_Application_Unpaused>([this](const auto&) { OnPauseResume(); }));
}

void PortEnergyPanel::OnPauseResume() {
  pause_listening_.clear();
  const int energy = engine.platform.bridge.Energy();
  SetGridFiller(energy);
  if (energy >= max_energy_) {
    scene[kTimerNode].SetActive(false).SetVisible(false).SetAlpha(0);
  } else {
    Update();
  }
}

}  // namespace sb
