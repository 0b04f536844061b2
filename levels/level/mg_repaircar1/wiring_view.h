#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/context.h"
#include "game/script/puzzle_view.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"

namespace sb {

// The look of the van's wiring board: where the tiles lie, their highlights, and the lit wires. Every
// change of the board cuts the power first; what flows afterwards is for the game to show.
class WiringView : public Service, public PuzzleView<WiringRules> {
 public:
  static constexpr float kMoveTime = 0.5f;
  static constexpr float kLightTime = 0.1f;
  static constexpr float kPulseTime = 1;
  using Service::Service;

  static std::string Picture(int piece);

  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  // A reset with nothing to undo pulses over the tiles.
  void ShowBoard(const Board& from, const Board& to, Callback done) override;

  void Hover(int piece, bool on);
  void Raise(int piece, bool raised);

  // The first contact is lit whatever `power` says. `done` runs when the lights have faded.
  void ShowPower(const WiringRules::Power& power, std::optional<float> seconds = kLightTime,
                 Callback done = {});

 private:
  // Slides the tiles that lie elsewhere to their cells.
  void Slide(const Board& board, Callback done);
  void Pulse(const Board& board, Callback done);

  Vec2 PositionOf(const Board& board, int piece) const;

  std::array<std::array<Vec2, WiringRules::kSize>, WiringRules::kSize> cells_{};
  bool measured_ = false;
  Board shown_{};
};

}  // namespace sb
