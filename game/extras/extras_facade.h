#pragma once

#include <string>

#include "game/context.h"
#include "game/interface/hud/hud_facade.h"

namespace sb {

// The operations of `interface` that award achievements, and those for the panels of the extra levels.
class ExtrasFacade : public Service {
 public:
  using Service::Service;

  // Announces and reports an award. `data.text` is its bare name, and `data.count` its tier if it has one.
  void AchShow(const std::string& kind, NotificationData data);
  // Awards a flag achievement, once. A name that is no achievement is ignored.
  void GetAchievement(const std::string& name);

  void PanelsgmAdd(float layer);
  void Panelsgm_Show();
  void Panelsgm_Hide();

  void PanelscrAdd(float layer);
  void Panelscr_Show();
  void Panelscr_Hide();
};

}  // namespace sb
