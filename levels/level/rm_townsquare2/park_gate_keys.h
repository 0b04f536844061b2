#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/script/zone_puzzle.h"

namespace sb {

// The key ring from the roof holds five keys, and only the last, with the star bow, fits the park gate. The
// player tries them in the ring's order, one a press on the lock; the board is the number of the key that
// the next try takes. The gate opens on the try of the fifth key itself, so no board is ever solved: a board
// waiting at the fifth key, as a quit during its try leaves it, still has that try to make, and the fifth
// key stays where it is.
struct ParkGateKeyRules {
  using Board = std::array<int, 1>;
  using Move = int;  // A try always takes one key.

  static constexpr int kKeys = 5;
  static constexpr Board kDefault{1};

  static bool IsValid(const Board& board) { return board[0] >= 1 && board[0] <= kKeys; }
  static bool IsSolved(const Board& /*board*/) { return false; }
  static std::optional<Board> Apply(const Board& board, Move keys) {
    if (keys != 1 || !IsValid(board)) return std::nullopt;
    return Board{std::min(board[0] + 1, kKeys)};
  }
  // Whether the try from this board turns the lock.
  static bool Turns(const Board& before) { return before[0] == kKeys; }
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
  void EndMove() override;

  void ShowOnly(int key) const;

  bool turned_ = false;  // The last try was the fifth key's.
};

}  // namespace sb
