#pragma once

#include <optional>
#include <string>

#include "game/script/zone_puzzle.h"

namespace sb {

class PlaceModule;

// The toy shelf that the rope hook lowers from the wall by the window. Sixteen toys stand on it in eight
// pairs; a press on one and then on its twin takes the pair. The lower shelves are in reach first; once
// their four pairs are gone the shelf comes down further and the upper four open. The eighth pair opens
// the way to the mayor's office.
//
// It counts as a small search of the square, "mhoropehookext": each toy is a find of the panel's list,
// saved in the win's record, and the panel shows only a counter of the pairs still to match. It has no win
// dialog; the square ends it itself.
class RopeHookPairs : public ZonePuzzle {
 public:
  static constexpr char kScene[] = "mhoropehookext";
  static constexpr int kPairs = 8;

  explicit RopeHookPairs(const steps::Section& wall);

  // Registers the win, with the room's changes that it brings, and the zone's hooks.
  void Define(steps::ClickRow win);
  // For the hook's `then`: lays the shelf out while the zone is still open.
  steps::Act Enter();

 private:
  void Build() override;
  // The shelf as the saved pairs leave it: on every load, and at every showing.
  void Restore() const;
  void Show();
  void TearDown();
  void Press(const std::string& toy);
  void Match(const std::string& first, const std::string& second);
  void OpenReachablePairs() const;
  // The square's own picture of the case, which shows the storey in reach and the toys still on it.
  void ShowOnSquare() const;
  void UpdateCounter() const;

  int FoundCount() const;
  bool IsPairFound(const std::string& task) const;
  static std::string TaskOf(const std::string& toy);

  PlaceModule& place_;
  steps::Effects win_logic_;
  bool shown_ = false;
  std::optional<std::string> selected_;  // The toy pressed first. Kept for the level run only.
};

}  // namespace sb
