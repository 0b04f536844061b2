#pragma once

#include <string>

#include "game/context.h"
#include "game/hints/hint_table.h"

namespace sb {

// Turns a row of the hint table into pointers: on the step's own objects when the player stands before
// them, and otherwise on the gate, exit or button that leads there. It keeps no state.
class HintDispatch : public Service {
 public:
  using Service::Service;

  // Shows a step of the walkthrough from wherever the player stands, if the energy gate allows.
  // False when nothing was shown: a teleport dialog is already up, or the energy check refused.
  bool ShowStep(const std::string& step, HintEntry row);
  // Points at the row's own objects.
  void CheckHintType(const HintEntry& row, bool in_compound = false);
  // For a row with a `zz` that is not the room on screen.
  void CheckRoomState(const HintEntry& row, const std::string& room_on_screen);
  // The button shows that it was used.
  void PlayUsedCycle();

 private:
  void RedirectToGate(HintEntry& row) const;
  bool IsInSamePlace(const HintEntry& row) const;
  void ShowInSamePlace(const HintEntry& row);
  void ShowInCompoundItem(const HintEntry& row);
  void OfferTeleport(const std::string& step, const std::string& location);
  void ShowOwnHint(const HintEntry& row);
  bool PointOutOfCloseUp();
};

}  // namespace sb
