#pragma once

#include <optional>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_lighting1/disc_rules.h"

namespace sb {

// The light board of the auto-parts store: nine painted switch discs, each to be turned upright. A row's
// lamp lights as its three discs stand upright. It is its own view.
class Lighting : public MiniGame<DiscRules>, PuzzleView<DiscRules> {
 public:
  static constexpr char kName[] = "mg_lighting1";
  static inline const PlaceFacts kFacts = {.exits = {{"autopartsstore1"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;

  PuzzleView<DiscRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& disc, const Board& to, Callback done) override;

  void ShowDisc(const Board& board, int disc, std::optional<float> seconds, Callback done = {});
  void ShowRows(const Board& board, std::optional<float> seconds);
};

}  // namespace sb
