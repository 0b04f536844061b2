#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"

namespace sb {

// The two angels on the chest by Juscelina's rocking chair, played on the zone's own picture with the
// mini-game HUD once the second angel stands in its place and the first has its halo back. Each press
// turns one wing or skirt on its pin; the general lock is held until the turn ends. It is its own view.
class AngelPuzzle : public ZoneMiniGame<AngelRules>, PuzzleView<AngelRules> {
 public:
  explicit AngelPuzzle(const steps::Section& zone);

  // The angel's node, which takes input while the puzzle can be played.
  static std::string AngelNode(int angel);
  void Save() const { SaveBoard(); }

 private:
  void Build() override;
  PuzzleView<AngelRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& part, const Board& to, Callback done) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;

  void Press(int part);
  // Turns every part that differs between the two boards, and calls `done` once.
  void Turn(const Board& from, const Board& to, Callback done) const;
  void Wiggle(Callback done) const;
};

}  // namespace sb
