#pragma once

#include <optional>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_defrost2/ring_rules.h"

namespace sb {

// The frozen sign of the tailor's door: its round picture lies in sixteen pieces on two turning rings of
// frost, and the player turns the rings until each piece stands upright before its place, then sets it. It
// is its own view.
class Defrost : public MiniGame<RingRules>, PuzzleView<RingRules> {
 public:
  static constexpr char kName[] = "mg_defrost2";
  static inline const PlaceFacts kFacts = {.exits = {{"sewingstreet2"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;

  PuzzleView<RingRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void ShowRefusal(const Board& board, const Move& move, Callback done) override;

  void PressRing(int ring, Vec2 cursor);
  void PressPiece(int piece);
  void HoverRing(int ring, bool over, Vec2 cursor);
  void HoverPiece(int piece, bool over);

  // Puts the pieces of one ring where the board has them, at once.
  void PlacePieces(const Board& board, int ring);
  void ShowRing(const Board& board, int ring, std::optional<float> seconds);
  // The inner ring turns until it is whole; then the outer pieces take their turn.
  void GateRings(const Board& board);
  void ShowArrow(int ring, Vec2 cursor);
  void HideArrows();
};

}  // namespace sb
