#pragma once

#include <string>

#include "game/context.h"

namespace sb {

class PlaceModule;

// The ending of a hidden-object scene, in two halves: the last find shows the completion dialog and
// saves the win; closing the dialog raises the win step and leaves the scene.
class HoCompletion : public Service {
 public:
  using Service::Service;

  void DialogHo_Show();
  void DialogHo_Hide();
  // The panel's hint found nothing to point at. `param` is "taskpanel" or "".
  void HoHint_NoObjects(const std::string& param = "");

  // Each replaces the standard behaviour once.
  Callback DialogHo_Show_Custom;
  Callback DialogHo_Hide_Custom;

 private:
  bool RunOwnHoEnding(const PlaceModule& place);
  std::string WonSceneName(const PlaceModule& place) const;

  std::string miniho_inv_;  // The mini scene just won inside a compound item.
};

}  // namespace sb
