#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/carried_piece.h"
#include "game/script/mini_game.h"
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"

namespace sb {

// The town's gifts go back under the tall spruce in the park: five boxes onto the five spots that their
// shapes have left in the snow, then each box's bow, then its label, in the colour of its ribbon. Pieces
// are dragged from the sledge; one dropped anywhere else goes back to it. It is its own view.
class PlacingGiftsExt : public MiniGame<GiftRules>, PuzzleView<GiftRules> {
 public:
  static constexpr char kName[] = "mg_placinggiftsext";
  static inline const PlaceFacts kFacts = {.exits = {{"catstownparkext"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;

  PuzzleView<GiftRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void ShowRefusal(const Board& board, const Move& move, Callback done) override;

  CarriedPiece Carried(const std::string& piece) const;
  void StartDrag(int phase, const std::string& piece);
  void Drop(int phase, int number, const std::string& piece);
  void Rest(int phase, const std::string& piece);
};

}  // namespace sb
