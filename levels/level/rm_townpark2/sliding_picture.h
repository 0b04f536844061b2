#pragma once

#include <array>
#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_townpark2/sliding_picture_rules.h"

namespace sb {

// The picture behind the cat's little door, played on its overlay with the mini-game HUD. Each of the
// twelve arrows round the board shifts its row or column by one cell; a spare piece shows the one that
// wraps round while it slides in from the far edge. It is its own view.
class SlidingPicture : public ZoneMiniGame<SlidingPictureRules>, PuzzleView<SlidingPictureRules> {
 public:
  explicit SlidingPicture(const steps::Section& zone);

 private:
  using Rules = SlidingPictureRules;
  using Direction = Rules::Direction;

  void Build() override;
  PuzzleView<Rules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void EndMove() override;

  void BindArrow(Direction direction, int line);
  void Press(const std::string& arrow) const;
  void Change(const Board& board, float from, float to, Callback done) const;
  // Where cell (row, column), from 0, lies within the board.
  Vec2 Cell(int row, int column) const { return cells_.at(row).at(column); }

  std::array<std::array<Vec2, Rules::kSize>, Rules::kSize> cells_{};
  Vec2 row_pitch_;
  Vec2 column_pitch_;
};

}  // namespace sb
