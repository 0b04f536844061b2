#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_toystoreyard1/chalk_board.h"

namespace sb {

// The chalkboard of the children's town. A press on an empty cell draws a cross, which either wins or is
// wiped off again.
class ChalkPuzzle : public InteractivePuzzle {
 public:
  static constexpr char kAnimation[] = "anm_childrenstown1_anm";
  static constexpr char kStartClip[] = "hh_chalk_start";
  static constexpr char kFinishClip[] = "use_chalk_finish";

  explicit ChalkPuzzle(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;

  void Draw();
  void Move(int cell);
  void Judge();
  void FinishIfSolved();

  ChalkBoard board_;
};

}  // namespace sb
