#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_toystoreyard1/chalk_board.h"

namespace sb {

// The chalkboard of the children's town. A press on an empty cell draws a cross, which either wins or is
// wiped off again. It is its own view.
class ChalkPuzzle : public InteractivePuzzle<ChalkRules>, PuzzleView<ChalkRules> {
 public:
  static constexpr char kAnimation[] = "anm_childrenstown1_anm";
  static constexpr char kStartClip[] = "hh_chalk_start";
  static constexpr char kFinishClip[] = "use_chalk_finish";

  explicit ChalkPuzzle(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<ChalkRules>& View() override { return *this; }
  void Show(const ChalkBoard& board) override;
  void ShowBoard(const ChalkBoard& from, const ChalkBoard& to, Callback done) override;
  void ShowMove(const ChalkBoard& from, const Move& cell, const ChalkBoard& to, Callback done) override;

  bool CanFinish() const;
  void FinishIfSolved();
  void PlayFinish();
};

}  // namespace sb
