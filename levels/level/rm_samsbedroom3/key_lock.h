#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_samsbedroom3/key_lock_rules.h"

namespace sb {

// The three-key lock of Sam's bedside table, played on the zone's overlay with the mini-game HUD. A press on
// a key drops it to its next height; a press on the lock pushes the keys in, and a light above each key says
// whether it stands right. Only a try with all three right opens the drawer, so a move never wins by itself.
// It is its own view.
class KeyLock : public ZoneMiniGame<KeyLockRules>, PuzzleView<KeyLockRules> {
 public:
  explicit KeyLock(const steps::Section& zone);

 private:
  void Build() override;
  PuzzleView<KeyLockRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& key, const Board& to, Callback done) override;
  void EndMove() override;
  // Keys that stand right open nothing until they are tried.
  bool AtAnswer() const override { return false; }

  // The keys go into the lock, the lights tell, and the keys come back out unless the lock opens.
  void Try();
  void ShowLights(Callback done) const;
  void PutOutLights(Callback done) const;
  void MoveKeys(bool in, Callback done) const;
  // The key that stood in the box goes, the overlay fades, and the drawer opens.
  void OpenDrawer();

  float root_x_ = 0;
  bool skipped_ = false;
};

}  // namespace sb
