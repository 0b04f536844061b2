#pragma once

#include <optional>
#include <string>

#include "game/context.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"

namespace sb {

// The look of the van's wiring board: where the tiles lie, their highlights, and the lit wires.
class WiringView : public Service {
 public:
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kLightTime = 0.1f;
  static constexpr float kPulseTime = 1;
  using Service::Service;

  static std::string Picture(int piece);

  void Place(const WiringRules::Board& board);
  // Slides the tiles that lie elsewhere to their cells.
  void Slide(const WiringRules::Board& board);
  void Pulse(const WiringRules::Board& board);

  void Hover(int piece, bool on);
  void Raise(int piece, bool raised);

  // The first contact is lit whatever `power` says.
  void ShowPower(const WiringRules::Power& power, std::optional<float> seconds = kLightTime);

 private:
  WiringRules::Board shown_{};
};

}  // namespace sb
