#pragma once

#include <string>

#include "game/context.h"
#include "game/interface/hud/hud_facade.h"

namespace sb {

// The operations of `interface` for collectibles, achievement notices and the secret game's panel.
class ExtrasFacade : public Service {
 public:
  using Service::Service;

  // Writes the hint rows of the jigsaw pieces and figurines.
  void ArrPuzzles();
  // Deletes the jigsaw pieces already collected, and makes the others collectable.
  void CheckPuzzles();
  // Deletes the figurines already collected.
  void CheckMorphing();
  void AchShow(const std::string& kind, const NotificationData& data);

  void PanelsgmAdd(float layer);
  void Panelsgm_Show();
  void Panelsgm_Hide();
};

}  // namespace sb
