#pragma once

#include <array>
#include <optional>

#include "game/core/place_facts.h"
#include "game/script/carried_piece.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_hotwater1/valve_rules.h"

namespace sb {

// The depot's frozen boiler. Once its three missing valves are back, the player drags each valve to the
// pipe that ends in its sign and turns the loose bends; the reward is a bucket of hot water. It is its own
// view; the valve on the pointer is no part of the board.
class HotWater : public MiniGame<ValveRules>, PuzzleView<ValveRules> {
 public:
  static constexpr char kName[] = "mg_hotwater1";
  static inline const PlaceFacts kFacts = {.exits = {{"warehousedeadend1"}}};
  using MiniGame::MiniGame;

  void Init() override;
  void Open() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;
  void EndMove() override;
  void ShowSkip() override;

  PuzzleView<ValveRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void ShowRefusal(const Board& board, const Move& move, Callback done) override;

  // A valve in the hand or on its way to a slot.
  CarriedPiece Carried(int valve) const;
  void PickUp(int valve);
  void Drop(int valve);

  bool IsFitted(int valve) const;
  void ShowFittedValves();
  void UpdateLamps();
  void SetLamps(int valve, bool lit);
  void Pulse(Callback done);
  void TurnPipe(int pipe, Callback done = {});
  void Snap(int valve);
  // To the slot that holds it, from where it is; it lies there on arrival.
  void Travel(int valve, Callback on_arrival);

  std::array<Vec2, ValveRules::kValves> slots_{};
  std::optional<int> held_;  // The valve on the pointer.
};

}  // namespace sb
