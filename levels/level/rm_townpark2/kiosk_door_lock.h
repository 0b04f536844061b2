#pragma once

#include "game/script/dial_rules.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// The kiosk door's four lock rollers, each showing 1 to 9; a press turns one on by one, 9 round to 1.
struct KioskLockRules : DialRules<KioskLockRules, 4, 9> {
  static constexpr int kWheels = kDials;
  static constexpr Board kDefault = {9, 3, 5, 9};
  static constexpr Board kSolved = {4, 7, 1, 2};  // The number on the kiosk's enamel plate.
};

// The combination lock on the kiosk door, played on the zone's picture once the rollers are in. A turn spins
// the roller's drum and shows the next digit behind the blur; the door opens on the plate's number. It is its
// own view. Once the door opens the rollers are gone from it, root and all.
class KioskDoorLock : public InteractivePuzzle<KioskLockRules>, PuzzleView<KioskLockRules> {
 public:
  static constexpr char kRoot[] = "obj_kioskdoor_2_interactive_root";

  explicit KioskDoorLock(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;

  PuzzleView<KioskLockRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& wheel, const Board& to, Callback done) override;

  void Draw(const Board& board, int wheel) const;
};

}  // namespace sb
