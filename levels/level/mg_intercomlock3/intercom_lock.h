#pragma once

#include <array>
#include <optional>

#include "game/core/place_facts.h"
#include "game/script/carried_piece.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_intercomlock3/tablet_rules.h"

namespace sb {

// The intercom beside the house's front door. Someone has put its ten name tablets back in the wrong
// sockets; the player drags a tablet onto another to swap the two, and a lamp above the grille answers
// every press and every drop, green once each tablet sits by its own number and the door lets go. It is
// its own view; the tablet on the pointer is no part of the board.
class IntercomLock : public MiniGame<TabletRules>, PuzzleView<TabletRules> {
 public:
  static constexpr char kName[] = "mg_intercomlock3";
  static inline const PlaceFacts kFacts = {.exits = {{"outsideentrance3"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;
  void EndMove() override;
  void FollowWinningMove() override;

  PuzzleView<TabletRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void PickUp(int tablet);
  void Drop(int tablet);

  // Green over a solved board, else red.
  void Light(bool solved);
  void Pulse(Callback done);
  // Every tablet to the socket that holds it, in a straight line; `done` when the last arrives.
  void Travel(Callback done);
  // A tablet in the hand or on its way to a socket.
  CarriedPiece Carried(int tablet) const;

  std::array<Vec2, TabletRules::kTablets> sockets_{};
  std::optional<int> held_;  // The tablet on the pointer.
};

}  // namespace sb
