#pragma once

#include <optional>

#include "game/script/mini_game.h"
#include "levels/level/mg_defrost2/ring_rules.h"

namespace sb {

// The frozen sign of the tailor's door: its round picture lies in sixteen pieces on two turning rings of
// frost, and the player turns the rings until each piece stands upright before its place, then sets it.
class Defrost : public MiniGame<RingRules> {
 public:
  static constexpr char kName[] = "mg_defrost2";
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Redraw() override;
  void Celebrate(Callback done) override;

  void PressRing(int ring, Vec2 cursor);
  void PressPiece(int piece);
  void HoverRing(int ring, bool over, Vec2 cursor);
  void HoverPiece(int piece, bool over);

  // Puts the pieces of one ring where the board has them, at once.
  void PlacePieces(int ring);
  void ShowRing(int ring, std::optional<float> seconds);
  void ShowWrongPress(int piece);
  // The inner ring turns until it is whole; then the outer pieces take their turn.
  void GateRings();
  void ShowArrow(int ring, Vec2 cursor);
  void HideArrows();
};

}  // namespace sb
