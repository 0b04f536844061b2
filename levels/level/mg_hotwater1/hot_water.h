#pragma once

#include <optional>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_hotwater1/valve_rules.h"

namespace sb {

// The depot's frozen boiler. Once its three missing valves are back, the player drags each valve to the
// pipe that ends in its sign and turns the loose bends; the reward is a bucket of hot water.
class HotWater : public MiniGame<ValveRules> {
 public:
  static constexpr char kName[] = "mg_hotwater1";
  static inline const PlaceFacts kFacts = {.exits = {{"warehousedeadend1"}}};
  using MiniGame::MiniGame;

  void Init() override;
  void Open() override;

 private:
  void Build() override;
  void Redraw() override;
  void ShowIdleReset() override;
  void Celebrate(Callback done) override;
  void LayOutSolved() override;

  void PressPipe(int pipe);
  void PickUp(int valve);
  void Drop(int valve);
  void EndMoveAndLight();

  bool IsFitted(int valve) const;
  void ShowFittedValves();
  void UpdateLamps();
  void SetLamps(int valve, bool lit);
  void TurnPipe(int pipe);
  void Snap(int valve);
  void Travel(int valve, Callback on_arrival);

  std::optional<int> held_;  // The valve on the pointer.
};

}  // namespace sb
