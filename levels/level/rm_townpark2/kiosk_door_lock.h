#pragma once

#include <array>
#include <optional>

#include "game/script/zone_puzzle.h"

namespace sb {

// The kiosk door's four lock rollers, each showing 1 to 9; a press turns one on by one, 9 round to 1.
struct KioskLockRules {
  static constexpr int kWheels = 4;
  static constexpr int kHighest = 9;
  using Board = std::array<int, kWheels>;
  using Move = int;  // The wheel, from 1.
  static constexpr Board kDefault = {9, 3, 5, 9};
  static constexpr Board kSolved = {4, 7, 1, 2};  // The number on the kiosk's enamel plate.

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, Move wheel);
  // The first wheel, from 1, that does not show its number yet.
  static std::optional<int> FirstWrong(const Board& board);
};

// The combination lock on the kiosk door, played on the zone's picture once the rollers are in. A turn spins
// the roller's drum and shows the next digit behind the blur; the door opens on the plate's number. It is its
// own view.
class KioskDoorLock : public InteractivePuzzle<KioskLockRules>, PuzzleView<KioskLockRules> {
 public:
  explicit KioskDoorLock(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;

  PuzzleView<KioskLockRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& wheel, const Board& to, Callback done) override;

  void Draw(const Board& board, int wheel) const;
};

}  // namespace sb
