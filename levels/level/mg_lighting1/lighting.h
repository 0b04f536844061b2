#pragma once

#include <optional>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_lighting1/disc_rules.h"

namespace sb {

// The light board of the auto-parts store: nine painted switch discs, each to be turned upright.
class Lighting : public MiniGame<DiscRules> {
 public:
  static constexpr char kName[] = "mg_lighting1";
  static inline const PlaceFacts kFacts = {.exits = {{"autopartsstore1"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Redraw() override;
  void Celebrate(Callback done) override;
  void AfterWin() override { SaveBoard(); }

  void Press(int disc);
  void ShowDisc(int disc, std::optional<float> seconds);
};

}  // namespace sb
