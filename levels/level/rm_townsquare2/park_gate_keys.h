#pragma once

#include <string>

#include "game/script/counter_rules.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// The key ring from the roof holds five keys, and only the one with the star bow fits the park gate. The
// player tries them in the ring's order, one a press on the lock; the board is the number of the key that
// the next try takes, and one past the last once the gate's key has turned.
struct ParkGateKeyRules : CounterRules<1, 6> {
  static constexpr int kKeys = kLast - 1;
  // The key left in the lock: the last one tried, or the first before any try.
  static int KeyShown(const Board& board) { return board[0] == 1 ? 1 : board[0] - 1; }
};

// The park gate's lock, played on the zone's picture: each press pushes the next key of the ring into it
// and tries to turn it; the fifth, with the star bow that the lock plate shows, turns, and the gate swings.
class ParkGateKeys : public InteractivePuzzle<ParkGateKeyRules>, PuzzleView<ParkGateKeyRules> {
 public:
  explicit ParkGateKeys(const steps::Section& zone);

  static std::string KeyPicture(int key);

 private:
  void Build() override;
  void ShowHint() override;

  PuzzleView<ParkGateKeyRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void ShowOnly(int key) const;
};

}  // namespace sb
