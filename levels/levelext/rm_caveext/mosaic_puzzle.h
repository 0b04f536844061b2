#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/levelext/rm_caveext/mosaic_rules.h"

namespace sb {

// The sliding mosaic on the cave wall, played on the zone's own picture with the mini-game HUD once
// Grisello's three missing tiles are in. A press on a tile beside the empty cell slides it across; the
// picture whole opens the mosaic. It is its own view, in the zone and in the room's small picture of it.
class MosaicPuzzle : public ZoneMiniGame<MosaicRules>, PuzzleView<MosaicRules> {
 public:
  explicit MosaicPuzzle(const steps::Section& zone);

  static std::string Tile(int number);
  // The same tile in the room's small picture of the mosaic.
  static std::string RoomTile(int number);
  // For the `end` of the step that puts the tiles in: the room's picture follows the saved board from then
  // on, also when a saved game is taken up before the zone has been opened.
  steps::Effect FollowInRoom();
  // The board as the tiles stand on screen.
  static MosaicRules::Board Shown(const Scene& scene);

 private:
  using Rules = MosaicRules;

  void Build() override;
  // Only a winning move tells the achievements.
  bool ReportsSkippedWin() const override { return false; }
  PuzzleView<Rules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& tile, const Board& to, Callback done) override;
  void ShowInRoom(const Board& board);

  void Press(int tile);
};

}  // namespace sb
