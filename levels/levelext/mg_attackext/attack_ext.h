#pragma once

#include <string>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/levelext/mg_attackext/route_rules.h"

namespace sb {

// The swim after the push into the park's ditch: the player paddles from stake to stake through the ice,
// steered by four arrows that offer only the ways that are open, to the bank at the far end. In the chapter
// there is no way out but through: the way back is hidden and the map locked until the bank is reached.
// Once out, the near-lake close-up of the park opens, as soon as the park is on screen. It is its own view.
class AttackExt : public MiniGame<RouteRules>, PuzzleView<RouteRules> {
 public:
  static constexpr char kName[] = "mg_attackext";
  static inline const PlaceFacts kFacts = {.exits = {{"catstownparkext"}}};
  using MiniGame::MiniGame;

  void Init() override;
  void PreOpen() override;
  void PreClose() override;
  void Close() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;

  PuzzleView<RouteRules>& View() override { return *this; }
  void Show(const Board& zone) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& arrow, const Board& to, Callback done) override;

  void ShowArrows(int zone, bool landing);
  void HideArrows();
  void Idle(bool on);
  bool InChapter() const;

  bool open_lake_ = false;  // Won in this level, and the park has not been entered since.
};

}  // namespace sb
