#pragma once

#include <string>

#include "game/port/panels/port_module.h"

namespace sb {

// `port_energy_panel`: the bar at the top of a phone's screen with the energy points, a fill that follows
// them against the maximum, and while they are below it a countdown to the next point. A press opens the
// shop on its energy page.
class PortEnergyPanel : public PortModule {
 public:
  static constexpr char kName[] = "port_energy_panel";
  static constexpr char kPath[] = "assets/levels/common/port/energy_panel/mod_port_energy_panel";
  static constexpr char kPanel[] = "obj_energy_panel";
  static constexpr float kFullWidth = 120;  // Of the bar, in the panel's own units.

  using PortModule::PortModule;

  void Init() override;
  void Destroy() override;
  void Show(const std::string& argument) override;
  void Hide() override;
  void OnBarRestChanged() override;
  void OnEnergyChanged() override { Update(); }

  void ShowTimer();
  void HideTimer();
  void MouseDown();
  bool GetShowState() const;
  // Refreshes the number, the bar and the countdown 0.3 s later, while the panel is shown.
  void Update();
  // The bar's right edge for that much energy; an empty bar when the maximum is 0.
  static float FillWidth(int energy, int max_energy);
  // Minutes and seconds, "61:40" for an hour and more.
  static std::string CountdownText(int seconds);

 private:
  void SetGridFiller(int energy) const;
  // Where the countdown rests beside the bar as it rests now.
  Vec2 TimerRest() const;
  void SetTimerAutoIncriment();
  void StopTicking() const;
  void OnPauseShow();
  void OnPauseResume();

  bool show_ = false;
  bool show_timer_ = false;
  int max_energy_ = 0;
  std::vector<Subscription> pause_listening_;
};

}  // namespace sb
