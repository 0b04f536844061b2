#pragma once

#include <optional>
#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_toystoreyard1/painting.h"

namespace sb {

// The easel in the shop window. The player carries the brush to a pot and then to a patch of the portrait;
// after a dip or a stroke it stays in the hand, and after anything else it goes back on its rack. It is its
// own view; the brush and its paint are no part of the board.
class PaintingPuzzle : public InteractivePuzzle<PaintingRules>, PuzzleView<PaintingRules> {
 public:
  explicit PaintingPuzzle(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<PaintingRules>& View() override { return *this; }
  void Show(const Painting& painting) override;
  void ShowBoard(const Painting& from, const Painting& to, Callback done) override;
  void ShowMove(const Painting& from, const Move& stroke, const Painting& to, Callback done) override;

  void Drop();
  void Dip(int pot);
  void FinishIfPainted();

  // The number of the first of the objects `prefix`1 to `prefix``count` that the brush's tip touches.
  std::optional<int> UnderTip(const std::string& prefix, int count) const;
  void LoadBrush(Painting::Paint paint);
  // `reach`: how far up and to the left of the pointer the brush's animation plays.
  void PlayBrush(const std::string& clip, Vec2 reach, const Callback& on_end = {});
  void BringTipToPointer() const;
  void PutBrushAway() const;

  Painting::Paint on_brush_ = Painting::Paint::kNone;
  Vec2 rack_;
};

}  // namespace sb
