#pragma once

#include <string>
#include <vector>

#include "game/port/panels/port_module.h"

namespace sb {

// `port_coins_panel`: the bar at the top of a phone's screen with the coin balance. A press opens the shop
// on its coins page.
class PortCoinsPanel : public PortModule {
 public:
  static constexpr char kName[] = "port_coins_panel";
  static constexpr char kPath[] = "assets/levels/common/port/coins_panel/mod_port_coins_panel";
  static constexpr char kPanel[] = "obj_coins_panel";

  using PortModule::PortModule;

  void Init() override;
  void Destroy() override;
  void Show(const std::string& argument) override;
  void Hide() override;
  void OnBarRestChanged() override;
  void OnCoinsChanged() override { Update(); }

  void MouseDown();
  bool GetShowState() const;
  // The balance again 0.3 s later, while the panel is shown.
  void Update();

 private:
  // Where across the bar rests now.
  float RestX() const;
  void Fill() const;
  void OnPause();

  bool show_ = false;
  std::vector<Subscription> pause_listening_;
};

}  // namespace sb
