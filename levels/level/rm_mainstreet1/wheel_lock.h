#pragma once

#include <array>
#include <optional>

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

// The combination lock on the auto-parts store's door. A press turns a wheel on by one sign.
class WheelLock : public InteractivePuzzle {
 public:
  explicit WheelLock(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Press(int wheel);
  void Settle(int wheel);
  void Draw(int wheel) const;

  Wheels wheels_;
};

}  // namespace sb
