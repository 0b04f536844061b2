#pragma once

#include <array>
#include <optional>

#include "game/script/dial_rules.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// Four wheels, counted from 1, whose values 1 to 4 are a star, a tree, a bell and a heart.
struct Wheels {
  static constexpr int kCount = 4;
  static constexpr int max_val = 4;
  using Values = std::array<int, kCount>;
  static constexpr Values kStart{1, 2, 3, 1};
  static constexpr Values kAnswer{3, 1, 4, 2};  // As drawn on the note from the drain.

  static bool IsValid(const Values& values);
  void Turn(int wheel);
  std::optional<int> FirstWrong() const;

  Values values = kStart;
};

// The rules of the lock: a move turns one wheel on by one sign.
struct WheelRules : DialRules<WheelRules, Wheels::kCount, Wheels::max_val> {
  static constexpr Board kDefault = Wheels::kStart;
  static constexpr Board kSolved = Wheels::kAnswer;
};

// The combination lock on the auto-parts store's door. A press turns a wheel on by one sign; the bolt is
// drawn once they show the note's signs. It is its own view.
class WheelLock : public InteractivePuzzle<WheelRules>, PuzzleView<WheelRules> {
 public:
  explicit WheelLock(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<WheelRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& wheel, const Board& to, Callback done) override;

  void Draw(const Board& board, int wheel) const;
};

}  // namespace sb
