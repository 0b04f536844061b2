#pragma once

#include <optional>
#include <string>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/levelext/mg_embroideryext/stitch_rules.h"

namespace sb {

// Juscelina's unfinished sampler: a snowy cottage in cross-stitch, its patches still bare linen printed
// with the chart's symbols. The needle takes up a thread from a spool whose label bears a symbol, and
// stitches each bare patch of that symbol it is brought to, staying in the hand from patch to patch. The
// finished sampler opens her sewing box on a copper ball and the first gemstone, and the second of them
// taken sends the player back to the house. It is its own view.
class EmbroideryExt : public MiniGame<StitchRules>, PuzzleView<StitchRules> {
 public:
  static constexpr char kName[] = "mg_embroideryext";
  static inline const PlaceFacts kFacts = {.exits = {{"juscelinashouseext"}}};
  using MiniGame::MiniGame;

  void Init() override;
  // Lets the thread go from the needle.
  void ResetSelect();

 private:
  void Build() override;
  void Celebrate(Callback done) override;
  void EndMove() override;
  void ShowSkip() override;

  PuzzleView<StitchRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void Drop();
  void TakeThread(int thread);
  std::optional<int> ThreadUnderTip() const;
  std::optional<int> PatchUnderTip() const;
  void ShowThread();

  int thread_ = 0;  // On the needle; 0 for none. It is kept over a reset and a visit elsewhere.
  bool skipped_ = false;
};

}  // namespace sb
