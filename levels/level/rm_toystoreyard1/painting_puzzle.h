#pragma once

#include <optional>
#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_toystoreyard1/painting.h"

namespace sb {

// The easel in the shop window. The player carries the brush to a pot and then to a patch of the portrait;
// after a dip or a stroke it stays in the hand, and after anything else it goes back on its rack.
class PaintingPuzzle : public InteractivePuzzle {
 public:
  explicit PaintingPuzzle(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;

  void Drop();
  void Dip(int pot);
  void Stroke(int patch);
  void FinishIfPainted();

  // The number of the first of the objects `prefix`1 to `prefix``count` that the brush's tip touches.
  std::optional<int> UnderTip(const std::string& prefix, int count) const;
  void LoadBrush(Painting::Paint paint);
  void PlayBrush(const std::string& clip, const Callback& on_end = {});
  void BringTipToPointer() const;
  void PutBrushAway() const;

  Painting painting_;
  Painting::Paint on_brush_ = Painting::Paint::kNone;
  Vec2 rack_;
};

}  // namespace sb
