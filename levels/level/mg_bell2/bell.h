#pragma once

#include <string>

#include "game/script/mini_game.h"
#include "levels/level/mg_bell2/casting_rules.h"

namespace sb {

// The kiosk's workbench, where the player casts a new bell from the cracked old one and a silver ingot:
// the stove, the ladle, the box of braces, the mould, the pours and the quench, each a click or a drag.
class Bell : public MiniGame<CastingRules> {
 public:
  static constexpr char kName[] = "mg_bell2";
  using MiniGame::MiniGame;

  void Init() override;
  void PreOpen() override;

 private:
  using Move = CastingRules::Move;

  void Build() override;
  void Redraw() override;
  void AfterWin() override;

  void BindDrags();
  // Plays the step's clip with the lock held; at its end the board moves on and the move ends.
  void Play(Move move, const std::string& animation, const std::string& clip, const std::string& sound,
            Callback extra = {});
  void FinishStep(Move move, Callback extra);
  void LightStove();
  void DropKey();
  void DropLadle();
  void DropMetal(const std::string& item, Move move, bool blocked, const std::string& blocked_remark,
                 const std::string& remark);
  void DropBrace(const std::string& zone);
  void DropTongs();
  void Pour();
  void Quench();
  void Miss(const std::string& item, const std::string& remark = "");
  void RaiseItem(const std::string& item);
  void GlowFire(bool first_time);
  void ShowRefill();
  // Fades the bench to black and back, and lays out the board at black.
  void FadeAndShow();
  void ShowBoard();

  bool fire_animate_ = false;
};

}  // namespace sb
