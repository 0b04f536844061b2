#pragma once

#include <array>
#include <string>

#include "game/core/place_facts.h"
#include "game/script/carried_piece.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_bell2/casting_rules.h"

namespace sb {

// The kiosk's workbench, where the player casts a new bell from the cracked old one and a silver ingot:
// the stove, the ladle, the box of braces, the mould, the pours and the quench, each a click or a drag. It
// is its own view: each step plays its clip on the way to the new board.
class Bell : public MiniGame<CastingRules>, PuzzleView<CastingRules> {
 public:
  static constexpr char kName[] = "mg_bell2";
  static inline const PlaceFacts kFacts = {.exits = {{"kiosk2"}}};
  using MiniGame::MiniGame;

  void Init() override;
  void PreOpen() override;

 private:
  void Build() override;
  void AfterWin() override;

  PuzzleView<CastingRules>& View() override { return *this; }
  void Show(const Board& board) override;
  // A reset's or a skip's: the bench fades to black and back, and is laid out at black.
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void ShowRefusal(const Board& board, const Move& move, Callback done) override;

  void BindDrags();
  void BindLadleCarrier();
  void LiftLadle();
  void CarryLadle() const;
  // Plays a step's clip, then lays out the new board and ends the move.
  void PlayStep(const std::string& animation, const std::string& clip, const std::string& sound,
                const Board& to, Callback done, Callback extra = {});
  void DropLadle();
  void SetDownLooseLadle();
  void DropKey();
  void DropMetal(const std::string& item, Move move, bool blocked, const std::string& blocked_remark,
                 const std::string& remark);
  void CarryBrace(int brace);
  void DropBrace(int brace);
  void ReturnBrace(int brace);
  void DropTongs();
  void PourOut();
  void ShowPour(const Board& from, const Board& to, Callback done);
  void ShowQuench(Callback done);
  // A piece on the bench as the hand carries it.
  CarriedPiece Carried(const std::string& item) const;
  void Miss(const std::string& item, const std::string& remark = "");
  void GlowFire();
  void ShowRefill();
  void FadeAndShow(const Board& to, Callback done);

  bool fire_animate_ = false;
  // Where each brace's zone lies in the box, for the brace to go back into after a drag.
  std::array<Vec2, 2> brace_zone_homes_{};
};

}  // namespace sb
