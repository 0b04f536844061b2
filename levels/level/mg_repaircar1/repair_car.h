#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"
#include "levels/level/mg_repaircar1/wiring_view.h"

namespace sb {

// Under the delivery van's bonnet. Once the spark plug is in, the player swaps tiles two at a time; after
// every move the power flows anew, and it is the flow that wins, when it reaches the last contact in order.
class RepairCar : public MiniGame<WiringRules> {
 public:
  static constexpr char kName[] = "mg_repaircar1";
  static inline const PlaceFacts kFacts = {.exits = {{"busstop1"}}};
  using MiniGame::MiniGame;

  void Init() override;
  void Close() override;
  void Reset() override;
  void Skip() override;

 private:
  void Build() override;
  PuzzleView<WiringRules>& View() override { return view_; }
  // The flow, not the board, wins: every move ends by starting it.
  void EndMove() override;
  void FollowWinningMove() override;
  void Celebrate(Callback done) override;
  void AfterWin() override;

  void Press(int piece);
  void Hover(int piece, bool on);
  void ClearSelection();

  void StartFlow();
  void ShowWave(std::size_t index);

  WiringView view_{*this};
  std::optional<int> selected_;  // The tile raised for a swap.
  std::vector<WiringRules::Wave> waves_;
};

}  // namespace sb
