#pragma once

#include <optional>
#include <string>

#include "game/core/place_facts.h"
#include "game/script/carried_piece.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_makesandwich3/recipe_rules.h"

namespace sb {

// The kitchen's counter, where the player makes two cold sandwiches by the recipe: butter and basil into
// the mixer, basil butter into its bowl, then for each sandwich ham, cheese and two slices of the loaf cut,
// the base buttered and the layers laid before the knife halves it. A piece dropped where the recipe does
// not want it yet goes back with a word, and the word goes once a right move follows. The sandwiches wait
// on their tray to be taken once both are cut. It is its own view: every move plays its clip and then lays
// the counter out from the board.
class MakeSandwich : public MiniGame<RecipeRules>, PuzzleView<RecipeRules> {
 public:
  static constexpr char kName[] = "mg_makesandwich3";
  static inline const PlaceFacts kFacts = {.exits = {{"kitchen3"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;

  PuzzleView<RecipeRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void BindPiece(const std::string& piece, Callback drop);
  CarriedPiece Carried(const std::string& piece) const;
  void DropOnto(const std::string& piece, const std::string& place, Move move);
  void DropKnife();
  // The answer to a drop that the recipe does not want: the piece goes back, with a word.
  void Refuse(const std::string& piece);
  void FlySideSlice(Callback done);
};

}  // namespace sb
